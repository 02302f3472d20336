#pragma once

#include "tools/boardphoto/Layers.h"

#include <QList>
#include <QPointF>

// A right-angle two-row header along a board edge, its pins reaching out past the edge.
struct EdgeHeader {
    double firstX;   // centre of the pin-1 column
    int columns;
    double pitch;
    double edgeY;    // the board edge it sits on
    int outward;     // -1: pins point up past a top edge; +1: down past a bottom edge
};

// The centres of the header's pins where they meet the board edge.
inline QList<QPointF> EdgePins(const EdgeHeader& header)
{
    QList<QPointF> pins;
    for (int column = 0; column < header.columns; ++column)
        pins.append({header.firstX + column * header.pitch, header.edgeY});
    return pins;
}

void DrawEdgeHeader(Layers layers, const EdgeHeader& header);

// A straight header, pins standing up on a black spacer; rows run along x, positions along y.
void DrawStandingHeader(Layers layers, QPointF pin1, int rows, int positions, double pitch);

// Where a jumper cap over two pins lies: its body, and the window in its top over the second pin.
struct JumperCap {
    QRectF body;
    QRectF window;
};
JumperCap CapOver(QPointF pinA, QPointF pinB);

// Two pins with or without a jumper cap over them.
void DrawJumper(Layers layers, QPointF pinA, QPointF pinB, bool capped);
