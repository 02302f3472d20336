#include "ports/IoportsFile.h"

#include "jumpers/MessageText.h"
#include "ports/IoportsListing.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

const QString kCommonOnly = QStringLiteral("; only the ports machines commonly use are checked");

} // namespace

MachinePortClaims ReadIoportsFile(const CardFacts& card, const QString& path)
{
    MachinePortClaims claims;
    const QString named = Quoted(path);
    // The kernel's listing is the machine the program runs on; any other file, the one given.
    const bool thisMachine = path == QLatin1String(kKernelIoports);
    claims.source = thisMachine ? QStringLiteral("this machine's %1").arg(path) : named;
    if (!thisMachine)
        claims.otherMachine = QFileInfo(path).fileName();
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(kIoportsSizeLimit + 1);
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        claims.unreadable = AfterColon(file.errorString());
        claims.unused = QStringLiteral("cannot read %1: %2").arg(named, claims.unreadable);
        claims.notice = claims.unused + kCommonOnly;
        return claims;
    }
    if (bytes.size() > kIoportsSizeLimit) {
        claims.refusal = QStringLiteral("%1 is larger than 1 MiB, so it is no list of I/O ports").arg(named);
        return claims;
    }
    const std::optional<QString> text = IoportsText(bytes);
    if (!text) {
        claims.refusal = QStringLiteral("%1 is not a text file, so it is no list of I/O ports").arg(named);
        return claims;
    }

    const IoportsListing listing = ReadIoportsListing(card, *text, claims.source);
    claims.claimed = listing.claimed;
    for (const QString& warning : listing.ignoredLines)
        claims.warnings.append(named + QStringLiteral(": ") + warning);
    if (listing.addressesHidden)
        claims.unused = QStringLiteral("%1 gives every range as 0000-0000, as the kernel does for users other than root").arg(named);
    else if (listing.empty)
        claims.unused = QStringLiteral("%1 lists no port ranges").arg(named);
    if (!claims.unused.isEmpty())
        claims.notice = claims.unused + kCommonOnly;
    return claims;
}
