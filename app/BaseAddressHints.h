#pragma once

#include <QString>

class QWidget;
class TEdit;
class TLabel;

// The words around the base-address box, for a person who cannot tell from the pictures:
// - the box's tool tip says why its text is not an address, or else which commonly used or
//   claimed ports the card's ports would overlap, the nearest free addresses, and why the
//   machine's own ports could not be checked, if they could not;
// - the "Actual:" note explains why the card takes another address than the one typed;
// - the overlap line says in short what its tool tip, the box's, says in full.
// Each tool tip is also the control's accessible description. An invalid text changes only
// the box's: the note and the overlap line go on describing the last address, as the jumpers do.
void ShowBaseAddressHints(TEdit& box, TLabel& actualNote, TLabel& overlapLine);

// Sets a control's tool tip and accessible description to the same text.
void SetHint(QWidget& widget, const QString& text);
