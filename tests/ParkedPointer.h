#pragma once

#include <QCursor>
#include <QPoint>

// The cursor's place carries over from one test function to the next, and a widget shown under
// it gets an enter: parked far off every screen, it is over nothing a test shows.
inline void ParkPointer()
{
    QCursor::setPos(QPoint(3000, 3000));
}
