#include "window/AddressRow.h"

#include "answers/BaseAddressView.h"
#include "jumpers/JumperLogic.h"
#include "platform/TEdit.h"
#include "platform/TLabel.h"
#include "ports/MachinePorts.h"
#include "setupctrls/TTwoJumper.h"
#include "window/ControlHint.h"

// The box's text is decoded once, into the view, which holds all the panel shows of it. A text
// that is no address is shown by the box's colour, its tool tip and the overlap line's words:
// the note and the jumpers keep showing the last address that could be decoded.
void AddressRow::BoxChanged()
{
    const BaseAddressView view = ViewBaseAddress(*card_, parts_.box->Text(), CheckedPortClaims());
    SetHint(*parts_.box, view.boxTip);
    parts_.overlap->SetCaption(view.overlap.caption);
    SetHint(*parts_.overlap, view.overlap.tip);
    if (!view.decoded) {
        parts_.box->SetParentColor(true);
        return;
    }
    parts_.actual->SetCaption(view.actual.caption);
    SetHint(*parts_.actual, view.actual.tip);
    // The file name keeps to one line, shortened in its middle; the free addresses wrap.
    const QString listing = parts_.ports->fontMetrics().elidedText(view.listingLine, Qt::ElideMiddle, parts_.ports->width());
    parts_.ports->SetCaption(QStringList{listing, view.freeLine}.join(u'\n').trimmed());
    SetHint(*parts_.ports, view.portsTip);
    for (std::size_t n = 0; n < parts_.jumpers.size(); ++n)
        parts_.jumpers[n]->SetClosed(view.decoded->closed[n]);
    parts_.box->SetColor(clWindow);
}

// The box's change event then runs BoxChanged, which brings feedback and colour along.
void AddressRow::JumperClicked()
{
    BaseJumperStates closed;
    for (const TTwoJumper* jumper : parts_.jumpers)
        closed.push_back(jumper->Closed());
    parts_.box->SetText(EncodeBaseAddress(*card_, closed));
}
