#pragma once

#include "tools/boardphoto/Card.h"

#include <QImage>

// The photograph's size in the pixels the card's layout is drawn in, at scale 1.
inline constexpr QSize kPhotoSize(600, 650);

// The card photographed from above on a grey mat, 600 x 650 pixels times scale: at scale 2
// the same photograph with twice the detail, for screens of twice the pixel density.
QImage RenderBoardPhoto(int scale, Caps caps = Caps::AsDelivered);
