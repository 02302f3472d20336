#pragma once

class TComboBox;

// Typing a digit in the channel list, open or closed, chooses that channel as a click on its
// entry would: the list's change event follows. A list is searched by the start of its entries,
// and every entry here starts "A/D Channel", so without this a digit finds nothing.
void ChooseChannelByDigit(TComboBox& list);
