#include "tools/boardphoto/Card.h"

#include "cards/qx7740/photo/CardLayout.h"
#include "tools/boardphoto/Board.h"
#include "tools/boardphoto/Copper.h"
#include "tools/boardphoto/Rng.h"

using namespace layout;

namespace {

QPointF P2FarPad(int column)
{
    return {kP2.firstX + column * kPitch, kP2.edgeY + 50};
}

QPointF J1Pin(int row, int position)
{
    return kJ1Pin1 + QPointF(row * kPitch, position * kPitch);
}

} // namespace

namespace card {

void DrawCopper(QPainter& p)
{
    // Ground runs down the left edge; the supply comes from J1 along the bottom.
    copper::DrawTrace(p, {{30, 110}, {30, 600}}, 5);
    copper::DrawTrace(p, {J1Pin(0, 29), {522, 573}, {340, 573}}, 5);

    // P2's first columns to the counter's first pins, one 45-degree bus.
    for (int i = 0; i < 4; ++i)
        copper::DrawTrace(p, copper::Route(P2FarPad(3 - i), U1Pin(1 + i)));

    // The comparator reads the address jumpers; their other pins share ground.
    for (int i = 0; i < 6; ++i)
        copper::DrawTrace(p, copper::Route(Dip16Pin(kU2, 9 + i), AddressPin(i, 0), false));
    copper::DrawTrace(p, {AddressPin(0, 1), AddressPin(5, 1), AddressPin(5, 1) + QPointF(14, 14)}, 2.6);
    copper::DrawVia(p, AddressPin(5, 1) + QPointF(14, 14));

    // The bus's interrupt lines from J1 to the driver, and from it to each interrupt jumper.
    for (int i = 0; i < 5; ++i) {
        copper::DrawTrace(p, copper::Route(J1Pin(0, 12 + i), Dip16Pin(kU3, 16 - i), false));
        copper::DrawTrace(p, {QPointF(InterruptPin(i, 0).x(), 496), InterruptPin(i, 0)});
        copper::DrawTrace(p, copper::Route(InterruptPin(i, 1), Dip16Pin(kU3, 1 + i)));
    }

    // Stitching vias along the ground rail, spaced a little unevenly as a router leaves them.
    Rng rng(7740);
    for (double y = 130; y < 580; y += 34 + rng.Uniform(-6, 6))
        copper::DrawVia(p, {30, y});
}

// Drilled after the copper is laid, so through it.
void DrawMountingHoles(QPainter& p)
{
    for (const QPointF hole : kHoles)
        board::DrawMountingHole(p, hole);
}

} // namespace card
