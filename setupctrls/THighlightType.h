#pragma once

#include "platform/TColor.h"

#include <QObject>

// Registered with Qt's meta-object, so that a description names the kind (htOptions).
namespace HighlightEnums {
Q_NAMESPACE

// The kind of area a highlight marks; its ring colour tells the kind.
enum THighlightType : quint8 { htOptions, htSettings, htCalibration };
Q_ENUM_NS(THighlightType)

} // namespace HighlightEnums

using HighlightEnums::THighlightType;
using enum HighlightEnums::THighlightType;

// The ring colour and the peak weight of that colour in each of the three looks.
struct THighlightStyle {
    TColor ringColor;
    float idleOpacity;
    float litOpacity;
    float brightOpacity;
};

inline constexpr THighlightStyle kHighlightStyles[] = {
    {clBlue, 0.25f, 0.5f, 1.0f},   // htOptions: informational
    {clYellow, 0.5f, 0.75f, 1.0f}, // htSettings: jumper or switch setup
    {clRed, 0.5f, 0.75f, 1.0f},    // htCalibration: needs the card installed
};
