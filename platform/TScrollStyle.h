#pragma once

// Which scroll bars a text box shows: those it has are always there, the others never.
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class QAbstractScrollArea;

void ApplyScrollBars(QAbstractScrollArea* box, TScrollStyle style);
