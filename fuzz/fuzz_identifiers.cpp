#include "fuzz/FuzzCheck.h"
#include "setupctrls/Identifiers.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool IsSubsequence(QStringView part, QStringView whole)
{
    auto next = whole.begin();
    for (QChar c : part) {
        next = std::find(next, whole.end(), c);
        if (next == whole.end())
            return false;
        ++next;
    }
    return true;
}

bool HasIdentifierStart(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
    });
}

// A highlight's title becomes its popup's caption and its menu item's name stem.
void CheckTitle(QStringView title)
{
    const QString caption = StripAmpersands(title);
    FUZZ_REQUIRE(!caption.contains(u'&'));
    FUZZ_REQUIRE(caption.size() == title.size() - title.count(u'&'));
    FUZZ_REQUIRE(IsSubsequence(caption, title));

    const QString identifier = MakeIdentifier(title);
    FUZZ_REQUIRE(identifier.isEmpty() || IsValidIdent(identifier));
    FUZZ_REQUIRE(identifier.isEmpty() == !HasIdentifierStart(title));
    FUZZ_REQUIRE(IsSubsequence(identifier, title));
    FUZZ_REQUIRE(MakeIdentifier(identifier) == identifier);
    if (IsValidIdent(title))
        FUZZ_REQUIRE(identifier == title);
}

} // namespace

// Any bytes as a title, read both as UTF-8 (so that the seeds stay readable) and as raw
// UTF-16, which lets unpaired surrogates and every code unit through.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckTitle(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    std::copy_n(data, utf16.size() * 2, reinterpret_cast<std::uint8_t*>(utf16.data()));
    CheckTitle(utf16);
    return 0;
}
