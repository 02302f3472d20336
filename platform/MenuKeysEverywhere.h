#pragma once

class QMenuBar;

// The bar's menus open on their Alt keys (Alt+F for "&File") from every window of the program,
// not only from the bar's own window and the tool windows Qt counts as its: a key that no
// window took as a shortcut of its own opens the menu on the bar's window.
void AnswerMenuKeysEverywhere(QMenuBar* bar);
