/*
 * Prints the board's legend: part names, jumper names and outlines. Labels worked out from
 * CardLayout.h follow their parts when those move; the ones placed by plain numbers must be moved
 * by hand.
 */
#include "tools/boardphoto/Card.h"

#include "cards/qx7700/photo/CardLayout.h"
#include "tools/boardphoto/Silk.h"

using namespace layout;

namespace card {

void DrawSilk(QPainter& p)
{
    silk::BusConnectors(p, kP2.firstX);

    silk::Text(p, {326, 603}, QStringLiteral("P3"), 11);
    silk::Text(p, {kP3.firstX, 555}, QStringLiteral("1"), 6);
    silk::Outline(p, QRectF(54, 558.5, 256, 31));

    silk::Text(p, {kU1.x(), 452}, QStringLiteral("U1"), 7);
    // Centred on kU1 at (190, 290), but in plain numbers, so it does not follow the chip.
    silk::Outline(p, QRectF(134, 133, 112, 314));
    silk::Text(p, {kU6.x(), 254}, QStringLiteral("U6"), 7);
    // The order gives the names: index 0 prints as U2, index 3 as U5.
    const QPointF muxes[] = {kU2, kU3, kU4, kU5};
    for (int i = 0; i < 4; ++i)
        silk::Text(p, muxes[i] + QPointF(0, 71), QStringLiteral("U%1").arg(i + 2), 7);

    // Index 0 is A3. Pins 15 apart with 8.5 around them make a box 32 by 17, which leaves 3
    // between rows 20 apart.
    for (int i = 0; i < 7; ++i) {
        silk::Text(p, {295, AddressPin(i, 0).y()}, QStringLiteral("A%1").arg(i + 3), 7.5);
        silk::Outline(p, QRectF(AddressPin(i, 0) - QPointF(8.5, 8.5), AddressPin(i, 1) + QPointF(8.5, 8.5)));
    }
    silk::Text(p, {353, 333}, QStringLiteral("BASE ADDRESS"), 6, true, 90);

    for (int ch = 0; ch < 8; ++ch)
        silk::Text(p, {ChannelPin(ch, 0).x(), 507}, QStringLiteral("CH%1").arg(ch), 6);
    // One box holds two channels, from the upper pin of the even one to the lower pin of the odd
    // one: CH0 and CH1 for pair 0.
    for (int pair = 0; pair < 4; ++pair)
        silk::Outline(p, QRectF(ChannelPin(2 * pair, 0) - QPointF(9.5, 9.5), ChannelPin(2 * pair + 1, 1) + QPointF(9.5, 9.5)));

    for (int i = 0; i < 4; ++i)
        silk::Text(p, {72, U1Pin(6 + 2 * i).y() - 11}, QStringLiteral("R%1").arg(i + 1), 6);
    silk::Text(p, {kU7.x(), 332}, QStringLiteral("U7"), 7);
    silk::Text(p, {kRn1Pin1.x() - 14, kRn1Pin1.y()}, QStringLiteral("RN1"), 6, true, -90);
    silk::Text(p, {362, 490}, QStringLiteral("C1 +"), 6);
    silk::Text(p, {62, 107}, QStringLiteral("R5 R6"), 5.5);
    silk::Text(p, {455, 516}, QStringLiteral("X1"), 6);

    silk::Text(p, {446, 589}, QStringLiteral("KESTRANE QX-7700"), 12);
    silk::Text(p, {446, 604}, QStringLiteral("16 CH ANALOG SUBMUX   REV C"), 6.5);
    silk::Text(p, {40, 520}, QStringLiteral("94V-0"), 5, false, -90);
}

} // namespace card
