#include "sheet/SheetPhotograph.h"

#include "platform/JpegDecoder.h"
#include "setupctrls/BlendHighlight.h"
#include "setupctrls/TBoardHighlight.h"
#include "setupctrls/TBoardImage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

namespace {

// "dir/board.jpg" with "-caps.json" gives "dir/board-caps.json".
QString FileBeside(const QString& picture, const QString& ending)
{
    const qsizetype dot = picture.lastIndexOf(u'.');
    return picture.first(dot > picture.lastIndexOf(u'/') ? dot : picture.size()) + ending;
}

QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QRectF RectOf(const QJsonValue& numbers)
{
    const QJsonArray array = numbers.toArray();
    return {array[0].toDouble(), array[1].toDouble(), array[2].toDouble(), array[3].toDouble()};
}

// A black cap with a lighter rim and the dark window over its second pin, on a soft shadow
// toward the lower right, where the photograph's parts cast theirs.
void DrawCap(QPainter& painter, const QRectF& body, const QRectF& window)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawRoundedRect(body.translated(1.5, 2.5), 2, 2);
    painter.setPen(QPen(QColor(78, 78, 84), 0.6));
    painter.setBrush(QColor(26, 26, 28));
    painter.drawRoundedRect(body, 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(8, 8, 9));
    painter.drawRect(window);
}

// The table's rectangles are in the pixels of the photograph at its own size; the capless
// photograph may be drawn larger.
void DrawCaps(QImage& photo, const QJsonObject& table, const QHash<QString, bool>& fitted)
{
    const QJsonArray size = table[QStringLiteral("size")].toArray();
    if (size.size() != 2 || size[0].toDouble() <= 0)
        return;
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = photo.width() / size[0].toDouble();
    painter.scale(scale, scale);
    for (const QJsonValue& entry : table[QStringLiteral("caps")].toArray()) {
        const QJsonObject cap = entry.toObject();
        if (fitted.value(cap[QStringLiteral("jumper")].toString()))
            DrawCap(painter, RectOf(cap[QStringLiteral("body")]), RectOf(cap[QStringLiteral("window")]));
    }
}

// Each ring as the window blends it over the pixels under it, at the photograph's resolution.
void DrawRings(QImage& photo, const TBoardImage& image)
{
    const QRect drawn = image.DrawRect();
    if (drawn.isEmpty())
        return;
    const qreal scale = photo.width() / qreal(drawn.width());
    QPainter painter(&photo);
    for (const QObject* child : image.children()) {
        const auto* highlight = qobject_cast<const TBoardHighlight*>(child);
        if (!highlight || highlight->HighlightType() >= std::size(kHighlightStyles))
            continue;
        const QRectF place = QRectF(highlight->geometry()).translated(-drawn.topLeft());
        const QRect ring(QPointF(place.topLeft() * scale).toPoint(), QPointF(place.bottomRight() * scale).toPoint());
        const THighlightStyle& style = kHighlightStyles[highlight->HighlightType()];
        const float opacity = highlight->HighlightType() == htSettings ? style.litOpacity : style.idleOpacity;
        QImage under = photo.copy(ring);
        BlendHighlight(under, under.width() - 1, under.height() - 1, opacity, style.ringColor, false);
        painter.drawImage(ring.topLeft(), under);
    }
}

} // namespace

QImage DrawSheetPhotograph(const TBoardImage& image, const QHash<QString, bool>& fitted)
{
    QImage photo = DecodeJpeg(FileBytes(FileBeside(image.PictureFile(), QStringLiteral("-open@2x.jpg"))));
    const QJsonDocument table = QJsonDocument::fromJson(FileBytes(FileBeside(image.PictureFile(), QStringLiteral("-caps.json"))));
    if (photo.isNull() || !table.isObject())
        return {};
    DrawCaps(photo, table.object(), fitted);
    DrawRings(photo, image);
    return photo;
}
