/*
 * Packs description entries into one flat run of bytes and reads them back. PackDescription and
 * UnpackDescription mirror each other: the mark, the number of entries, then for each entry three
 * texts and its counted properties, events and references. The bytes carry no field names, so a
 * change of order or width on one side needs the same change on the other. Unpacker compares each
 * read with the bytes left, and a shortfall throws instead of giving a partial result.
 */
#include "description/PackedDescription.h"

#include "description/DescriptionFault.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// The packing's own mark at its start.
constexpr quint32 kMagic = 0x51584445; // "QXDE"

// A property's value as the JSON reader gives it, by a tag of its kind.
enum class Kind : quint8 { Text, Whole, Fraction, Truth, List, Nothing };

// Numbers little-endian, texts as their UTF-16 code units: read back as they lie, a text is
// one copy, where Qt's data stream takes several times as long for each.
class Packer {
public:
    QByteArray packed;

    // The argument's type sets the width written, so callers cast first: quint32 for counts,
    // quint8 for tags. The reader must take the same type.
    template <class Number>
    void Put(Number number)
    {
        const Number little = qToLittleEndian(number);
        packed.append(reinterpret_cast<const char*>(&little), sizeof little);
    }

    void Put(const QString& text)
    {
        // The length counts UTF-16 units, not bytes: "A5" is written as the number 2 and then four
        // bytes.
        Put(quint32(text.size()));
        packed.append(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
    }

    // where names the entry and the property, for a value no property takes.
    void Put(const QVariant& value, const QString& where)
    {
        switch (value.typeId()) {
        case QMetaType::QString:
            Put(quint8(Kind::Text));
            Put(value.toString());
            return;
        case QMetaType::LongLong:
            Put(quint8(Kind::Whole));
            Put(qint64(value.toLongLong()));
            return;
        case QMetaType::Double:
            Put(quint8(Kind::Fraction));
            Put(value.toDouble());
            return;
        case QMetaType::Bool:
            Put(quint8(Kind::Truth));
            Put(quint8(value.toBool()));
            return;
        case QMetaType::QVariantList: {
            const QVariantList list = value.toList();
            Put(quint8(Kind::List));
            Put(quint32(list.size()));
            // Each item carries its own tag, so a list may mix kinds; a fault in an item cites the
            // property that holds the list.
            for (const QVariant& item : list)
                Put(item, where);
            return;
        }
        // A JSON null and an invalid variant are packed alike, as a tag with nothing after it, and
        // both come back as a null pointer value.
        case QMetaType::Nullptr:
        case QMetaType::UnknownType:
            Put(quint8(Kind::Nothing));
            return;
        default:
            DescriptionFault(where, "its value is an object, which no property takes");
        }
    }
};

class Unpacker {
public:
    // Keeps pointers into the array and no copy, so the array must outlive the reader and stay
    // unchanged.
    explicit Unpacker(const QByteArray& packed)
        : at_(packed.constData())
        , end_(packed.constData() + packed.size())
    {
    }

    bool AtEnd() const { return at_ == end_; }

    template <class Number>
    Number Take()
    {
        Number little{};
        TakeBytes(&little, sizeof little);
        return qFromLittleEndian(little);
    }

    QString TakeText()
    {
        const quint32 length = Take<quint32>();
        // Tested before the text is allocated, so a damaged length cannot ask for gigabytes.
        // Dividing the bytes left avoids the overflow that doubling the length could bring: with
        // 10 bytes left, 5 units pass and 6 are refused.
        if (std::size_t(end_ - at_) / sizeof(char16_t) < length)
            Damaged();
        QString text(qsizetype(length), Qt::Uninitialized);
        TakeBytes(text.data(), length * sizeof(char16_t));
        if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
            for (QChar& unit : text)
                unit = QChar(qFromLittleEndian(unit.unicode()));
        return text;
    }

    // A list in a description holds plain values; a deeper one is damage.
    QVariant TakeValue(int depth = 0)
    {
        switch (Kind(Take<quint8>())) {
        case Kind::Text:
            return TakeText();
        case Kind::Whole:
            return qlonglong(Take<qint64>());
        case Kind::Fraction:
            return Take<double>();
        case Kind::Truth:
            return bool(Take<quint8>());
        case Kind::List: {
            // A property's own list is at depth 0 and a list inside it at depth 1; both pass. One
            // at depth 2 is refused, which also bounds the recursion on damaged bytes.
            if (depth > 1)
                Damaged();
            const quint32 count = Take<quint32>();
            QVariantList list;
            // Grows item by item without reserving count: each item takes at least its tag byte,
            // so a count too large runs out of bytes and ends in Damaged.
            for (quint32 i = 0; i < count; ++i)
                list.append(TakeValue(depth + 1));
            return list;
        }
        case Kind::Nothing:
            return QVariant::fromValue(nullptr);
        }
        // Reached by a tag byte that is no Kind, such as 6, since the cast accepts any byte.
        Damaged();
    }

    [[noreturn]] static void Damaged()
    {
        DescriptionFault("the packed description", "is cut short or damaged; build the program again");
    }

private:
    void TakeBytes(void* into, std::size_t count)
    {
        if (std::size_t(end_ - at_) < count)
            Damaged();
        // Copied rather than read in place, because after a one-byte tag a number may lie at an
        // unaligned address.
        std::memcpy(into, at_, count);
        at_ += count;
    }

    const char* at_;
    const char* end_;
};

} // namespace

QByteArray PackDescription(const std::vector<DescriptionEntry>& entries)
{
    Packer out;
    out.Put(kMagic);
    out.Put(quint32(entries.size()));
    for (const DescriptionEntry& entry : entries) {
        out.Put(entry.name);
        out.Put(entry.className);
        out.Put(entry.parent);
        out.Put(quint32(entry.properties.size()));
        for (const DescriptionEntry::Property& property : entry.properties) {
            out.Put(property.name);
            out.Put(property.value, QString("%1, property %2").arg(entry.name, property.name));
        }
        out.Put(quint32(entry.events.size()));
        for (const DescriptionEntry::Event& event : entry.events) {
            out.Put(event.name);
            out.Put(event.handler);
        }
        out.Put(quint32(entry.references.size()));
        for (const DescriptionEntry::Reference& reference : entry.references) {
            out.Put(reference.property);
            out.Put(reference.target);
        }
    }
    return out.packed;
}

std::vector<DescriptionEntry> UnpackDescription(const QByteArray& packed)
{
    Unpacker in(packed);
    if (in.Take<quint32>() != kMagic)
        DescriptionFault("the packed description", "is no packed description");
    const quint32 count = in.Take<quint32>();
    std::vector<DescriptionEntry> entries;
    // A damaged count promises no more entries than there are bytes.
    entries.reserve(std::min<std::size_t>(count, std::size_t(packed.size())));
    for (quint32 i = 0; i < count; ++i) {
        // The reference holds only until the next emplace_back, so it is not kept beyond this
        // round.
        DescriptionEntry& entry = entries.emplace_back();
        entry.name = in.TakeText();
        entry.className = in.TakeText();
        entry.parent = in.TakeText();
        // The count is taken once, as the loop starts, and stands right before the items it
        // counts.
        for (quint32 n = in.Take<quint32>(); n > 0; --n) {
            QString name = in.TakeText();
            entry.properties.push_back({std::move(name), in.TakeValue()});
        }
        for (quint32 n = in.Take<quint32>(); n > 0; --n) {
            QString name = in.TakeText();
            entry.events.push_back({std::move(name), in.TakeText()});
        }
        for (quint32 n = in.Take<quint32>(); n > 0; --n) {
            QString property = in.TakeText();
            entry.references.push_back({std::move(property), in.TakeText()});
        }
    }
    // Bytes left over mean that the counts do not match the contents, which is damage just as a
    // shortfall is.
    if (!in.AtEnd())
        Unpacker::Damaged();
    return entries;
}

std::vector<DescriptionEntry> ReadPackedDescription(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives std::runtime_error, while bad contents give the
    // std::invalid_argument of DescriptionFault, so a caller can tell them apart.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QString("Cannot read the board description %1: %2").arg(path, file.errorString()).toStdString());
    return UnpackDescription(file.readAll());
}
