/*
 * Draws the card's components at the positions in CardLayout.h and lists where each jumper's cap
 * goes. DrawParts and CapPlaces both take their jumper counts from TheCard() and their pins from
 * AddressPin and InterruptPin, so a listed cap lands on the jumper that was drawn. Those pin
 * functions check no range, so the counts must stay within the layout's six address and five
 * interrupt positions.
 */
#include "tools/boardphoto/Card.h"

#include "cards/qx7740/photo/CardLayout.h"
#include "jumpers/CardFacts.h"
#include "tools/boardphoto/Components.h"
#include "tools/boardphoto/Connectors.h"

using namespace layout;

namespace {

// Resistor bands for a value of two significant digits and a multiplier, gold tolerance.
QList<QColor> Bands(int first, int second, int multiplier)
{
    return {BandColor(first), BandColor(second), BandColor(multiplier), QColor(196, 160, 60)};
}

const QColor kCeramicBlue(58, 92, 176);

const JumperRow& Interrupts()
{
    // The first one-of row is taken as the interrupts, so oneOfRows must not be empty and its
    // order matters.
    return TheCard().oneOfRows.front().jumpers;
}

} // namespace

namespace card {

void DrawParts(Layers layers, Caps caps)
{
    DrawEdgeHeader(layers, kP2);
    DrawStandingHeader(layers, kJ1Pin1, 2, kJ1Positions, kPitch);

    DrawDip(layers, {kU1, 20, kU1Rows, kPitch, {QStringLiteral("KESTRANE"), QStringLiteral("KQ7741-CT"), QStringLiteral("9712   PHILIPPINES")}, 7.5});
    DrawDip(layers, {kU2, 8, kDip16Rows, kPitch, {QStringLiteral("K74C688N"), QStringLiteral("9708")}, 5});
    DrawDip(layers, {kU3, 8, kDip16Rows, kPitch, {QStringLiteral("K74HC125"), QStringLiteral("9710")}, 5});
    DrawDip(layers, {kU4, 8, kDip16Rows, kPitch, {QStringLiteral("K7109CPL"), QStringLiteral("9709")}, 5});

    // A4..A7 fitted, A8 and A9 off: the card's factory base address; interrupt 5.
    const bool delivered = caps == Caps::AsDelivered;
    for (int i = 0; i < TheCard().baseJumpers.count; ++i)
        DrawJumper(layers, AddressPin(i, 0), AddressPin(i, 1), delivered && i < 4);
    // Index 2 is IRQ5, as the row starts at IRQ3.
    for (int i = 0; i < Interrupts().count; ++i)
        DrawJumper(layers, InterruptPin(i, 0), InterruptPin(i, 1), delivered && i == 2);

    for (int i = 0; i < Interrupts().count; ++i) {
        const double x = InterruptPin(i, 0).x();
        // Bands 4, 7, 3 read as 47 times 10 cubed, 47 kilohms. The end at y 496 is where
        // DrawCopper starts the trace to the upper pin.
        DrawResistor(layers, {x, 460}, {x, 496}, Bands(4, 7, 3));
    }
    DrawCeramicCapacitor(layers, {244, 128}, {259, 128}, kCeramicBlue);
    DrawCeramicCapacitor(layers, {400, 390}, {415, 390}, kCeramicBlue);
    DrawSerialLabel(layers.board, QRectF(344, 535, 82, 24), QStringLiteral("QX7740  S/N 052214"));
    DrawOscillator(layers, QRectF(470, 505, 42, 26), {QStringLiteral("KX 8.000"), QStringLiteral("9711")});
    DrawElectrolytic(layers.parts, {390, 470}, 14);
}

QList<CapPlace> CapPlaces()
{
    // Address jumpers come first, then interrupts, whether or not DrawParts fits a cap there.
    QList<CapPlace> places;
    for (int i = 0; i < TheCard().baseJumpers.count; ++i)
        places.append({JumperName(TheCard().baseJumpers, i), CapOver(AddressPin(i, 0), AddressPin(i, 1))});
    for (int i = 0; i < Interrupts().count; ++i)
        places.append({JumperName(Interrupts(), i), CapOver(InterruptPin(i, 0), InterruptPin(i, 1))});
    return places;
}

} // namespace card
