#include "tools/boardphoto/Card.h"

#include "cards/qx7700/photo/CardLayout.h"
#include "tools/boardphoto/Board.h"
#include "tools/boardphoto/Copper.h"
#include "tools/boardphoto/Rng.h"

using namespace layout;

namespace {

QPointF P2FarPad(int column)
{
    return {kP2.firstX + column * kPitch, kP2.edgeY + 50};
}

QPointF P3FarPad(int column)
{
    return {kP3.firstX + column * kPitch, kP3.edgeY - 50};
}

QPointF J1Pin(int row, int position)
{
    return kJ1Pin1 + QPointF(row * kPitch, position * kPitch);
}

// A short stub from a pad to a via, the way most signals leave for the other copper layer.
void Escape(QPainter& p, QPointF pad, QPointF direction)
{
    const QPointF via = pad + direction * 9;
    copper::DrawTrace(p, {pad, via}, 2);
    copper::DrawVia(p, via);
}

void PowerRails(QPainter& p)
{
    // Ground runs down the left edge to P3; the supply comes from J1 along the bottom.
    copper::DrawTrace(p, {{30, 110}, {30, 552}, {44, 566}, P3FarPad(0)}, 5);
    copper::DrawTrace(p, {J1Pin(0, 29), {522, 573}, {340, 573}}, 5);
}

} // namespace

namespace card {

void DrawCopper(QPainter& p)
{
    PowerRails(p);

    // P2's first columns to the controller's first pins, one 45-degree bus.
    for (int i = 0; i < 4; ++i)
        copper::DrawTrace(p, copper::Route(P2FarPad(3 - i), U1Pin(1 + i)));
    // P2 to the multiplexers and the address comparator.
    for (int i = 0; i < 3; ++i)
        copper::DrawTrace(p, copper::Route(P2FarPad(18 - i), Dip16Pin(kU2, 1 + i)));
    copper::DrawTrace(p, copper::Route(P2FarPad(21), Dip16Pin(kU2, 16)));
    for (int i = 0; i < 2; ++i)
        copper::DrawTrace(p, copper::Route(P2FarPad(24 - i), Dip16Pin(kU3, 1 + i)));
    for (int i = 0; i < 3; ++i)
        copper::DrawTrace(p, copper::Route(P2FarPad(12 + i), Dip16Pin(kU6, 1 + i)));

    // The controller reads the address jumpers; their other pins share ground.
    for (int i = 0; i < 7; ++i)
        copper::DrawTrace(p, copper::Route(U1Pin(32 - i), AddressPin(i, 0), false));
    copper::DrawTrace(p, {AddressPin(0, 1), AddressPin(6, 1), AddressPin(6, 1) + QPointF(14, 14)}, 2.6);
    copper::DrawVia(p, AddressPin(6, 1) + QPointF(14, 14));

    // The bus connector to the multiplexers.
    for (int i = 0; i < 7; ++i) {
        copper::DrawTrace(p, copper::Route(J1Pin(0, 1 + i), Dip16Pin(kU3, 16 - i), false));
        copper::DrawTrace(p, copper::Route(J1Pin(0, 13 + i), Dip16Pin(kU5, 16 - i), false));
    }
    for (int pin = 9; pin <= 14; ++pin) {
        copper::DrawTrace(p, {Dip16Pin(kU2, pin), Dip16Pin(kU3, 17 - pin)});
        copper::DrawTrace(p, {Dip16Pin(kU4, pin), Dip16Pin(kU5, 17 - pin)});
    }
    for (int i = 0; i < 5; ++i)
        copper::DrawTrace(p, copper::Route(J1Pin(0, 22 + i), kRn1Pin1 + QPointF((7 - i) * kPitch, 0), false));

    // Each channel: the input resistor, then the channel jumper, then P3.
    for (int ch = 0; ch < 8; ++ch) {
        const QPointF top = ChannelPin(ch, 0);
        const QPointF bottom = ChannelPin(ch, 1);
        copper::DrawTrace(p, {QPointF(top.x(), 496), top});
        copper::DrawTrace(p, copper::Route(bottom, P3FarPad(1 + 2 * ch)));
    }
    for (int ch = 0; ch < 8; ++ch)
        Escape(p, {ChannelPin(ch, 0).x(), 460}, {0, -1});

    // The left column of resistors feeds the controller.
    for (int i = 0; i < 4; ++i)
        copper::DrawTrace(p, {QPointF(97, U1Pin(6 + 2 * i).y()), U1Pin(6 + 2 * i)});
    for (int i = 0; i < 4; ++i)
        copper::DrawTrace(p, copper::Route({47, U1Pin(6 + 2 * i).y()}, {30, U1Pin(6 + 2 * i).y() + 17}));

    // The input amplifier and its supply.
    copper::DrawTrace(p, copper::Route(U7Pin(8), U1Pin(13), false));
    copper::DrawTrace(p, copper::Route(U7Pin(7), U1Pin(15), false));
    copper::DrawTrace(p, copper::Route(U7Pin(4), {30, U7Pin(4).y() + 22.5}));
    copper::DrawTrace(p, copper::Route({60, 418}, {30, 448}));
    for (double x : {52.0, 72.0})
        copper::DrawTrace(p, {QPointF(x, 166), QPointF(x, 188)});
    copper::DrawTrace(p, copper::Route({52, 116}, {30, 138}));
    Escape(p, {72, 116}, {0.7071, -0.7071});

    // Pins that leave through vias.
    const QPointF down(0.7071, 0.7071), up(0.7071, -0.7071), left(-0.7071, 0.7071);
    for (int pin : {17, 19})
        Escape(p, U1Pin(pin), left);
    for (int pin : {22, 24, 34, 36, 38})
        Escape(p, U1Pin(pin), down);
    for (const QPointF centre : {kU2, kU4}) {
        for (int pin : {4, 5, 6, 7})
            Escape(p, Dip16Pin(centre, pin), left);
    }
    for (int pin : {4, 5, 6, 7, 8})
        Escape(p, Dip16Pin(kU6, pin), left);
    for (int pin : {9, 10, 11, 12})
        Escape(p, Dip16Pin(kU6, pin), up);

    // Stitching vias along the ground rails, spaced a little unevenly as a router leaves them.
    Rng rng(7700);
    for (double y = 130; y < 540; y += 34 + rng.Uniform(-6, 6))
        copper::DrawVia(p, {30, y});
    for (double x = 360; x < 500; x += 40 + rng.Uniform(-8, 8))
        copper::DrawVia(p, {x, 573});
}

// Drilled after the copper is laid, so through it.
void DrawMountingHoles(QPainter& p)
{
    for (const QPointF hole : kHoles)
        board::DrawMountingHole(p, hole);
}

} // namespace card
