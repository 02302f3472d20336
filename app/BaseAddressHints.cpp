#include "BaseAddressHints.h"

#include "AddressProblem.h"
#include "JumperLogic.h"
#include "MachinePorts.h"
#include "PortOverlapHint.h"
#include "TEdit.h"
#include "TLabel.h"

namespace {

// typed has been decoded; the note is shown only when its address is not the one typed.
QString ActualNoteExplanation(const QString& typed, quint32 address)
{
    const quint32 value = typed.toUInt(nullptr, 16);
    const QString steps = QStringLiteral("The card decodes addresses in steps of 8, from 0 to %1").arg(Hex(kBaseAddressMask));
    if (value == address)
        return steps + QStringLiteral("; %1 is one of them.").arg(Hex(address));
    return steps + QStringLiteral(", so %1 is set as %2.").arg(Hex(value), Hex(address));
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
        SetHint(box, AddressProblem(text));
        return;
    }
    const PortOverlapTexts overlap = DescribePortOverlap(decoded->address, ThisMachinesPortClaims());
    SetHint(box, overlap.tip);
    overlapLine.SetCaption(overlap.line);
    SetHint(overlapLine, overlap.tip);
    SetHint(actualNote, decoded->feedback.isEmpty() ? QString() : ActualNoteExplanation(text, decoded->address));
}
