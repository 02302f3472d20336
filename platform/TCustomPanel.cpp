#include "platform/TCustomPanel.h"

#include "platform/ExceptionGuard.h"
#include "platform/FollowPalette.h"

#include <QApplication>

TCustomPanel::TCustomPanel(TComponent* owner)
    : TControl(owner)
{
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &TCustomPanel::FocusChanged);
    FollowPalette(this, [this] { ApplyColor(); });
}

// Destroying the controls this panel owns moves the focus; by then this part of the panel is gone.
TCustomPanel::~TCustomPanel()
{
    disconnect(focusWatch_);
}

TEventSlot TCustomPanel::EventByName(QStringView name)
{
    if (name == u"OnEnter")
        return OnEnter;
    return TControl::EventByName(name);
}

void TCustomPanel::SetColor(TColor color)
{
    if (color == color_)
        return;
    color_ = color;
    ApplyColor();
    Invalidate();
}

// The controls on the panel that fill their background from the palette take the colour
// from it.
void TCustomPanel::ApplyColor()
{
    SetPaletteColor(this, QPalette::Window, ToQColor(color_));
}

void TCustomPanel::Paint()
{
    Canvas().Pen.Style = psClear;
    Canvas().Brush.Color = color_;
    Canvas().Rectangle(0, 0, width(), height());
}

// Only moves of the focus within the panel's window count. Focus that leaves the window (to
// another window, or to a list's drop-down, which is a window of its own) and comes back to
// where it was has not entered anything.
void TCustomPanel::FocusChanged(QWidget*, QWidget* now)
{
    if (!now || now->window() != window())
        return;
    const auto inside = [this](const QWidget* widget) { return widget && (widget == this || isAncestorOf(widget)); };
    const bool wasInside = inside(lastFocus_);
    lastFocus_ = now;
    if (inside(now) && !wasInside)
        Guarded([this] { Fire(OnEnter, this); });
}
