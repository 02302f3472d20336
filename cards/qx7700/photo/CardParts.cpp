/*
 * Draws the card's components into the board photograph and gives the area of each jumper's cap.
 * The chips, headers and jumpers stand where CardLayout.h puts them, and the copper traces are
 * routed to the same pins. Coordinates written here as plain numbers have no such link: where a
 * trace ends on one, CardCopper.cpp repeats the number and both must change together.
 */
#include "tools/boardphoto/Card.h"

#include "cards/qx7700/photo/CardLayout.h"
#include "jumpers/CardFacts.h"
#include "tools/boardphoto/Components.h"
#include "tools/boardphoto/Connectors.h"

using namespace layout;

namespace {

// Resistor bands for a value of two significant digits and a multiplier, gold tolerance.
QList<QColor> Bands(int first, int second, int multiplier)
{
    // Bands(4, 7, 2) reads as 47 times 100, so 4.7 kilohms; Bands(2, 2, 1) is 220 ohms.
    return {BandColor(first), BandColor(second), BandColor(multiplier), QColor(196, 160, 60)};
}

const QColor kCeramicYellow(222, 162, 40);
const QColor kCeramicBlue(58, 92, 176);

} // namespace

namespace card {

void DrawParts(Layers layers, Caps caps)
{
    DrawEdgeHeader(layers, kP2);
    DrawEdgeHeader(layers, kP3);
    DrawStandingHeader(layers, kJ1Pin1, 2, kJ1Positions, kPitch);

    // Centre, pins per side, row distance and pitch are the values U1Pin, Dip16Pin and U7Pin work
    // from, so legs and traces agree only while both use the same ones.
    DrawDip(layers, {kU1, 20, kU1Rows, kPitch, {QStringLiteral("KESTRANE"), QStringLiteral("KQ7710-PL"), QStringLiteral("9641   PHILIPPINES")}, 7.5});
    DrawDip(layers, {kU6, 8, kDip16Rows, kPitch, {QStringLiteral("K74C688N"), QStringLiteral("9638")}, 5});
    for (const QPointF mux : {kU2, kU3, kU4, kU5})
        DrawDip(layers, {mux, 8, kDip16Rows, kPitch, {QStringLiteral("KS4051BE"), QStringLiteral("9702")}, 5});
    DrawDip(layers, {kU7, 4, kDip16Rows, kPitch, {QStringLiteral("KOP07"), QStringLiteral("CP")}, 4.6});

    // A3..A7 fitted, A8 and A9 off: the card's factory base address; channel 0.
    const bool delivered = caps == Caps::AsDelivered;
    // An open address jumper stands for a 1, so A8 and A9 open give base address 300 hex. For any
    // other value of caps no jumper gets one.
    for (int i = 0; i < TheCard().baseJumpers.count; ++i)
        DrawJumper(layers, AddressPin(i, 0), AddressPin(i, 1), delivered && i < 5);
    for (int ch = 0; ch < TheCard().oneOfRows.front().jumpers.count; ++ch)
        DrawJumper(layers, ChannelPin(ch, 0), ChannelPin(ch, 1), delivered && ch == 0);

    // The lower lead ends at y 496, where the copper trace down to the channel's upper pin begins.
    for (int ch = 0; ch < 8; ++ch) {
        const double x = ChannelPin(ch, 0).x();
        DrawResistor(layers, {x, 460}, {x, 496}, Bands(1, 0, 3));
    }
    const int leftValues[][3] = {{4, 7, 2}, {4, 7, 2}, {1, 0, 3}, {2, 2, 1}};
    for (int i = 0; i < 4; ++i) {
        const double y = U1Pin(6 + 2 * i).y();
        DrawResistor(layers, {47, y}, {97, y}, Bands(leftValues[i][0], leftValues[i][1], leftValues[i][2]));
    }

    DrawCeramicCapacitor(layers, {244, 128}, {259, 128}, kCeramicYellow);
    DrawCeramicCapacitor(layers, {378, 270}, {393, 270}, kCeramicBlue);
    DrawCeramicCapacitor(layers, {456, 270}, {471, 270}, kCeramicBlue);
    DrawCeramicCapacitor(layers, {60, 418}, {90, 418}, kCeramicYellow);
    DrawCeramicCapacitor(layers, {470, 552}, {485, 552}, kCeramicYellow);

    DrawSerialLabel(layers.board, QRectF(344, 535, 82, 24), QStringLiteral("QX7700  S/N 041729"));
    DrawSipNetwork(layers, kRn1Pin1, 8, kPitch, QStringLiteral("8X-1-103G"));
    DrawOscillator(layers, QRectF(470, 505, 42, 26), {QStringLiteral("KX 20.000"), QStringLiteral("9644")});
    DrawElectrolytic(layers.parts, {390, 507}, 16);
    DrawElectrolytic(layers.parts, {432, 514}, 12);
    DrawElectrolytic(layers.parts, {56, 462}, 13);

    // Traces lead from the lower ends at y 166 down to y 188, where the capacitor joins the two
    // resistors.
    DrawResistor(layers, {52, 116}, {52, 166}, Bands(1, 0, 2));
    DrawResistor(layers, {72, 116}, {72, 166}, Bands(1, 0, 2));
    DrawCeramicCapacitor(layers, {52, 188}, {72, 188}, kCeramicBlue);
}

QList<CapPlace> CapPlaces()
{
    // The address row comes first, A3 to A9, then CH0 to CH7: fifteen places.
    QList<CapPlace> places;
    for (int i = 0; i < TheCard().baseJumpers.count; ++i)
        places.append({JumperName(TheCard().baseJumpers, i), CapOver(AddressPin(i, 0), AddressPin(i, 1))});
    for (int ch = 0; ch < TheCard().oneOfRows.front().jumpers.count; ++ch)
        places.append({JumperName(TheCard().oneOfRows.front().jumpers, ch), CapOver(ChannelPin(ch, 0), ChannelPin(ch, 1))});
    return places;
}

} // namespace card
