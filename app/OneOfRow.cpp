#include "app/OneOfRow.h"

#include "app/CardFacts.h"
#include "platform/TComboBox.h"
#include "platform/TLabel.h"
#include "setupctrls/TTwoJumper.h"

#include <algorithm>

void OneOfRow::ListChanged()
{
    const int item = parts_.list->ItemIndex();
    for (std::size_t k = 0; k < parts_.jumpers.size(); ++k)
        parts_.jumpers[k]->SetClosed(int(k) == item);
    QString reservation = EntryReservation(*facts_, item < 0 ? -1 : facts_->jumpers.firstNumber + item);
    if (!reservation.isEmpty())
        reservation = reservation.front().toUpper() + reservation.sliced(1) + u'.';
    parts_.reserved->SetCaption(reservation);
}

// Setting the index raises no change event, so the jumpers are set here. The clicked jumper
// ends closed even when the click had just opened it.
void OneOfRow::JumperClicked(const TComponent& jumper)
{
    parts_.list->SetItemIndex(int(jumper.Tag()));
    ListChanged();
}

// The list takes the item that the jumpers show, so the two never disagree; with no single
// closed jumper there is nothing to show and the list stays as it is.
void OneOfRow::Entered()
{
    int closedItem = -1;
    for (std::size_t k = 0; k < parts_.jumpers.size(); ++k) {
        if (!parts_.jumpers[k]->Closed())
            continue;
        if (closedItem != -1)
            return;
        closedItem = int(k);
    }
    if (closedItem != -1)
        parts_.list->SetItemIndex(closedItem);
}

QString EntryReservation(const OneOfFacts& row, int number)
{
    for (const ReservedEntry& reserved : row.reserved) {
        if (reserved.number == number)
            return QStringLiteral("%1 %2 is reserved for %3").arg(row.option).arg(number).arg(reserved.use);
    }
    return {};
}

int FittedEntry(const OneOfFacts& row, const std::vector<bool>& closed)
{
    if (std::count(closed.begin(), closed.end(), true) != 1)
        return -1;
    return row.jumpers.firstNumber + int(std::find(closed.begin(), closed.end(), true) - closed.begin());
}
