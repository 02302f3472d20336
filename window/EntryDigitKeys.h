#pragma once

class TComboBox;

// Typing a digit in a one-of row's list, open or closed, chooses the entry of that number as a
// click on it would: the list's change event follows. Item 0 is the entry numbered first. A
// list is searched by the start of its items, and every item of a row starts alike ("A/D
// Channel", "IRQ"), so without this a digit finds nothing.
void ChooseEntryByDigit(TComboBox& list, int first);
