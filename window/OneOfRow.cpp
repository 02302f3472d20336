#include "window/OneOfRow.h"

#include "answers/JumperAnswers.h"
#include "jumpers/JumperLogic.h"
#include "platform/TComboBox.h"
#include "platform/TLabel.h"
#include "setupctrls/TTwoJumper.h"

void OneOfRow::ListChanged()
{
    const int number = facts_->NumberOfItem(parts_.list->ItemIndex());
    const OneOfJumperStates closed = OneOfStates(*facts_, number);
    for (std::size_t k = 0; k < parts_.jumpers.size(); ++k)
        parts_.jumpers[k]->SetClosed(closed[k]);
    QString reservation = OneOfReservation(*facts_, number);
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
