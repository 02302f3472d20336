#include "TCanvas.h"

#include <QPen>

#include <utility>

namespace {

// A box with elliptical corners; a rectangle has no corners, an ellipse is all corner.
struct Figure {
    QRectF box;
    double rx;
    double ry;

    bool Covers(int x, int y) const
    {
        const double px = x + 0.5;
        const double py = y + 0.5;
        if (!box.contains(px, py) || px >= box.right() || py >= box.bottom())
            return false;
        if (rx <= 0 || ry <= 0)
            return true;
        const double dx = px < box.left() + rx ? px - (box.left() + rx)
                        : px > box.right() - rx ? px - (box.right() - rx)
                        : 0.0;
        const double dy = py < box.top() + ry ? py - (box.top() + ry)
                        : py > box.bottom() - ry ? py - (box.bottom() - ry)
                        : 0.0;
        return (dx * dx) / (rx * rx) + (dy * dy) / (ry * ry) <= 1.0;
    }

    // The pixels of row y between left and right that the figure covers, first and last;
    // none when first > last. A figure is convex, so they are one run, found from its ends.
    std::pair<int, int> Row(int y, int left, int right) const
    {
        while (left <= right && !Covers(left, y))
            ++left;
        while (right >= left && !Covers(right, y))
            --right;
        return {left, right};
    }
};

} // namespace

TCanvas::TCanvas(QPaintDevice* device)
    : painter_(device)
{
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    DrawFigure(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), 0, 0);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    DrawFigure(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), cornerWidth, cornerHeight);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    DrawFigure(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), x2 - x1, y2 - y1);
}

void TCanvas::Draw(int x, int y, const QImage& image)
{
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.drawImage(x, y, image);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::DrawFigure(const QRect& box, int cornerWidth, int cornerHeight)
{
    if (box.isEmpty())
        return;
    if (Pen.Style == psDash) {
        DrawDashedFrame(box);
        return;
    }
    if (cornerWidth <= 0 || cornerHeight <= 0) {
        DrawRectangle(box);
        return;
    }
    const Figure outer{QRectF(box), cornerWidth / 2.0, cornerHeight / 2.0};
    const Figure inner{QRectF(box).adjusted(1, 1, -1, -1), (cornerWidth - 2) / 2.0, (cornerHeight - 2) / 2.0};
    const bool outlined = Pen.Style == psSolid;
    const bool filled = Brush.Style == bsSolid;
    const QColor penColor = ToQColor(Pen.Color);
    const QColor brushColor = ToQColor(Brush.Color);

    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto [left, right] = outer.Row(y, box.left(), box.right());
        if (left > right)
            continue;
        const auto fill = [&](int from, int to, const QColor& color) {
            if (from <= to)
                painter_.fillRect(QRect(from, y, to - from + 1, 1), color);
        };
        if (!outlined) {
            if (filled)
                fill(left, right, brushColor);
            continue;
        }
        const auto [innerLeft, innerRight] = inner.Row(y, left, right);
        if (innerLeft > innerRight) {
            fill(left, right, penColor);
            continue;
        }
        fill(left, innerLeft - 1, penColor);
        if (filled)
            fill(innerLeft, innerRight, brushColor);
        fill(innerRight + 1, right, penColor);
    }
}

// Panels paint their background this way at every paint: whole rows and columns at once.
void TCanvas::DrawRectangle(const QRect& box)
{
    const bool outlined = Pen.Style == psSolid;
    if (Brush.Style == bsSolid)
        painter_.fillRect(outlined ? box.adjusted(1, 1, -1, -1) : box, ToQColor(Brush.Color));
    if (!outlined)
        return;
    const QColor pen = ToQColor(Pen.Color);
    painter_.fillRect(QRect(box.left(), box.top(), box.width(), 1), pen);
    painter_.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), pen);
    painter_.fillRect(QRect(box.left(), box.top(), 1, box.height()), pen);
    painter_.fillRect(QRect(box.right(), box.top(), 1, box.height()), pen);
}

void TCanvas::DrawDashedFrame(const QRect& box)
{
    QPen pen(ToQColor(Pen.Color));
    pen.setStyle(Qt::DashLine);
    pen.setWidth(0);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(box.adjusted(0, 0, -1, -1));
}
