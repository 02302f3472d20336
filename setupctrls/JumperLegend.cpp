#include "setupctrls/JumperLegend.h"

#include "setupctrls/TTwoJumper.h"

#include <QPainter>
#include <algorithm>

namespace {

const QString kFitted = QStringLiteral("cap fitted");
const QString kOpen = QStringLiteral("open");
// A symbol is a jumper's picture at about half its size.
constexpr QSize kSymbol(17, 9);
constexpr int kGapAfterSymbol = 4;
constexpr int kGapBetweenEntries = 12;
constexpr int kMargin = 4;

} // namespace

JumperLegend::JumperLegend(const TTwoJumper* jumper, QWidget* parent)
    : QWidget(parent)
    , capColor_(jumper->JumperColor())
    , bodyColor_(jumper->BaseColor())
    , pinColor_(jumper->PinColor())
{
    setAccessibleName(QStringLiteral("Legend"));
    setAccessibleDescription(QStringLiteral("Filled: %1. Rounded with bare pins: %2.").arg(kFitted, kOpen));
}

QSize JumperLegend::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int words = metrics.horizontalAdvance(kFitted) + metrics.horizontalAdvance(kOpen);
    return QSize(2 * kMargin + 2 * (kSymbol.width() + kGapAfterSymbol) + kGapBetweenEntries + words,
                 std::max(kSymbol.height(), metrics.height()));
}

// Left to right: the fitted symbol and its words, then the open one and its words, on one line
// through the middle.
void JumperLegend::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int middle = height() / 2;
    int x = kMargin;
    for (const bool closed : {true, false}) {
        DrawSymbol(painter, QRect(QPoint(x, middle - kSymbol.height() / 2), kSymbol), closed);
        x += kSymbol.width() + kGapAfterSymbol;
        const QString& words = closed ? kFitted : kOpen;
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(x, 0, metrics.horizontalAdvance(words), height()), Qt::AlignLeft | Qt::AlignVCenter, words);
        x += metrics.horizontalAdvance(words) + kGapBetweenEntries;
    }
}

// The edge is drawn in the text's colour, so the symbol stands out from the bar as its words do
// in a light theme and a dark one alike.
void JumperLegend::DrawSymbol(QPainter& painter, const QRect& place, bool closed) const
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(ToQColor(closed ? capColor_ : bodyColor_));
    const QRectF body = QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5);
    if (closed)
        painter.drawRect(body);
    else
        painter.drawRoundedRect(body, place.height() / 2.0, place.height() / 2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(pinColor_));
    const qreal radius = place.height() / 6.0;
    const qreal pinOffset = place.width() / 3.5;
    for (const qreal cx : {place.left() + pinOffset + 0.5, place.right() + 0.5 - pinOffset})
        painter.drawEllipse(QPointF(cx, place.center().y() + 0.5), radius, radius);
    painter.setRenderHint(QPainter::Antialiasing, false);
}
