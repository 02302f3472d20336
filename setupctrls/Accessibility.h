#pragma once

// Lets Qt's accessibility, and through it screen readers, follow the kit's painted controls:
// jumper pictures and highlight rings. The program calls it once at start, before any window
// is shown; calling it again does no harm.
void InstallAccessibility();
