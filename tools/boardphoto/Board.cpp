#include "tools/boardphoto/Board.h"

#include "tools/boardphoto/Materials.h"

namespace board {

QPainterPath Outline()
{
    QPainterPath path;
    path.addRoundedRect(kOutline, 12, 12);
    return path;
}

void DrawSubstrate(QPainter& p)
{
    const QPainterPath outline = Outline();
    // The cut edge shows the pale glass-epoxy core, a sliver wider on the shadowed sides.
    p.setPen(Qt::NoPen);
    p.setBrush(material::kBoardEdge.darker(140));
    p.drawPath(outline.translated(0.8, 1.2));
    p.setBrush(material::kBoardEdge);
    p.drawPath(outline);
    QLinearGradient sheen(kOutline.topLeft(), kOutline.bottomRight());
    sheen.setColorAt(0, material::kMask.lighter(112));
    sheen.setColorAt(1, material::kMask.darker(108));
    p.setBrush(sheen);
    QPainterPath face;
    face.addRoundedRect(kOutline.adjusted(1, 1, -1, -1), 11, 11);
    p.drawPath(face);
}

void DrawMountingHole(QPainter& p, QPointF centre)
{
    QRadialGradient ring(centre, 10.5, centre - QPointF(4, 4));
    ring.setColorAt(0, QColor(240, 240, 236));
    ring.setColorAt(0.6, QColor(188, 190, 188));
    ring.setColorAt(1, QColor(132, 134, 134));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(centre, 10.5, 10.5);
    // Looking into the hole: its wall lit on the far side, the table dark below.
    QRadialGradient depth(centre + QPointF(1.2, 1.2), 6.5);
    depth.setColorAt(0, material::kHoleDepth);
    depth.setColorAt(0.8, material::kHoleDepth.lighter(130));
    depth.setColorAt(1, QColor(140, 140, 130));
    p.setBrush(depth);
    p.drawEllipse(centre, 6.2, 6.2);
}

} // namespace board
