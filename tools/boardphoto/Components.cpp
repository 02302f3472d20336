#include "tools/boardphoto/Components.h"

#include "tools/boardphoto/Copper.h"
#include "tools/boardphoto/Materials.h"

#include <QFont>
#include <QLineF>
#include <QPainterPath>

namespace {

void Lead(QPainter& p, QPointF from, QPointF to)
{
    p.setPen(QPen(QColor(176, 178, 176), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

QFont MarkingFont(double size, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Sets p's transform so that x runs from a toward b, centred between them.
double AlongAxis(QPainter& p, QPointF a, QPointF b)
{
    const QLineF axis(a, b);
    p.translate(axis.center());
    p.rotate(-axis.angle());
    return axis.length();
}

} // namespace

QColor BandColor(int digit)
{
    static const QColor colors[] = {
        QColor(20, 20, 20),    QColor(110, 60, 30),  QColor(200, 40, 30),  QColor(230, 120, 30),
        QColor(230, 200, 40),  QColor(40, 140, 60),  QColor(40, 70, 180),  QColor(130, 60, 160),
        QColor(140, 140, 140), QColor(245, 245, 240),
    };
    return colors[digit];
}

void DrawDip(Layers layers, const Dip& dip)
{
    const double half = dip.rowSpacing / 2;
    const double firstY = dip.centre.y() - (dip.pinsPerSide - 1) * dip.pitch / 2;
    const QRectF body(dip.centre.x() - half + 7, firstY - dip.pitch / 2 - 2,
                      dip.rowSpacing - 14, dip.pinsPerSide * dip.pitch + 4);

    for (int i = 0; i < dip.pinsPerSide; ++i)
        for (double side : {-1.0, 1.0})
            copper::DrawPad(layers.board, {dip.centre.x() + side * half, firstY + i * dip.pitch}, 4.6);

    QPainter& p = layers.parts;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < dip.pinsPerSide; ++i) {
        const double y = firstY + i * dip.pitch;
        for (double side : {-1.0, 1.0}) {
            const double edge = side < 0 ? body.left() : body.right();
            const QRectF shoulder = QRectF(QPointF(edge, y - 2.4), QPointF(edge + side * 3.2, y + 2.4)).normalized();
            const QRectF leg = QRectF(QPointF(edge + side * 3.2, y - 1.3), QPointF(dip.centre.x() + side * half, y + 1.3)).normalized();
            p.setBrush(material::Tin(shoulder, Qt::Horizontal));
            p.drawRect(shoulder);
            p.setBrush(material::Tin(leg, Qt::Horizontal));
            p.drawRect(leg);
        }
    }

    p.setPen(QPen(QColor(64, 64, 68), 0.7));
    QLinearGradient epoxy(body.topLeft(), body.bottomRight());
    epoxy.setColorAt(0, QColor(50, 50, 54));
    epoxy.setColorAt(1, QColor(26, 26, 29));
    p.setBrush(epoxy);
    p.drawRoundedRect(body, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(18, 18, 20));
    p.drawPie(QRectF(dip.centre.x() - 5, body.top() - 5, 10, 10), 180 * 16, 180 * 16);
    QRadialGradient dimple(body.topLeft() + QPointF(7, 8), 3.2);
    dimple.setColorAt(0, QColor(20, 20, 22));
    dimple.setColorAt(1, QColor(42, 42, 46));
    p.setBrush(dimple);
    p.drawEllipse(body.topLeft() + QPointF(7, 8), 3, 3);

    p.save();
    p.translate(body.center());
    p.rotate(90);
    p.setFont(MarkingFont(dip.markingSize, false));
    p.setPen(QColor(196, 198, 192));
    const double lineHeight = dip.markingSize * 1.7;
    const double top = -lineHeight * dip.marking.size() / 2;
    for (int i = 0; i < dip.marking.size(); ++i)
        p.drawText(QRectF(-body.height() / 2, top + i * lineHeight, body.height(), lineHeight), Qt::AlignCenter, dip.marking[i]);
    p.restore();
}

void DrawResistor(Layers layers, QPointF a, QPointF b, const QList<QColor>& bands)
{
    copper::DrawPad(layers.board, a, 4.2);
    copper::DrawPad(layers.board, b, 4.2);

    QPainter& p = layers.parts;
    p.save();
    const double length = AlongAxis(p, a, b);
    const double bodyLength = std::min(length - 9, 26.0);
    Lead(p, {-length / 2, 0}, {length / 2, 0});

    const QRectF body(-bodyLength / 2, -3.6, bodyLength, 7.2);
    // The end caps bulge a little over the painted middle.
    const double capLength = bodyLength * 0.28;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(body.left(), body.top() - 0.6, capLength, body.height() + 1.2), 3.5, 3.5);
    shape.addRoundedRect(QRectF(body.right() - capLength, body.top() - 0.6, capLength, body.height() + 1.2), 3.5, 3.5);
    shape.addRect(body.adjusted(3, 0, -3, 0));
    shape.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.setBrush(material::Cylinder(body, Qt::Horizontal, QColor(150, 124, 84), QColor(236, 214, 170)));
    p.drawPath(shape.simplified());

    const double positions[] = {-0.30, -0.16, -0.02, 0.30};
    for (int i = 0; i < bands.size() && i < 4; ++i) {
        const QRectF band(positions[i] * bodyLength - 1.3, body.top() - (i == 0 || i == 3 ? 0.6 : 0), 2.6,
                          body.height() + (i == 0 || i == 3 ? 1.2 : 0));
        p.setBrush(material::Cylinder(band, Qt::Horizontal, bands[i].darker(170), bands[i]));
        p.drawRect(band);
    }
    p.restore();
}

void DrawCeramicCapacitor(Layers layers, QPointF a, QPointF b, const QColor& color)
{
    copper::DrawPad(layers.board, a, 4.2);
    copper::DrawPad(layers.board, b, 4.2);

    QPainter& p = layers.parts;
    p.save();
    const double length = AlongAxis(p, a, b);
    Lead(p, {-length / 2, 0}, {length / 2, 0});
    const QRectF blob(-length / 2 - 1, -4.5, length + 2, 9);
    QRadialGradient g(blob.center() - QPointF(blob.width() * 0.2, 2), blob.width() * 0.7);
    g.setColorAt(0, color.lighter(150));
    g.setColorAt(0.5, color);
    g.setColorAt(1, color.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(blob, 4.5, 4.5);
    p.restore();
}

void DrawElectrolytic(QPainter& p, QPointF centre, double radius)
{
    QRadialGradient sleeve(centre, radius, centre - QPointF(radius * 0.4, radius * 0.4));
    sleeve.setColorAt(0, QColor(70, 86, 150));
    sleeve.setColorAt(1, QColor(18, 24, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(sleeve);
    p.drawEllipse(centre, radius, radius);
    // The printed minus stripe, on the side of the negative lead.
    p.setBrush(QColor(176, 184, 204));
    QPainterPath stripe;
    stripe.addEllipse(centre, radius, radius);
    QPainterPath inner;
    inner.addEllipse(centre, radius - 2.6, radius - 2.6);
    QPainterPath wedge;
    wedge.moveTo(centre);
    wedge.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 200, 50);
    wedge.closeSubpath();
    p.drawPath(stripe.subtracted(inner).intersected(wedge));

    const double top = radius - 2.6;
    QRadialGradient aluminium(centre, top, centre - QPointF(top * 0.45, top * 0.45));
    aluminium.setColorAt(0, QColor(238, 240, 242));
    aluminium.setColorAt(0.6, QColor(186, 190, 194));
    aluminium.setColorAt(1, QColor(130, 134, 140));
    p.setBrush(aluminium);
    p.drawEllipse(centre, top, top);
    p.setPen(QPen(QColor(96, 100, 106), 1.1));
    p.drawLine(centre - QPointF(top * 0.6, 0), centre + QPointF(top * 0.6, 0));
    p.drawLine(centre - QPointF(0, top * 0.6), centre + QPointF(0, top * 0.6));
}

void DrawOscillator(Layers layers, const QRectF& can, const QStringList& marking)
{
    for (const QPointF corner : {can.topLeft() + QPointF(4, 4), can.topRight() + QPointF(-4, 4),
                                 can.bottomLeft() + QPointF(4, -4), can.bottomRight() + QPointF(-4, -4)})
        copper::DrawPad(layers.board, corner, 3.6);

    QPainter& p = layers.parts;
    QLinearGradient metal(can.topLeft(), can.bottomRight());
    metal.setColorAt(0, QColor(236, 238, 240));
    metal.setColorAt(0.45, QColor(180, 184, 188));
    metal.setColorAt(1, QColor(120, 124, 130));
    p.setPen(QPen(QColor(96, 100, 104), 0.7));
    p.setBrush(metal);
    p.drawRoundedRect(can, 3, 3);
    QLinearGradient lid(can.bottomRight(), can.topLeft());
    lid.setColorAt(0, QColor(226, 228, 230));
    lid.setColorAt(1, QColor(170, 174, 178));
    p.setBrush(lid);
    p.drawRoundedRect(can.adjusted(2, 2, -2, -2), 2, 2);
    p.setPen(QColor(70, 72, 78));
    p.setFont(MarkingFont(4.2, true));
    p.drawText(can.adjusted(3, 2, -3, -2), Qt::AlignCenter, marking.join(u'\n'));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 92, 96));
    p.drawEllipse(can.topLeft() + QPointF(4.5, 4.5), 1.1, 1.1);
}

void DrawSerialLabel(QPainter& p, const QRectF& label, const QString& text)
{
    QLinearGradient paper(label.topLeft(), label.bottomRight());
    paper.setColorAt(0, QColor(246, 244, 236));
    paper.setColorAt(1, QColor(214, 212, 202));
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawRoundedRect(label, 1.5, 1.5);
    // Bar widths from the text itself, so the same serial always gives the same code.
    const QByteArray bytes = text.toLatin1();
    double x = label.left() + 5;
    const double right = label.right() - 5;
    p.setBrush(QColor(30, 30, 32));
    for (int i = 0; x < right; ++i) {
        const int code = bytes[i % bytes.size()] + i * 7;
        const double bar = 0.6 + (code % 3) * 0.55;
        p.drawRect(QRectF(x, label.top() + 3, std::min(bar, right - x), label.height() - 11));
        x += bar + 0.7 + ((code >> 2) % 3) * 0.6;
    }
    p.setPen(QColor(40, 40, 42));
    p.setFont(MarkingFont(4.8, false));
    p.drawText(QRectF(label.left(), label.bottom() - 8, label.width(), 7), Qt::AlignCenter, text);
}

void DrawSipNetwork(Layers layers, QPointF pin1, int pins, double pitch, const QString& marking)
{
    for (int i = 0; i < pins; ++i)
        copper::DrawPad(layers.board, pin1 + QPointF(i * pitch, 0), 4.2);

    QPainter& p = layers.parts;
    const QRectF body(pin1.x() - pitch / 2 + 1, pin1.y() - 6, pins * pitch - 2, 12);
    QLinearGradient coating(body.topLeft(), body.bottomLeft());
    coating.setColorAt(0, QColor(222, 178, 70));
    coating.setColorAt(0.4, QColor(204, 158, 52));
    coating.setColorAt(1, QColor(140, 104, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(coating);
    p.drawRoundedRect(body, 3.5, 3.5);
    p.setPen(QColor(40, 34, 20));
    p.setFont(MarkingFont(4.6, true));
    p.drawText(body, Qt::AlignCenter, marking);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 40, 20));
    p.drawEllipse(QPointF(body.left() + 4, body.center().y()), 1.3, 1.3);
}
