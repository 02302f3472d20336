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

} // namespace silk
