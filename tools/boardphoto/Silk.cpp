#include "tools/boardphoto/Silk.h"

#include "tools/boardphoto/Materials.h"

#include <QFont>

namespace silk {

void Text(QPainter& p, QPointF centre, const QString& text, double size, bool bold, double degrees)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setStretch(QFont::SemiCondensed);
    font.setHintingPreference(QFont::PreferNoHinting);
    p.save();
    p.translate(centre);
    p.rotate(degrees);
    p.setFont(font);
    p.setPen(material::kSilk);
    p.drawText(QRectF(-200, -size, 400, 2 * size), Qt::AlignCenter, text);
    p.restore();
}

void Outline(QPainter& p, const QRectF& box)
{
    p.setPen(QPen(material::kSilk, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
}

void BusConnectors(QPainter& p, double p2FirstPinX)
{
    Text(p, {68, 70}, QStringLiteral("P2"), 11);
    Text(p, {p2FirstPinX, 94}, QStringLiteral("1"), 6);
    Outline(p, QRectF(86, 56.5, 392.5, 32));

    Text(p, {557, 91}, QStringLiteral("J1"), 11);
    Text(p, {535, 110}, QStringLiteral("1"), 6);
    Text(p, {531, 262}, QStringLiteral("PC/104"), 7.5, true, -90);
}

} // namespace silk
