#pragma once

#include "platform/TColor.h"

#include <QWidget>

class TTwoJumper;

// What the two pictures of a jumper mean, said in words beside small copies of them in the
// jumper's own colours: a filled cap, "cap fitted"; a rounded bar with bare pins, "open".
class JumperLegend : public QWidget {
public:
    JumperLegend(const TTwoJumper* jumper, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawSymbol(QPainter& painter, const QRect& place, bool closed) const;

    TColor capColor_;
    TColor bodyColor_;
    TColor pinColor_;
};
