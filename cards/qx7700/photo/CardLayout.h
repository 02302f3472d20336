#pragma once

#include "tools/boardphoto/Components.h"
#include "tools/boardphoto/Connectors.h"
#include "tools/boardphoto/RingedParts.h"

#include <QPointF>
#include <QRectF>

// Where the card's parts sit, in photograph pixels (600 x 650). The settings program draws
// its rings over the P2, A3..A9, CH0..CH7 and P3 areas, so those parts must stay inside them:
// kRingedParts, at the end, names each area with its ring, PinsOfRingedParts the pins drawn
// in it, and tst_rings checks both.
namespace layout {

inline constexpr double kPitch = 15;

inline constexpr EdgeHeader kP2{94.5, 26, kPitch, 30, -1};
inline constexpr EdgeHeader kP3{62, 17, kPitch, 616, +1};

inline constexpr QPointF kJ1Pin1(550, 110);
inline constexpr int kJ1Positions = 30;

inline constexpr QPointF kHoles[] = {{34, 52}, {566, 52}, {34, 594}, {566, 594}};

inline constexpr QPointF kU1(190, 290);   // the 40-pin controller
inline constexpr double kU1Rows = 90;
inline QPointF U1Pin(int pin) { return DipPin(kU1, 20, kU1Rows, kPitch, pin); }

// Sixteen-pin chips: the address comparator and the four multiplexers.
inline constexpr double kDip16Rows = 45;
inline constexpr QPointF kU6(308, 185);
inline constexpr QPointF kU2(400, 185), kU3(478, 185), kU4(400, 355), kU5(478, 355);
inline QPointF Dip16Pin(QPointF centre, int pin) { return DipPin(centre, 8, kDip16Rows, kPitch, pin); }

inline constexpr QPointF kU7(75, 372);   // the eight-pin input amplifier
inline QPointF U7Pin(int pin) { return DipPin(kU7, 4, kDip16Rows, kPitch, pin); }

inline constexpr QPointF kRn1Pin1(380, 445);   // an eight-pin resistor network

// A3..A9, index 0..6 from the top: two pins side by side.
inline QPointF AddressPin(int index, int side) { return {314.0 + side * kPitch, 273.0 + index * 20}; }

// CH0..CH7: pins one above the other, pairs of channels evenly spread over the area.
inline QPointF ChannelPin(int channel, int lower)
{
    const double pairCentre = 62 + 255.0 * (2 * (channel / 2) + 1) / 8;
    return {pairCentre + (channel % 2 ? 11 : -11), 527.0 + lower * kPitch};
}

inline constexpr RingedPart kRingedParts[] = {
    {"InHighlight", QRectF(83, 3, 399, 90)},      // P2
    {"BaseHighlight", QRectF(285, 262, 54, 141)}, // A3..A9
    {"ChanHighlight", QRectF(62, 514, 255, 40)},  // CH0..CH7
    {"OutHighlight", QRectF(45, 561, 276, 84)},   // P3
};

// The pins drawn in each ringed area.
inline QList<RingedPins> PinsOfRingedParts()
{
    QList<QPointF> address, channel;
    for (int index = 0; index < 7; ++index)
        address += {AddressPin(index, 0), AddressPin(index, 1)};
    for (int ch = 0; ch < 8; ++ch)
        channel += {ChannelPin(ch, 0), ChannelPin(ch, 1)};
    return {{"InHighlight", EdgePins(kP2)}, {"BaseHighlight", address}, {"ChanHighlight", channel}, {"OutHighlight", EdgePins(kP3)}};
}

} // namespace layout
