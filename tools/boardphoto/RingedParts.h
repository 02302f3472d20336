#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

// What a card's layout says of the parts the settings program rings, in photograph pixels;
// tst_rings checks it against the rings of the card's description.

// The ring's name in the card's description, and the area of the photograph the part covers,
// pins, labels and outlines included.
struct RingedPart {
    const char* ring;
    QRectF area;
};

// The centres of the pins a ringed part is drawn around, by its ring: each lies in the part's area.
struct RingedPins {
    const char* ring;
    QList<QPointF> pins;
};
