#pragma once

#include <QtGlobal>

#include <span>

// The window icon at one size: size by size premultiplied ARGB pixels, row by row, as QImage
// holds them.
struct IconPixels {
    int size;
    const quint32* pixels;
};

// The window icon in the sizes a window manager draws it at, made by the build from the PNG
// drawings in desktop/icons (tools/iconpixels): nothing is decoded at start.
std::span<const IconPixels> ProgramIconPixels();
