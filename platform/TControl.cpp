#include "platform/TControl.h"

#include "platform/ExceptionGuard.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScopeGuard>

// Qt forgets which control the pointer is over when its window hears a leave while the pointer
// stays put (a window mapped over it, a grab by the window manager), and then reports no
// leave when the pointer goes. Until the control hears its next enter, the first enter of any
// other widget with the control no longer under the pointer is the control's leave.
class PendingLeave : public QObject {
public:
    explicit PendingLeave(TControl* control)
        : control_(control)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Enter && watched != control_ && watched->isWidgetType()
            && QApplication::widgetAt(QCursor::pos()) != control_) {
            qApp->removeEventFilter(this);
            control_->CMMouseLeave(0);
        }
        return false;
    }

private:
    TControl* control_;
};

TControl::TControl(TComponent* owner)
    : TComponent(owner)
{
    // A mouse event belongs to the control under the cursor; a parent never sees a click
    // its child has had.
    setAttribute(Qt::WA_NoMousePropagation);
}

// The components go while this is still a whole control, so none of them outlives the
// widget it may sit in.
TControl::~TControl()
{
    DestroyComponents();
}

TEventSlot TControl::EventByName(QStringView name)
{
    if (name == u"OnClick")
        return OnClick;
    return TComponent::EventByName(name);
}

void TControl::Click()
{
    Fire(OnClick, this);
}

void TControl::CMMouseEnter(int) { }

void TControl::CMMouseLeave(int) { }

// An event whose handler threw has been dealt with: it is not offered to the parent.
bool TControl::event(QEvent* event)
{
    bool handled = true;
    Guarded([&] { handled = QWidget::event(event); });
    return handled;
}

void TControl::PrepareFirstPaint()
{
    if (prepared_)
        return;
    prepared_ = true;
    BeforeFirstPaint();
}

void TControl::paintEvent(QPaintEvent*)
{
    PrepareFirstPaint();
    painted_ = true;
    canvas_.emplace(this);
    const auto endPainting = qScopeGuard([this] { canvas_.reset(); });
    Paint();
}

void TControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    QWidget::mousePressEvent(event);
}

void TControl::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = leftPressed_ && event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton)
        leftPressed_ = false;
    if (wasPressed && rect().contains(event->position().toPoint()))
        Click();
    QWidget::mouseReleaseEvent(event);
}

// The second press of a double click raises no further click: it neither arms one here
// nor reaches mousePressEvent (which QWidget's default would do).
void TControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void TControl::enterEvent(QEnterEvent* event)
{
    pendingLeave_.reset();
    CMMouseEnter(0);
    QWidget::enterEvent(event);
}

// Qt also reports a leave when another window is mapped or activated while the cursor
// stays put; only a change of the control under the cursor counts as leaving.
void TControl::leaveEvent(QEvent* event)
{
    if (QApplication::widgetAt(QCursor::pos()) != this) {
        pendingLeave_.reset();
        CMMouseLeave(0);
    } else {
        pendingLeave_ = std::make_unique<PendingLeave>(this);
    }
    QWidget::leaveEvent(event);
}

void PrepareFirstPaints(QWidget* widget)
{
    if (auto* control = qobject_cast<TControl*>(widget))
        control->PrepareFirstPaint();
    for (QObject* object : widget->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && child->isVisible() && !child->visibleRegion().isEmpty())
            PrepareFirstPaints(child);
    }
}
