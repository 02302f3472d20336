#include "tools/boardphoto/Connectors.h"

#include "tools/boardphoto/Copper.h"
#include "tools/boardphoto/Materials.h"

#include <QPainterPath>

#include <cmath>

namespace {

constexpr double kPinWidth = 5.0;

// The square tip of a pin standing straight up: four chamfer faces, brightest toward the light.
void PinTip(QPainter& p, QPointF c, double size)
{
    const double h = size / 2;
    const QPointF tl = c + QPointF(-h, -h), tr = c + QPointF(h, -h);
    const QPointF bl = c + QPointF(-h, h), br = c + QPointF(h, h);
    const QPointF top = c + QPointF(-h * 0.15, -h * 0.15);
    const struct {
        QPointF a, b;
        QColor color;
    } faces[] = {
        {tl, tr, QColor(255, 232, 150)},
        {bl, tl, QColor(236, 196, 96)},
        {tr, br, QColor(150, 104, 30)},
        {br, bl, QColor(116, 80, 22)},
    };
    p.setPen(Qt::NoPen);
    for (const auto& face : faces) {
        p.setBrush(face.color);
        p.drawPolygon(QPolygonF({face.a, face.b, top}));
    }
}

void PlasticBlock(QPainter& p, const QRectF& r, double radius)
{
    p.setPen(QPen(QColor(78, 78, 84), 0.6));
    p.setBrush(material::Plastic(r));
    p.drawRoundedRect(r, radius, radius);
}

// A pin lying flat, running from 'from' to 'to' along x or y.
void FlatPin(QPainter& p, QPointF from, QPointF to)
{
    const bool vertical = std::abs(to.x() - from.x()) < std::abs(to.y() - from.y());
    const QRectF r = vertical
        ? QRectF(from.x() - kPinWidth / 2, std::min(from.y(), to.y()), kPinWidth, std::abs(to.y() - from.y()))
        : QRectF(std::min(from.x(), to.x()), from.y() - kPinWidth / 2, std::abs(to.x() - from.x()), kPinWidth);
    p.setPen(Qt::NoPen);
    p.setBrush(material::Gold(r, vertical ? Qt::Vertical : Qt::Horizontal));
    p.drawRect(r);
}

} // namespace

void DrawEdgeHeader(Layers layers, const EdgeHeader& h)
{
    const double out = h.outward;
    const double bodyInner = h.edgeY - out * 22;
    const double bodyOuter = h.edgeY + out * 3;
    const double tip = bodyOuter + out * 22;
    const double nearRow = h.edgeY - out * 35;
    const double farRow = h.edgeY - out * 50;
    const double left = h.firstX - h.pitch / 2 - 1;
    const double right = h.firstX + (h.columns - 0.5) * h.pitch + 1;

    for (int i = 0; i < h.columns; ++i) {
        const double x = h.firstX + i * h.pitch;
        copper::DrawPad(layers.board, {x, nearRow}, 5, i == 0);
        copper::DrawPad(layers.board, {x, farRow}, 5, i == 0);
    }

    QPainter& p = layers.parts;
    for (int i = 0; i < h.columns; ++i) {
        const double x = h.firstX + i * h.pitch;
        // The far row's pin runs over the near row's pad into its hole; the bend catches light.
        FlatPin(p, {x, bodyInner}, {x, farRow});
        p.setBrush(material::SolderDome({x, farRow}, 3.4));
        p.drawEllipse(QPointF(x, farRow), 3.4, 3.4);
    }
    const QRectF body = QRectF(QPointF(left, std::min(bodyInner, bodyOuter)), QPointF(right, std::max(bodyInner, bodyOuter)));
    PlasticBlock(p, body, 1.5);
    p.setPen(QPen(QColor(10, 10, 11), 0.7));
    for (int i = 1; i < h.columns; ++i) {
        const double x = h.firstX + (i - 0.5) * h.pitch;
        p.drawLine(QPointF(x, body.top() + 2), QPointF(x, body.bottom() - 2));
    }
    const double markY = (bodyInner + bodyOuter) / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 124));
    p.drawPolygon(QPolygonF({QPointF(left + 3, markY - 3), QPointF(left + 3, markY + 3), QPointF(left + 7, markY)}));

    for (int i = 0; i < h.columns; ++i) {
        const double x = h.firstX + i * h.pitch;
        // The lower row's pin shows a sliver beside the upper one.
        QPainterPath lower;
        lower.addRect(QRectF(x - kPinWidth / 2 + 1.4, std::min(bodyOuter, tip), kPinWidth, std::abs(tip - bodyOuter)));
        p.fillPath(lower, QColor(104, 74, 24));
        FlatPin(p, {x, bodyOuter}, {x, tip - out * 1.5});
        p.setBrush(QColor(200, 160, 70));
        p.drawPolygon(QPolygonF({QPointF(x - kPinWidth / 2, tip - out * 1.5), QPointF(x + kPinWidth / 2, tip - out * 1.5),
                                 QPointF(x + 1, tip), QPointF(x - 1, tip)}));
    }
}

void DrawStandingHeader(Layers layers, QPointF pin1, int rows, int positions, double pitch)
{
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < positions; ++i)
            copper::DrawPad(layers.board, pin1 + QPointF(r * pitch, i * pitch), 5, r == 0 && i == 0);

    QPainter& p = layers.parts;
    const QRectF body(pin1 - QPointF(pitch / 2 + 1, pitch / 2 + 1),
                      QSizeF((rows) * pitch + 2, positions * pitch + 2));
    PlasticBlock(p, body, 1.5);
    p.setPen(QPen(QColor(12, 12, 13), 0.7));
    for (int i = 1; i < positions; ++i) {
        const double y = pin1.y() + (i - 0.5) * pitch;
        p.drawLine(QPointF(body.left() + 1.5, y), QPointF(body.right() - 1.5, y));
    }
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < positions; ++i)
            PinTip(p, pin1 + QPointF(r * pitch, i * pitch), kPinWidth + 0.6);
}

JumperCap CapOver(QPointF pinA, QPointF pinB)
{
    const QRectF span = QRectF(pinA, pinB).normalized();
    return {span.adjusted(-7.5, -7.5, 7.5, 7.5), QRectF(pinB - QPointF(2, 2), QSizeF(4, 4))};
}

void DrawJumper(Layers layers, QPointF pinA, QPointF pinB, bool capped)
{
    copper::DrawPad(layers.board, pinA, 4.6, true);
    copper::DrawPad(layers.board, pinB, 4.6, false);

    QPainter& p = layers.parts;
    const QRectF span = QRectF(pinA, pinB).normalized();
    const auto around = [&](double margin) { return span.adjusted(-margin, -margin, margin, margin); };
    if (capped) {
        const JumperCap cap = CapOver(pinA, pinB);
        PlasticBlock(p, cap.body, 2);
        p.setPen(QPen(QColor(70, 70, 75), 0.6));
        p.setBrush(QColor(26, 26, 28));
        p.drawRoundedRect(around(5.2), 1.2, 1.2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(8, 8, 9));
        p.drawRect(cap.window);
    } else {
        PlasticBlock(p, around(6), 1);
        PinTip(p, pinA, kPinWidth + 0.6);
        PinTip(p, pinB, kPinWidth + 0.6);
    }
}
