#include "platform/TCanvas.h"

#include <QPen>
#include <cmath>

#include <utility>

namespace {

// A box with elliptical corners; a rectangle has no corners, an ellipse is all corner.
struct Figure {
    QRectF box;
    double rx;
    double ry;

    // Whether the pixel whose centre lies at (px, py), in logical coordinates, is the figure's.
    bool Covers(double px, double py) const
    {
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

    // The device pixels between left and right of the row whose centres lie at py that the
    // figure covers, first and last; none when first > last. A figure is convex, so they are
    // one run, found from its ends.
    std::pair<int, int> Row(double py, int left, int right, double scale) const
    {
        const auto covers = [&](int x) { return Covers((x + 0.5) / scale, py); };
        while (left <= right && !covers(left))
            ++left;
        while (right >= left && !covers(right))
            --right;
        return {left, right};
    }
};

// While it lives, the painter's coordinates are the device's own pixels.
class DevicePixels {
public:
    DevicePixels(QPainter& painter, qreal scale)
        : painter_(scale != 1 ? &painter : nullptr)
    {
        if (!painter_)
            return;
        painter_->save();
        painter_->scale(1 / scale, 1 / scale);
    }

    ~DevicePixels()
    {
        if (painter_)
            painter_->restore();
    }

    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

private:
    QPainter* painter_;
};

} // namespace

// An image without pixels has no ratio; nothing drawn on it shows anyway.
TCanvas::TCanvas(QPaintDevice* device)
    : painter_(device)
    , scale_(device->devicePixelRatioF() > 0 ? device->devicePixelRatioF() : 1)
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
    const DevicePixels devicePixels(painter_, scale_);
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

    const QRect device = OnDevice(box);
    for (int y = device.top(); y <= device.bottom(); ++y) {
        const double py = (y + 0.5) / scale_;
        const auto [left, right] = outer.Row(py, device.left(), device.right(), scale_);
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
        const auto [innerLeft, innerRight] = inner.Row(py, left, right, scale_);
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
    const QRect device = OnDevice(box);
    const int pen = DeviceEdge(1) - DeviceEdge(0);
    const bool outlined = Pen.Style == psSolid;
    if (Brush.Style == bsSolid)
        painter_.fillRect(outlined ? device.adjusted(pen, pen, -pen, -pen) : device, ToQColor(Brush.Color));
    if (!outlined)
        return;
    const QColor penColor = ToQColor(Pen.Color);
    painter_.fillRect(QRect(device.left(), device.top(), device.width(), pen), penColor);
    painter_.fillRect(QRect(device.left(), device.bottom() - pen + 1, device.width(), pen), penColor);
    painter_.fillRect(QRect(device.left(), device.top(), pen, device.height()), penColor);
    painter_.fillRect(QRect(device.right() - pen + 1, device.top(), pen, device.height()), penColor);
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

// The first device pixel whose centre lies at or beyond a logical edge: a pixel belongs to a
// figure when its centre does.
int TCanvas::DeviceEdge(int logical) const
{
    return int(std::ceil(logical * scale_ - 0.5));
}

QRect TCanvas::OnDevice(const QRect& box) const
{
    return QRect(QPoint(DeviceEdge(box.left()), DeviceEdge(box.top())),
                 QPoint(DeviceEdge(box.right() + 1) - 1, DeviceEdge(box.bottom() + 1) - 1));
}
