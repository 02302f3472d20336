#include "setupctrls/TTwoJumper.h"

#include "platform/ControlParent.h"
#include "setupctrls/JumperRow.h"
#include "setupctrls/TRadioPanel.h"

#include <QAccessible>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace {

// Halves go to the even neighbour, as the picture's proportions were worked out with.
int RoundHalfEven(double value)
{
    return int(std::nearbyint(value));
}

// The two pins of a picture w wide along its row and h across it: centres (cx, cy) and
// (w - cx, cy), radius r.
struct Pins {
    int cx, cy, r;
};

Pins PinsOf(int w, int h)
{
    const int t = RoundHalfEven(w / 3.5);
    return {t + 1, h / 2, std::min(t / 3, RoundHalfEven(h / 4.0))};
}

} // namespace

TTwoJumper::TTwoJumper(TComponent* owner)
    : TGraphicControl(owner)
{
    resize(34, 18);
    setFocusPolicy(Qt::TabFocus);
    setProperty("DrawsOwnFocus", true);
}

template <class T>
void TTwoJumper::Update(T& member, T value)
{
    if (member == value)
        return;
    member = value;
    Invalidate();
}

void TTwoJumper::SetClosed(bool closed)
{
    if (closed == closed_)
        return;
    Update(closed_, closed);
    // Screen readers hear of every fitted or pulled cap, whether a click, the panel's
    // one-of-many rule or a typed address changed it.
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent event(this, checked);
    QAccessible::updateAccessibility(&event);
    emit ClosedChanged(closed_);
}

void TTwoJumper::SetBaseColor(TColor color) { Update(baseColor_, color); }
void TTwoJumper::SetPinColor(TColor color) { Update(pinColor_, color); }
void TTwoJumper::SetJumperColor(TColor color) { Update(jumperColor_, color); }
void TTwoJumper::SetBorderStyle(TBorderStyle style) { Update(borderStyle_, style); }

// A jumper turned onto the other axis after it was first painted takes the size of that
// axis at once; one never painted was loaded with the size its orientation needs.
void TTwoJumper::SetOrientation(TOrientationType orientation)
{
    if (orientation == orientation_)
        return;
    const bool turnsAxis = IsVertical(orientation) != IsVertical(orientation_);
    Update(orientation_, orientation);
    if (turnsAxis && HasBeenPainted())
        resize(height(), width());
}

void TTwoJumper::Click()
{
    SetClosed(!closed_);
    emit Clicked(this);
    TGraphicControl::Click();
}

void TTwoJumper::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            Click();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_Right:
    case Qt::Key_Down: step = +1; break;
    default: TGraphicControl::keyPressEvent(event); return;
    }
    const QList<TTwoJumper*> row = JumperRow(parentWidget());
    const qsizetype next = row.indexOf(this) + step;
    if (next >= 0 && next < row.size())
        row[next]->setFocus(Qt::TabFocusReason);
}

void TTwoJumper::focusInEvent(QFocusEvent* event)
{
    Invalidate();
    TGraphicControl::focusInEvent(event);
}

void TTwoJumper::focusOutEvent(QFocusEvent* event)
{
    Invalidate();
    TGraphicControl::focusOutEvent(event);
}

void TTwoJumper::Paint()
{
    const bool vertical = IsVertical(orientation_);
    const QImage horizontal = DrawHorizontal(vertical ? height() : width(), vertical ? width() : height());
    Canvas().Draw(0, 0, Turned(horizontal));
}

// The picture with its row of pins along the width, w by h logical pixels drawn over the
// screen's device pixels, so that on a high-density screen the figures are drawn finer
// rather than enlarged.
QImage TTwoJumper::DrawHorizontal(int w, int h) const
{
    const qreal ratio = devicePixelRatioF();
    QImage drawing(QSize(w, h) * ratio, QImage::Format_RGB32);
    drawing.setDevicePixelRatio(ratio);
    TCanvas canvas(&drawing);

    const TColor background = BackgroundColor();
    canvas.Pen = {background, psSolid};
    canvas.Brush = {background, bsSolid};
    canvas.Rectangle(0, 0, w, h);

    const TColor body = closed_ ? jumperColor_ : baseColor_;
    canvas.Pen = {borderStyle_ == bsSingle ? clBlack : body, psSolid};
    canvas.Brush = {body, bsSolid};
    if (closed_)
        canvas.Rectangle(0, 0, w, h);
    else
        canvas.RoundRect(1, 1, w - 1, h - 1, h / 2, h / 2);

    const auto [cx, cy, r] = PinsOf(w, h);
    canvas.Pen.Style = psClear;
    canvas.Brush = {pinColor_, bsSolid};
    canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
    canvas.Ellipse(w - cx - r, cy - r, w - cx + r, cy + r);
    if (hasFocus())
        DrawFocusMark(canvas, w, h);
    return drawing;
}

// Two rings around the pins, white inside black: whatever the body's colour, one of them
// stands out from it by more than 4.5 to 1, and they stand out from each other. They lie on
// the body between the pins and its edge, so the picture keeps its size and its outline.
void TTwoJumper::DrawFocusMark(TCanvas& canvas, int w, int h) const
{
    // The box (x1, y1, x2, y2) that holds both pins.
    const auto [cx, cy, r] = PinsOf(w, h);
    const int x1 = cx - r;
    const int y1 = cy - r;
    const int x2 = w - cx + r;
    const int y2 = cy + r;
    canvas.Brush.Style = bsClear;
    canvas.Pen = {clWhite, psSolid};
    canvas.Rectangle(x1 - 3, y1 - 2, x2 + 3, y2 + 2);
    canvas.Pen = {clBlack, psSolid};
    canvas.Rectangle(x1 - 4, y1 - 3, x2 + 4, y2 + 3);
}

QImage TTwoJumper::Turned(const QImage& drawing) const
{
    const int w = drawing.width();
    const int h = drawing.height();
    if (orientation_ == otUp)
        return drawing;
    QImage output = IsVertical(orientation_) ? QImage(h, w, QImage::Format_RGB32) : QImage(w, h, QImage::Format_RGB32);
    output.setDevicePixelRatio(drawing.devicePixelRatio());
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const QRgb pixel = drawing.pixel(x, y);
            switch (orientation_) {
            case otDown: output.setPixel(w - 1 - x, h - 1 - y, pixel); break;
            case otLeft: output.setPixel(y, w - 1 - x, pixel); break;
            case otRight: output.setPixel(h - 1 - y, x, pixel); break;
            case otUp: break;
            }
        }
    return output;
}

TColor TTwoJumper::BackgroundColor() const
{
    const auto* panel = dynamic_cast<const TRadioPanel*>(ParentControl(this));
    return IsExactly<TRadioPanel>(panel) ? panel->Color() : clBtnFace;
}
