#include "description/DescriptionFile.h"
#include "description/DescriptionReader.h"
#include "description/PackedDescription.h"
#include "fuzz/FuzzCheck.h"
#include "platform/TApplication.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TMainMenu.h"
#include "platform/TMenuItem.h"
#include "setupctrls/SetupCtrls.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace {

bool IsFault(const char* what)
{
    return QString::fromUtf8(what).startsWith(QStringLiteral("Board description: "));
}

bool IsBrokenJson(const QByteArray& input)
{
    QJsonParseError error;
    QJsonDocument::fromJson(input, &error);
    return error.error != QJsonParseError::NoError;
}

bool NamesALineOf(const char* what, const QByteArray& input)
{
    static const QRegularExpression line(QStringLiteral("^Board description: line (\\d+): "));
    const QRegularExpressionMatch match = line.match(QString::fromUtf8(what));
    return match.hasMatch() && match.captured(1).toLongLong() >= 1 && match.captured(1).toLongLong() <= input.count('\n') + 1;
}

// A fuzzer reads no file that its input names.
void LeaveOutPictures(std::vector<DescriptionEntry>& entries)
{
    for (DescriptionEntry& entry : entries)
        std::erase_if(entry.properties, [](const DescriptionEntry::Property& property) { return property.name == u"Picture"; });
}

} // namespace

// Fontconfig, which the controls' fonts reach, keeps allocations of its own to the end of the
// process, when the leak check runs.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: from the exit handlers, after Qt's own, its destruction would crash.
    static const TApplication* const application = new TApplication(*argc, *argv);
    return application ? 0 : 1;
}

// Any bytes as a description's file: it is read into a window, or is a fault that names its
// place, a line of the input where the JSON itself is broken. Read, it packs and unpacks to the
// same entries, every entry has its component, no longer loading, and the window owns one for
// each other entry and nothing else. The same bytes as a packed description are entries or a
// fault, never more.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        UnpackDescription(input);
    } catch (const std::invalid_argument& fault) {
        FUZZ_REQUIRE(IsFault(fault.what()));
    }
    std::vector<DescriptionEntry> entries;
    try {
        entries = ParseDescription(input);
    } catch (const std::invalid_argument& fault) {
        FUZZ_REQUIRE(IsFault(fault.what()));
        FUZZ_REQUIRE(!IsBrokenJson(input) || NamesALineOf(fault.what(), input));
        return 0;
    }
    FUZZ_REQUIRE(UnpackDescription(PackDescription(entries)) == entries);
    LeaveOutPictures(entries);

    TForm root(nullptr);
    root.SetName(QStringLiteral("Root"));
    try {
        DescriptionReader(root, IdleHandlers(entries)).Read(entries);
    } catch (const std::invalid_argument& fault) {
        FUZZ_REQUIRE(IsFault(fault.what()));
        return 0;
    }
    FUZZ_REQUIRE(!root.IsLoading());
    int others = 0;
    for (const DescriptionEntry& entry : entries) {
        const bool isRoot = entry.name == root.Name();
        const TComponent* component = isRoot ? &root : root.FindComponent(entry.name);
        FUZZ_REQUIRE(component && !component->IsLoading() && (isRoot || component->Owner() == &root));
        others += isRoot ? 0 : 1;
    }
    FUZZ_REQUIRE(root.ComponentCount() == others);
    return 0;
}
