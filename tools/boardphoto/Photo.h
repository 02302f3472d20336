#pragma once

#include <QImage>

// The card photographed from above on a grey mat, 600 x 650 pixels times scale: at scale 2
// the same photograph with twice the detail, for screens of twice the pixel density.
QImage RenderBoardPhoto(int scale);
