// The displays are asked through the window module, which links the X client library: only a
// window needs one, and the program's own file binds nothing of X for an answer.
#include "app/WindowLoader.h"
#include "app/WindowModule.h"
#include "cli/DisplayProbe.h"

DisplayProbe ThisMachinesDisplays()
{
    return reinterpret_cast<DisplaysFunction>(WindowFunction(kDisplaysFunction))();
}
