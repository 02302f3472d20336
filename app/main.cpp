#include "app/WindowLoader.h"
#include "cli/CommandLine.h"
#include "cli/PlatformChoice.h"
#include "cli/QtOptions.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    // Qt's own options start the window like no options at all; any other means the command line.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const SplitArguments split = SplitQtOptions(arguments);
    if (!split.own.isEmpty())
        return RunCommandLine(argc, argv, split.own);

    const PlatformChoice choice = ChoosePlatform(TheCard(), QProcessEnvironment::systemEnvironment(), split.qt, ThisMachinesDisplays());
    if (!choice.notice.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(choice.notice));
    if (!choice.hasDisplay)
        return 1;
    if (!choice.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", choice.platform.toLocal8Bit());

    return RunWindow(argc, argv);
}
