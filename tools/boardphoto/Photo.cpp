#include "tools/boardphoto/Photo.h"

#include "tools/boardphoto/Board.h"
#include "tools/boardphoto/Card.h"
#include "tools/boardphoto/Rng.h"
#include "tools/boardphoto/Shadow.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWidth = kPhotoSize.width();
constexpr int kHeight = kPhotoSize.height();
// Drawn at twice the size and scaled down, which smooths edges the way a lens does.
constexpr int kOversample = 2;

QImage Canvas(int scale)
{
    QImage image(kWidth * scale * kOversample, kHeight * scale * kOversample, QImage::Format_ARGB32_Premultiplied);
    // 72 dots per inch: a font's point size is then its size in photograph pixels.
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    image.fill(Qt::transparent);
    return image;
}

// The painter draws in photograph pixels whatever the canvas's size.
void Begin(QPainter& p, QImage& image, int scale)
{
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale * kOversample, scale * kOversample);
}

void DrawMat(QPainter& p)
{
    QRadialGradient light(QPointF(220, 220), 600);
    light.setColorAt(0, QColor(96, 98, 102));
    light.setColorAt(1, QColor(50, 52, 56));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), light);
}

void CastShadow(QPainter& p, const QImage& caster, QPointF offset, int radius, double opacity, int scale)
{
    p.save();
    p.resetTransform();
    p.drawImage(offset * scale * kOversample, SoftShadow(caster, radius * scale * kOversample, opacity));
    p.restore();
}

// A touch of the softness of a real lens: half of each pixel mixed with a 3x3 blur.
void Soften(QImage& photo)
{
    const QImage sharp = photo.copy();
    const int w = photo.width();
    const int h = photo.height();
    for (int y = 0; y < h; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy) {
                const QRgb* row = reinterpret_cast<const QRgb*>(sharp.constScanLine(std::clamp(y + dy, 0, h - 1)));
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb c = row[std::clamp(x + dx, 0, w - 1)];
                    const int weight = (2 - std::abs(dx)) * (2 - std::abs(dy));
                    sum[0] += qRed(c) * weight;
                    sum[1] += qGreen(c) * weight;
                    sum[2] += qBlue(c) * weight;
                }
            }
            const QRgb c = out[x];
            out[x] = qRgb((qRed(c) * 16 + sum[0] + 16) / 32, (qGreen(c) * 16 + sum[1] + 16) / 32, (qBlue(c) * 16 + sum[2] + 16) / 32);
        }
    }
}

// Light falls off toward the lower right; the mask's dye and gloss vary a little over the
// board; the sensor adds a fine grain, one speck a pixel at any size.
void Finish(QImage& photo, int scale)
{
    QImage boardMask(photo.size(), QImage::Format_Grayscale8);
    boardMask.fill(0);
    {
        QPainter p(&boardMask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.fillPath(board::Outline(), Qt::white);
    }
    const QPointF lightCentre(200, 180);
    for (int y = 0; y < photo.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        const uchar* onBoard = boardMask.constScanLine(y);
        const double py = y / double(scale);
        for (int x = 0; x < photo.width(); ++x) {
            const double px = x / double(scale);
            const double distance = std::hypot(px - lightCentre.x(), py - lightCentre.y()) / 700.0;
            const double board = onBoard[x] / 255.0;
            double gain = 1.07 - 0.22 * distance * distance;
            gain += board * (0.045 * ValueNoise(px / 38.0, py / 38.0, 11) + 0.02 * ValueNoise(px / 9.0, py / 9.0, 12));
            gain += (1 - board) * 0.03 * ValueNoise(px / 5.0, py / 5.0, 17);
            // The window's reflection in the glossy mask, a broad band across the card.
            const double fromBand = (px + 0.8 * py - 560) / 90.0;
            const double gloss = board * 20 * std::exp(-fromBand * fromBand);
            const double grain = 2.2 * Hash2(x, y, 13) + gloss;
            const auto channel = [&](int value, std::uint32_t seed) {
                return qBound(0, qRound(value * gain + grain + 0.8 * Hash2(x, y, seed)), 255);
            };
            row[x] = qRgb(channel(qRed(row[x]), 14), channel(qGreen(row[x]), 15), channel(qBlue(row[x]), 16));
        }
    }
}

} // namespace

QImage RenderBoardPhoto(int scale, Caps caps)
{
    QImage photo = Canvas(scale);
    QImage parts = Canvas(scale);
    QPainter board;
    QPainter partsPainter;
    Begin(board, photo, scale);
    Begin(partsPainter, parts, scale);

    DrawMat(board);
    {
        QImage outline = Canvas(scale);
        QPainter p;
        Begin(p, outline, scale);
        p.fillPath(board::Outline(), Qt::black);
        p.end();
        CastShadow(board, outline, {6, 8}, 7, 0.75, scale);
    }
    board::DrawSubstrate(board);
    card::DrawCopper(board);
    card::DrawMountingHoles(board);
    card::DrawSilk(board);
    card::DrawParts({board, partsPainter}, caps);
    partsPainter.end();

    CastShadow(board, parts, {2.5, 3.5}, 3, 0.6, scale);
    board.resetTransform();
    board.drawImage(0, 0, parts);
    board.end();

    QImage result = photo.scaled(kWidth * scale, kHeight * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_RGB32);
    Soften(result);
    Finish(result, scale);
    return result;
}
