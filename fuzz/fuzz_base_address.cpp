#include "fuzz/FuzzCheck.h"
#include "jumpers/JumperLogic.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool IsAsciiHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

} // namespace

// Any text typed into the base-address box, read as UTF-8 so that the seeds stay readable.
// Whatever it decodes to, the jumpers, the box's text and the note must agree.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const CardFacts& card = TheCard();
    const std::optional<DecodedBaseAddress> decoded = DecodeBaseAddress(card, text);
    if (!decoded)
        return 0;
    FUZZ_REQUIRE(std::all_of(text.begin(), text.end(), IsAsciiHexDigit));
    FUZZ_REQUIRE((decoded->address & ~card.BaseAddressMask()) == 0);
    for (int i = 0; i < card.baseJumpers.count; ++i)
        FUZZ_REQUIRE(decoded->closed[std::size_t(i)] == !(decoded->address & (1u << (card.LowestBaseAddressBit() + i))));

    // What the jumpers say, written back into the box, names the same address.
    const QString written = EncodeBaseAddress(card, decoded->closed);
    FUZZ_REQUIRE(written == QString::number(decoded->address, 16).toUpper());
    FUZZ_REQUIRE(decoded->feedback.isEmpty() || decoded->feedback == QStringLiteral("Actual: ") + written);
    const std::optional<DecodedBaseAddress> again = DecodeBaseAddress(card, written);
    FUZZ_REQUIRE(again && again->address == decoded->address && again->closed == decoded->closed);
    return 0;
}
