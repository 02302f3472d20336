#pragma once

#include <QHash>
#include <QImage>
#include <QString>

class TBoardImage;

// The photograph a settings sheet shows, the same whatever the window shows at the time. It is
// drawn from what a card's folder builds beside the board image's picture: for "board.jpg",
// "board-open@2x.jpg", the board at twice the size with no cap on any jumper, and
// "board-caps.json", where each jumper's cap lies. A cap is drawn on each jumper that fitted
// names as true, then every ring of the image over the photograph: the rings of settings lit,
// the others idle. A null image when the picture has nothing of this beside it.
QImage DrawSheetPhotograph(const TBoardImage& image, const QHash<QString, bool>& fitted);
