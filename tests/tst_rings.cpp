// Built once for each card with a photograph (cards/CardFolder.cmake), with its description's
// place and its photograph's layout.
#include QX_CARD_DESCRIPTION_HEADER
#include QX_CARD_LAYOUT
#include "description/PackedDescription.h"
#include "platform/TPicture.h"

#include <QtTest>
#include <algorithm>

// The description places each ring in the board image's coordinates (400 by 400 pixels); the
// photograph's layout places each part in the photograph's pixels (600 by 650), which the
// image stretches to its own size. The two are written apart, so a part moved in the drawing,
// or a ring moved in the description, is caught here.

namespace {

const std::vector<DescriptionEntry>& Description()
{
    static const std::vector<DescriptionEntry> entries = ReadPackedDescription(kCardDescriptionPath);
    return entries;
}

const DescriptionEntry* EntryNamed(const QString& name)
{
    const auto& entries = Description();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const DescriptionEntry& entry) { return entry.name == name; });
    return found == entries.end() ? nullptr : &*found;
}

QVariant PropertyOf(const DescriptionEntry& entry, const QString& name)
{
    for (const DescriptionEntry::Property& property : entry.properties)
        if (property.name == name)
            return property.value;
    return {};
}

QRectF BoundsOf(const DescriptionEntry& entry)
{
    const QVariantList bounds = PropertyOf(entry, QStringLiteral("Bounds")).toList();
    if (bounds.size() != 4)
        return {};
    return QRectF(bounds[0].toDouble(), bounds[1].toDouble(), bounds[2].toDouble(), bounds[3].toDouble());
}

QString Shown(const QRectF& rect)
{
    return QStringLiteral("x %1..%2, y %3..%4").arg(rect.left()).arg(rect.right()).arg(rect.top()).arg(rect.bottom());
}

QRectF AreaOf(const QString& ring)
{
    for (const RingedPart& part : layout::kRingedParts)
        if (QLatin1String(part.ring) == ring)
            return part.area;
    return {};
}

} // namespace

class TestRings : public QObject {
    Q_OBJECT

private slots:
    void eachRingEnclosesItsPart_data()
    {
        QTest::addColumn<QString>("ring");
        for (const RingedPart& part : layout::kRingedParts)
            QTest::newRow(part.ring) << QString::fromLatin1(part.ring);
    }

    // The image stretches the photograph to its bounds; a ring stands on whole pixels of the
    // image, so it may fall short of its part by less than half a pixel on each side.
    void eachRingEnclosesItsPart()
    {
        QFETCH(QString, ring);
        const DescriptionEntry* entry = EntryNamed(ring);
        QVERIFY2(entry, qPrintable(QStringLiteral("the description has no ring %1").arg(ring)));
        QCOMPARE(entry->className, QStringLiteral("TBoardHighlight"));
        const DescriptionEntry* image = EntryNamed(entry->parent);
        QVERIFY(image);
        QCOMPARE(image->className, QStringLiteral("TBoardImage"));
        QCOMPARE(PropertyOf(*image, QStringLiteral("Stretch")), QVariant(true));

        TPicture photo;
        photo.LoadFromFile(PropertyOf(*image, QStringLiteral("Picture")).toString());
        const QRectF imageBounds = BoundsOf(*image);
        QVERIFY(!imageBounds.isEmpty());
        const double xScale = imageBounds.width() / photo.Width();
        const double yScale = imageBounds.height() / photo.Height();
        const QRectF area = AreaOf(ring);
        const QRectF part(area.x() * xScale, area.y() * yScale, area.width() * xScale, area.height() * yScale);

        const QRectF ringBounds = BoundsOf(*entry);
        QVERIFY2(ringBounds.adjusted(-0.5, -0.5, 0.5, 0.5).contains(part),
                 qPrintable(QStringLiteral("%1 stands at %2, its part at %3").arg(ring, Shown(ringBounds), Shown(part))));
    }

    void everyRingHasItsPart()
    {
        int rings = 0;
        for (const DescriptionEntry& entry : Description()) {
            if (entry.className != QLatin1String("TBoardHighlight"))
                continue;
            ++rings;
            QVERIFY2(!AreaOf(entry.name).isNull(), qPrintable(QStringLiteral("the layout names no part for %1").arg(entry.name)));
        }
        QCOMPARE(rings, int(std::size(layout::kRingedParts)));
    }

    void eachPartIsDrawnInsideItsArea_data()
    {
        QTest::addColumn<QString>("ring");
        QTest::addColumn<QList<QPointF>>("pins");
        for (const RingedPins& part : layout::PinsOfRingedParts())
            QTest::newRow(part.ring) << QString::fromLatin1(part.ring) << part.pins;
    }

    void eachPartIsDrawnInsideItsArea()
    {
        QFETCH(QString, ring);
        QFETCH(QList<QPointF>, pins);
        const QRectF area = AreaOf(ring);
        for (const QPointF pin : pins)
            QVERIFY2(area.contains(pin), qPrintable(QStringLiteral("a pin at %1, %2 is outside %3").arg(pin.x()).arg(pin.y()).arg(Shown(area))));
    }
};

QTEST_GUILESS_MAIN(TestRings)
#include "tst_rings.moc"
