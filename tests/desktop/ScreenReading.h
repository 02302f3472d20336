#pragma once

// Finding the real program's windows on the X display and reading what they show, through
// the desktop's own tools and the screen's pixels.
#include "tests/desktop/ToolOutput.h"

#include <QGuiApplication>
#include <QImage>
#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>

// Colours the program draws and the tests look for on the screen.
constexpr QRgb kWhite = 0xFFFFFF;  // the main window's colour
constexpr QRgb kGrey = 0x808080;   // an open jumper's body
constexpr QRgb kMaroon = 0x800000; // a fitted jumper's cap

// The window's own area, without the frame the window manager drew around it.
inline QRect ClientRect(const QString& window)
{
    const QString info = Run("xwininfo", {"-id", window});
    const auto value = [&](const char* key) {
        return QRegularExpression(QString::fromLatin1(key) + ":\\s+(-?\\d+)").match(info).captured(1).toInt();
    };
    return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height"));
}

// Left, top, right and bottom of the window manager's frame.
inline QMargins FrameOf(const QString& window)
{
    const QString line = Run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"});
    const auto match = QRegularExpression("= (\\d+), (\\d+), (\\d+), (\\d+)").match(line);
    return QMargins(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(), match.captured(4).toInt());
}

// What the screen shows in an area, in screen coordinates.
inline QImage ScreenArea(const QRect& area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

inline QRgb ScreenPixel(QPoint at)
{
    return ScreenArea(QRect(at, QSize(1, 1))).pixel(0, 0) & 0xFFFFFF;
}

inline void Keys(const QStringList& keys)
{
    Run("xdotool", QStringList{"key", "--delay", "30"} + keys);
}
