#pragma once

#include "platform/Events.h"
#include "platform/TCanvas.h"
#include "platform/TComponent.h"

#include <QWidget>
#include <memory>
#include <optional>

class PendingLeave;

// A control is a QWidget that is also a component: Qt decides where it sits and paints,
// the component model decides who destroys it.
class TControl : public QWidget, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QRect Bounds READ geometry WRITE setGeometry)
    Q_PROPERTY(int ConstraintsMaxWidth READ maximumWidth WRITE setMaximumWidth)
    Q_PROPERTY(int ConstraintsMaxHeight READ maximumHeight WRITE setMaximumHeight)

public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TNotifyEvent OnClick;
    TEventSlot EventByName(QStringView name) override;

    // Raised when the left button is pressed in the control and released inside it.
    virtual void Click();

    // Mouse-enter and mouse-leave notifications. Qt's enter and leave events arrive with
    // wParam 0; a control may call them itself with other values to relay them.
    virtual void CMMouseEnter(int wParam);
    virtual void CMMouseLeave(int wParam);

    void Invalidate() { update(); }

    // Takes the steps before the first paint (BeforeFirstPaint), once. The first paint takes
    // them unless the control's window took them first (PrepareFirstPaints).
    void PrepareFirstPaint();

protected:
    // The control's own painting, through Canvas(), which is valid only while Paint runs.
    // It draws and nothing else: geometry follows setters and resizes.
    virtual void Paint() { }
    // Runs once, just before the first Paint, for the steps that belong to the moment a
    // control first shows (where it stood as loaded, say). Other controls of its window may
    // not have been painted yet.
    virtual void BeforeFirstPaint() { }
    bool HasBeenPainted() const { return painted_; }
    TCanvas& Canvas() { return *canvas_; }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::optional<TCanvas> canvas_;
    std::unique_ptr<PendingLeave> pendingLeave_;
    bool prepared_ = false;
    bool painted_ = false;
    bool leftPressed_ = false;
};

// Takes the steps before the first paint of every control in widget that a paint of all of it
// is about to paint for the first time, in the order in which Qt paints them: a widget, then
// its children from the bottom up. Taken while the window paints, a step that changes another
// widget (a highlight adds its menu to the menu bar) would have that widget painted again in
// a frame of its own.
void PrepareFirstPaints(QWidget* widget);
