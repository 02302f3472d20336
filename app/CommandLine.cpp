#include "CommandLine.h"

#include "CommandLineAnswers.h"
#include "CommandLineOptions.h"
#include "SheetCommand.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

constexpr int kBadInput = 2;

} // namespace

int RunCommandLine(int argc, char* argv[], const QStringList& arguments)
{
    // The core application only: a question on the command line must not need a display.
    const std::unique_ptr<QCoreApplication> application = CommandLineApplication(argc, argv);
    QCoreApplication::setApplicationName(kProgram);
    QCoreApplication::setApplicationVersion(QStringLiteral(QX_VERSION));

    const Options options;
    QCommandLineParser parser;
    AddOptions(parser, options);
    try {
        ParseArguments(parser, options, arguments);
        QTextStream(stdout) << CommandLineOutput(parser, options);
        return 0;
    } catch (const UsageError& error) {
        QTextStream(stderr) << kProgram << QStringLiteral(": ") << error.message << u'\n';
        return kBadInput;
    }
}
