#include "app/WindowLoader.h"

#include "app/WindowModule.h"
#include "cli/CommandLineOptions.h"
#include "jumpers/CardFacts.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// Loaded before any application object exists, which is what would otherwise give the
// program's folder; read with the C library alone, as std::filesystem would bring in pages of
// the C++ library that nothing else of the window reads. Lazily bound: the window calls only
// part of what the module can.
void* WindowModule()
{
    char program[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program);
    if (length <= 0 || length == ssize_t(sizeof program))
        return nullptr;
    const std::string_view path(program, std::size_t(length));
    const std::string module = std::string(path.substr(0, path.rfind('/') + 1)) + QX_WINDOW_MODULE;
    return dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
}

} // namespace

void* WindowFunction(const char* name)
{
    static void* const module = WindowModule();
    if (void* function = module ? dlsym(module, name) : nullptr)
        return function;
    const char* reason = dlerror();
    std::fprintf(stderr, "%s: the program's window is missing (%s); install the program again\n", qPrintable(TheCard().program),
                 reason ? reason : "/proc/self/exe cannot be read");
    std::exit(1);
}

int RunWindow(int& argc, char** argv)
{
    return reinterpret_cast<RunWindowFunction>(WindowFunction(kRunWindowFunction))(argc, argv);
}
