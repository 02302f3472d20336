#pragma once

// The window module's function of this name (WindowModule.h). The module is loaded on first
// use from where the installation puts it relative to the program, never looked up by name; a
// program without it cannot show a window, and ends saying so.
void* WindowFunction(const char* name);

// Shows the main window until it is closed, and gives the program's exit status.
int RunWindow(int& argc, char** argv);
