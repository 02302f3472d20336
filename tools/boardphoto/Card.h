#pragma once

#include "tools/boardphoto/Connectors.h"
#include "tools/boardphoto/Layers.h"

#include <QList>
#include <QString>

// Whether the jumpers carry the caps the card is delivered with, or none: the bare pins, for
// a picture that places the caps of some settings itself.
enum class Caps { AsDelivered, None };

// The card itself, which the photograph's drawing code calls on: which parts it carries, how
// they are wired and where it is drilled. Each card's folder defines these (see its photo/).
namespace card {

void DrawCopper(QPainter& board);
void DrawMountingHoles(QPainter& board);
void DrawSilk(QPainter& board);
void DrawParts(Layers layers, Caps caps);

// A jumper by the name the board's printing gives it, and where its cap lies when fitted.
struct CapPlace {
    QString jumper;
    JumperCap cap;
};
QList<CapPlace> CapPlaces();

} // namespace card
