#pragma once

#include "tools/boardphoto/Connectors.h"

#include <QPointF>
#include <QRectF>

// Where the card's parts sit, in photograph pixels (600 x 650). The settings program draws
// its rings over the A4..A9 and IRQ3..IRQ7 areas, so those parts must stay inside them:
// kRingedParts, at the end, names each area with its ring, and tst_rings checks both.
namespace layout {

inline constexpr double kPitch = 15;

inline constexpr EdgeHeader kP2{94.5, 26, kPitch, 30, -1};

inline constexpr QPointF kJ1Pin1(550, 110);
inline constexpr int kJ1Positions = 30;

inline constexpr QPointF kHoles[] = {{34, 52}, {566, 52}, {34, 594}, {566, 594}};

// Pin i (from 1) of a dual-in-line package seen with its notch at the top: down the left
// side, then up the right.
inline QPointF DipPin(QPointF centre, int pinsPerSide, double rowSpacing, int pin)
{
    const double firstY = centre.y() - (pinsPerSide - 1) * kPitch / 2;
    if (pin <= pinsPerSide)
        return {centre.x() - rowSpacing / 2, firstY + (pin - 1) * kPitch};
    return {centre.x() + rowSpacing / 2, firstY + (2 * pinsPerSide - pin) * kPitch};
}

inline constexpr QPointF kU1(190, 290);   // the 40-pin counter and timer
inline constexpr double kU1Rows = 90;
inline QPointF U1Pin(int pin) { return DipPin(kU1, 20, kU1Rows, pin); }

// Sixteen-pin chips: the address comparator and the interrupt driver.
inline constexpr double kDip16Rows = 45;
inline constexpr QPointF kU2(308, 185), kU3(430, 300);
inline QPointF Dip16Pin(QPointF centre, int pin) { return DipPin(centre, 8, kDip16Rows, pin); }

// A4..A9, index 0..5 from the top: two pins side by side.
inline QPointF AddressPin(int index, int side) { return {314.0 + side * kPitch, 273.0 + index * 20}; }

// IRQ3..IRQ7, index 0..4 from the left: pins one above the other.
inline QPointF InterruptPin(int index, int lower) { return {110.0 + index * 40, 527.0 + lower * kPitch}; }

// A part the settings program rings: the ring's name in the card's description, and the
// area of the photograph the part covers, pins, labels and outlines included.
struct RingedPart {
    const char* ring;
    QRectF area;
};

inline constexpr RingedPart kRingedParts[] = {
    {"BaseHighlight", QRectF(285, 262, 54, 121)}, // A4..A9
    {"IrqHighlight", QRectF(90, 495, 200, 62)},   // IRQ3..IRQ7
};

} // namespace layout
