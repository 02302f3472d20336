#pragma once

#include <QImage>

// The card photographed from above on a grey mat, 600 x 650 pixels.
QImage RenderBoardPhoto();
