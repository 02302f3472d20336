/*
 * Prints the board's lettering and outlines, taking jumper positions from the same pin functions
 * as the copper and parts, so jumper boxes move with the pins they surround.
 */
#include "tools/boardphoto/Card.h"

#include "cards/qx7740/photo/CardLayout.h"
#include "tools/boardphoto/Silk.h"

using namespace layout;

namespace card {

void DrawSilk(QPainter& p)
{
    silk::BusConnectors(p, kP2.firstX);

    silk::Text(p, {kU1.x(), 452}, QStringLiteral("U1"), 7);
    // Fixed pixels centred on kU1 at (190, 290), so moving the chip means changing these too.
    silk::Outline(p, QRectF(134, 133, 112, 314));
    silk::Text(p, {kU2.x(), 254}, QStringLiteral("U2"), 7);
    silk::Text(p, {kU3.x(), 369}, QStringLiteral("U3"), 7);

    for (int i = 0; i < 6; ++i) {
        silk::Text(p, {295, AddressPin(i, 0).y()}, QStringLiteral("A%1").arg(i + 4), 7.5);
        // Each box is 17 pixels high against a 20 pixel step, leaving 3 between neighbours.
        silk::Outline(p, QRectF(AddressPin(i, 0) - QPointF(8.5, 8.5), AddressPin(i, 1) + QPointF(8.5, 8.5)));
    }
    silk::Text(p, {353, 323}, QStringLiteral("BASE ADDRESS"), 6, true, 90);

    for (int i = 0; i < 5; ++i) {
        silk::Text(p, {InterruptPin(i, 0).x(), 507}, QStringLiteral("IRQ%1").arg(i + 3), 6);
        silk::Outline(p, QRectF(InterruptPin(i, 0) - QPointF(9.5, 9.5), InterruptPin(i, 1) + QPointF(9.5, 9.5)));
    }

    silk::Text(p, {446, 589}, QStringLiteral("KESTRANE QX-7740"), 12);
    silk::Text(p, {446, 604}, QStringLiteral("COUNTER / TIMER   REV A"), 6.5);
    silk::Text(p, {40, 520}, QStringLiteral("94V-0"), 5, false, -90);
}

} // namespace card
