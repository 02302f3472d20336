#include "TCustomPanel.h"

#include "ExceptionGuard.h"

#include <QApplication>

TCustomPanel::TCustomPanel(TComponent* owner)
    : TControl(owner)
{
    connect(qApp, &QApplication::focusChanged, this, &TCustomPanel::FocusChanged);
    ApplyColor();
}

void TCustomPanel::SetColor(TColor color)
{
    if (color == color_)
        return;
    color_ = color;
    ApplyColor();
    Invalidate();
}

// Labels on the panel fill their background from the palette, so it carries the colour.
void TCustomPanel::ApplyColor()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(color_));
    setPalette(palette);
}

void TCustomPanel::Paint()
{
    Canvas().Pen.Style = psClear;
    Canvas().Brush.Color = color_;
    Canvas().Rectangle(0, 0, width(), height());
}

void TCustomPanel::FocusChanged(QWidget* old, QWidget* now)
{
    const auto inside = [this](const QWidget* widget) { return widget && (widget == this || isAncestorOf(widget)); };
    if (inside(now) && !inside(old))
        Guarded([this] { Fire(OnEnter, this); });
}
