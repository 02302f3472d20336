#pragma once

// The real program on the display, driven as a person drives it: the pointer moved as a hand
// moves it, the instructions that open by themselves closed from the window manager, and the
// photograph found where the main window draws it.
#include "tests/desktop/DesktopWait.h"
#include "tests/desktop/ScreenReading.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QThread>

#include <cmath>
#include <optional>

// The pointer moved in 8-pixel steps at the given speed, as the X server sees a hand move it.
inline void Glide(QPoint from, QPoint to, int pixelsPerSecond)
{
    constexpr int kPixelsAMove = 8;
    const QPointF way = to - from;
    const qreal length = std::hypot(way.x(), way.y());
    const int steps = std::max(1, qRound(length / kPixelsAMove));
    const qint64 stepNanoseconds = qint64(length / steps / pixelsPerSecond * 1e9);
    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i <= steps; ++i) {
        while (clock.nsecsElapsed() < i * stepNanoseconds)
            QThread::usleep(500);
        QCursor::setPos(from + (way * i / steps).toPoint());
    }
}

inline QString ActiveWindow()
{
    return Run("xdotool", {"getactivewindow"}).trimmed();
}

// The pointer comes to the point by a move, also when it is there already.
inline bool Hover(QPoint at)
{
    QCursor::setPos(at + QPoint(3, 0));
    if (!WaitFor([&] { return QCursor::pos() == at + QPoint(3, 0); }))
        return false;
    QCursor::setPos(at);
    return true;
}

// The instructions open by themselves once, shortly after start. A window the window manager
// mapped while the main window was still being maximised may not have the focus yet: a click
// on its title bar gives it, as it would a person, and Alt+F4 closes it.
inline bool CloseInstructions()
{
    const QString caption = QStringLiteral("Instructions for Settings utility");
    QString help;
    if (!WaitFor([&] { return !(help = FindWindow(caption)).isEmpty(); }, kPatience))
        return false;
    const QPoint titleBar(ClientRect(help).center().x(), ClientRect(help).top() - FrameOf(help).top() / 2);
    if (!Hover(titleBar))
        return false;
    // A person clicks again when mutter lets a click after a restart go by (a second apart, not
    // to make a double click).
    bool active = false;
    for (int click = 0; click < 3 && !active; ++click) {
        Run("xdotool", {"click", "1"});
        active = WaitFor([&] { return ActiveWindow() == help; }, 1000);
    }
    if (!active)
        return false;
    Keys({"alt+F4"});
    return WaitFor([&] { return FindWindow(caption).isEmpty(); });
}

// Where the main window draws the photograph: centred on the window's outer size, frame
// included, in its client area, which starts below the menu bar.
struct Photograph {
    QPoint inClient;
    QPoint onScreen; // its top-left corner
};

inline std::optional<Photograph> FindPhotograph(const QString& mainWindow)
{
    const QMargins frame = FrameOf(mainWindow);
    const QRect client = ClientRect(mainWindow);
    const QSize outer(client.width() + frame.left() + frame.right(), client.height() + frame.top() + frame.bottom());
    Photograph photograph;
    photograph.inClient = QPoint((outer.width() - 400) / 2, (outer.height() - 400) / 2);

    // The client area starts below the menu bar, where the window turns white at its left edge.
    // The instructions, and the shadow a compositing manager draws around them, may cover the
    // photograph's top edge: its bottom edge is where white gives way, from below, under its
    // middle.
    const auto drawnWhereExpected = [&] {
        int clientTop = client.y();
        while (clientTop < client.bottom() && ScreenPixel(QPoint(client.x() + 3, clientTop)) != kWhite)
            ++clientTop;
        const int column = client.x() + photograph.inClient.x() + 200;
        int y = clientTop + photograph.inClient.y() + 400 + 20;
        while (y > clientTop && ScreenPixel(QPoint(column, y - 1)) == kWhite)
            --y;
        photograph.onScreen = QPoint(client.x() + photograph.inClient.x(), y - 400);
        return y - 400 - clientTop == photograph.inClient.y();
    };
    if (!WaitFor(drawnWhereExpected, kPatience))
        return std::nullopt;
    return photograph;
}
