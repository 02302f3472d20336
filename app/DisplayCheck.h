#pragma once

// Whether the window has a display to open on. Qt itself would abort without one.
bool DisplayAvailable();

// Says on standard error how to get a display, or answers without one; returns the exit status.
int ExplainMissingDisplay();
