#include "WindowLoader.h"

#include "CommandLineOptions.h"
#include "WindowModule.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <dlfcn.h>

namespace {

// Loaded before any application object exists, which is what would otherwise give the
// program's folder. Lazily bound: the window calls only part of what the module can.
void* WindowModule()
{
    std::error_code fault;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", fault);
    if (fault)
        return nullptr;
    return dlopen((program.parent_path() / QX_WINDOW_MODULE).c_str(), RTLD_LAZY | RTLD_LOCAL);
}

} // namespace

void* WindowFunction(const char* name)
{
    static void* const module = WindowModule();
    if (void* function = module ? dlsym(module, name) : nullptr)
        return function;
    const char* reason = dlerror();
    std::fprintf(stderr, "%s: the program's window is missing (%s); install the program again\n", qPrintable(kProgram),
                 reason ? reason : "/proc/self/exe cannot be read");
    std::exit(1);
}

int RunWindow(int& argc, char** argv)
{
    return reinterpret_cast<RunWindowFunction>(WindowFunction(kRunWindowFunction))(argc, argv);
}
