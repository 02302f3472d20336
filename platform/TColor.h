#pragma once

#include <QColor>
#include <QtGlobal>

// 0x00BBGGRR for plain colours; the high bit marks a system colour that follows the palette.
using TColor = quint32;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGray = 0x808080;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clWindow = 0x80000005;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clBtnFace = 0x8000000F;

QColor ToQColor(TColor color);

constexpr int RedOf(TColor color) { return int(color & 0xFF); }
constexpr int GreenOf(TColor color) { return int((color >> 8) & 0xFF); }
constexpr int BlueOf(TColor color) { return int((color >> 16) & 0xFF); }
