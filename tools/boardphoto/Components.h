#pragma once

#include "tools/boardphoto/Layers.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QStringList>

// Pin i (from 1) of a dual-in-line package seen with its notch at the top: down the left
// side, then up the right, pitch apart.
inline QPointF DipPin(QPointF centre, int pinsPerSide, double rowSpacing, double pitch, int pin)
{
    const double firstY = centre.y() - (pinsPerSide - 1) * pitch / 2;
    if (pin <= pinsPerSide)
        return {centre.x() - rowSpacing / 2, firstY + (pin - 1) * pitch};
    return {centre.x() + rowSpacing / 2, firstY + (2 * pinsPerSide - pin) * pitch};
}

// A dual-in-line package standing upright in the photograph, its notch at the top.
struct Dip {
    QPointF centre;
    int pinsPerSide;
    double rowSpacing;
    double pitch;
    QStringList marking;   // lines as read with the notch on the left
    double markingSize;
};

void DrawDip(Layers layers, const Dip& dip);

// Through-hole parts between two pads, their bodies along the line a-b.
void DrawResistor(Layers layers, QPointF a, QPointF b, const QList<QColor>& bands);
void DrawCeramicCapacitor(Layers layers, QPointF a, QPointF b, const QColor& color);

// Drawn on the parts layer only: a can's leads are out of sight beneath it.
void DrawElectrolytic(QPainter& parts, QPointF centre, double radius);
void DrawOscillator(Layers layers, const QRectF& can, const QStringList& marking);
// A single-in-line resistor network, pins left to right from pin1.
void DrawSipNetwork(Layers layers, QPointF pin1, int pins, double pitch, const QString& marking);

// A printed paper label with a bar code, stuck flat on the board.
void DrawSerialLabel(QPainter& board, const QRectF& label, const QString& text);

// The colours of resistor bands, by digit.
QColor BandColor(int digit);
