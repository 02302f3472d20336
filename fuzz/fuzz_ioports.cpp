#include "fuzz/FuzzCheck.h"
#include "ports/FreeAddresses.h"
#include "ports/IoportsListing.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// Any bytes as a copy of /proc/ioports. What is kept must be a range the card could meet, named;
// what is ignored is named by a line that exists; and no range of the machine frees an address.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QString> text = IoportsText(bytes);
    if (!text) {
        FUZZ_REQUIRE(bytes.contains('\0') || QString::fromUtf8(bytes).toUtf8() != bytes);
        return 0;
    }
    const QString claimedIn = QStringLiteral("the input");
    const CardFacts& card = TheCard();
    const IoportsListing listing = ReadIoportsListing(card, *text, claimedIn);

    for (const PortRange& range : listing.claimed) {
        FUZZ_REQUIRE(range.claimedIn == claimedIn);
        FUZZ_REQUIRE(range.first <= range.last && range.first <= card.HighestPort());
        FUZZ_REQUIRE(!range.name.trimmed().isEmpty() && !range.name.contains(u'\n'));
        FUZZ_REQUIRE(!range.name.startsWith(QStringLiteral("PCI Bus ")));
    }
    FUZZ_REQUIRE(!(listing.addressesHidden || listing.empty) || listing.claimed.empty());
    FUZZ_REQUIRE(!(listing.addressesHidden && listing.empty));

    const qsizetype lines = text->count(u'\n') + 1;
    FUZZ_REQUIRE(listing.ignoredLines.size() <= lines);

    // A final newline ends the last line; it is no line of its own.
    const IoportsListing ended = ReadIoportsListing(card, *text + u'\n', claimedIn);
    FUZZ_REQUIRE(ended.claimed.size() == listing.claimed.size() && ended.ignoredLines == listing.ignoredLines);

    const std::vector<quint32> commonFree = FreeBaseAddresses(card, CommonPortRanges());
    for (quint32 base : FreeBaseAddresses(card, KnownPortRanges(listing.claimed)))
        FUZZ_REQUIRE(std::find(commonFree.begin(), commonFree.end(), base) != commonFree.end());
    return 0;
}
