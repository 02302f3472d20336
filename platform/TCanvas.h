#pragma once

#include "platform/TColor.h"

#include <QImage>
#include <QPainter>

enum TPenStyle { psSolid, psDash, psClear };
enum TBrushStyle { bsSolid, bsClear };

struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

// Draws figures the way the card's pictures were designed for: a box (X1, Y1, X2, Y2)
// covers the pixels X1..X2-1 and Y1..Y2-1, a solid pen is one pixel wide and lies on the
// box's outermost pixels, and the brush fills what lies inside it. Figures are rasterised
// here, one pixel-centre test per pixel, so they come out the same on every paint device.
// Coordinates are logical pixels; on a device of a higher pixel ratio the figures are
// rasterised over its finer grid of device pixels, a pen one logical pixel wide included.
class TCanvas {
public:
    explicit TCanvas(QPaintDevice* device);

    TPen Pen;
    TBrush Brush;

    void Rectangle(int x1, int y1, int x2, int y2);
    // Corners rounded with an ellipse of cornerWidth by cornerHeight.
    void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    void Ellipse(int x1, int y1, int x2, int y2);

    // A block copy: the source pixels replace what was there.
    void Draw(int x, int y, const QImage& image);

private:
    void DrawFigure(const QRect& box, int cornerWidth, int cornerHeight);
    void DrawRectangle(const QRect& box);
    void DrawDashedFrame(const QRect& box);
    int DeviceEdge(int logical) const;
    QRect OnDevice(const QRect& box) const;

    QPainter painter_;
    qreal scale_;
};
