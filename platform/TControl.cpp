#include "TControl.h"

#include "ExceptionGuard.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScopeGuard>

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
    CMMouseEnter(0);
    QWidget::enterEvent(event);
}

// Qt also reports a leave when another window is mapped or activated while the cursor
// stays put; only a change of the control under the cursor counts as leaving.
void TControl::leaveEvent(QEvent* event)
{
    if (QApplication::widgetAt(QCursor::pos()) != this)
        CMMouseLeave(0);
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
