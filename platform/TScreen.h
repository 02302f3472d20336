#pragma once

// The primary display, on which the kit keeps its windows.
struct TScreen {
    static int Width();
    static int Height();
};
