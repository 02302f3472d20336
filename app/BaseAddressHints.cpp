#include "BaseAddressHints.h"

#include "AddressProblem.h"
#include "JumperLogic.h"
#include "MachinePorts.h"
#include "PortOverlapHint.h"
#include "TEdit.h"
#include "TLabel.h"

namespace {

// The first address beyond the decoded bits: from here on an address wraps around to the start.
constexpr quint32 kFirstWrappedAddress = 1u << (kLowestBaseAddressBit + kBaseJumperCount);

// typed has been decoded; the note is shown only when its address is not the one typed.
QString ActualNoteExplanation(const QString& typed, quint32 address)
{
    const quint32 value = typed.toUInt(nullptr, 16);
    const QString decoded = QStringLiteral("The card decodes address bits %1 to %2 only, so it takes multiples of 8 from 0 to %3")
                                .arg(kLowestBaseAddressBit)
                                .arg(kLowestBaseAddressBit + kBaseJumperCount - 1)
                                .arg(Hex(kBaseAddressMask));
    if (value == address)
        return decoded + QStringLiteral("; %1 is one of them.").arg(Hex(address));
    if (value >= kFirstWrappedAddress)
        return decoded + QStringLiteral(", and %1 wraps to %2.").arg(Hex(value), Hex(address));
    return decoded + QStringLiteral(", and %1 is set as %2.").arg(Hex(value), Hex(address));
}

} // namespace

void SetHint(QWidget& widget, const QString& text)
{
    widget.setToolTip(text);
    widget.setAccessibleDescription(text);
}

void ShowBaseAddressHints(TEdit& box, TLabel& actualNote, TLabel& overlapLine)
{
    const QString text = box.Text();
    const std::optional<DecodedBaseAddress> decoded = DecodeBaseAddress(text);
    if (!decoded) {
        SetHint(box, AddressProblem(text, HexPrefix::Refused));
        return;
    }
    const PortOverlapTexts overlap = DescribePortOverlap(decoded->address, ThisMachinesPortClaims());
    SetHint(box, overlap.tip);
    overlapLine.SetCaption(overlap.line);
    SetHint(overlapLine, overlap.tip);
    SetHint(actualNote, decoded->feedback.isEmpty() ? QString() : ActualNoteExplanation(text, decoded->address));
}
