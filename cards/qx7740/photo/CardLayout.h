#pragma once

#include "tools/boardphoto/Components.h"
#include "tools/boardphoto/Connectors.h"
#include "tools/boardphoto/RingedParts.h"

#include <QPointF>
#include <QRectF>

// Where the card's parts sit, in photograph pixels (600 x 650). The settings program draws
// its rings over the A4..A9 and IRQ3..IRQ7 areas and the A/D converter, so those parts must
// stay inside them:
// kRingedParts, at the end, names each area with its ring, PinsOfRingedParts the pins drawn
// in it, and tst_rings checks both.
namespace layout {

inline constexpr double kPitch = 15;

inline constexpr EdgeHeader kP2{94.5, 26, kPitch, 30, -1};

inline constexpr QPointF kJ1Pin1(550, 110);
inline constexpr int kJ1Positions = 30;

inline constexpr QPointF kHoles[] = {{34, 52}, {566, 52}, {34, 594}, {566, 594}};

inline constexpr QPointF kU1(190, 290);   // the 40-pin counter and timer
inline constexpr double kU1Rows = 90;
inline QPointF U1Pin(int pin) { return DipPin(kU1, 20, kU1Rows, kPitch, pin); }

// Sixteen-pin chips: the address comparator, the interrupt driver and the A/D converter whose
// readings the settings program's calibration shows.
inline constexpr double kDip16Rows = 45;
inline constexpr QPointF kU2(308, 185), kU3(430, 300), kU4(440, 170);
inline QPointF Dip16Pin(QPointF centre, int pin) { return DipPin(centre, 8, kDip16Rows, kPitch, pin); }

// A4..A9, index 0..5 from the top: two pins side by side.
inline QPointF AddressPin(int index, int side) { return {314.0 + side * kPitch, 273.0 + index * 20}; }

// IRQ3..IRQ7, index 0..4 from the left: pins one above the other.
inline QPointF InterruptPin(int index, int lower) { return {110.0 + index * 40, 527.0 + lower * kPitch}; }

inline constexpr RingedPart kRingedParts[] = {
    {"BaseHighlight", QRectF(285, 262, 54, 121)}, // A4..A9
    {"IrqHighlight", QRectF(90, 495, 200, 62)},   // IRQ3..IRQ7
    {"CalibHighlight", QRectF(405, 100, 70, 140)}, // U4, the A/D converter
};

// The pins drawn in each ringed area.
inline QList<RingedPins> PinsOfRingedParts()
{
    QList<QPointF> address, interrupt, converter;
    for (int index = 0; index < 6; ++index)
        address += {AddressPin(index, 0), AddressPin(index, 1)};
    for (int index = 0; index < 5; ++index)
        interrupt += {InterruptPin(index, 0), InterruptPin(index, 1)};
    for (int pin = 1; pin <= 16; ++pin)
        converter += Dip16Pin(kU4, pin);
    return {{"BaseHighlight", address}, {"IrqHighlight", interrupt}, {"CalibHighlight", converter}};
}

} // namespace layout
