#pragma once

// Every control of the program that has the keyboard's focus shows it by a ring just outside
// its edge, in a colour that stands out from the background around it by at least 3 to 1, in
// a light theme and a dark one; the style's own sign of the focus (a tinted frame, a dotted
// box) is faint in one or the other, and some controls (a memo) show none. A control that
// draws its own sign of the focus says so with the property DrawsOwnFocus.
void ShowKeyboardFocus();
