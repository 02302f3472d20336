#include "cli/CommandLine.h"

#include "cli/CommandLineAnswers.h"
#include "cli/CommandLineOptions.h"
#include "cli/SheetCommand.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

constexpr int kBadInput = 2;

int BadInput(const CardFacts& card, const UsageError& error)
{
    QTextStream(stderr) << card.program << QStringLiteral(": ") << error.message << u'\n';
    return kBadInput;
}

} // namespace

int RunCommandLine(int argc, char* argv[], const QStringList& arguments)
{
    // Parsed before the application exists, so that the application is chosen by what the
    // parser found, whatever form each option was given in.
    const CardFacts& card = TheCard();
    const Options options(card);
    QCommandLineParser parser;
    AddOptions(parser, options);
    const QString program = argc > 0 ? QString::fromLocal8Bit(argv[0]) : card.program;
    try {
        ParseArguments(parser, options, program, arguments);
    } catch (const UsageError& error) {
        return BadInput(card, error);
    }
    // Neither application a run from the command line makes needs a display (SheetCommand.h).
    const std::unique_ptr<QCoreApplication> application = CommandLineApplication(argv[0], parser.isSet(options.sheet));
    QCoreApplication::setApplicationName(card.program);
    QCoreApplication::setApplicationVersion(QStringLiteral(QX_VERSION));
    try {
        QTextStream(stdout) << CommandLineOutput(parser, options);
        return 0;
    } catch (const UsageError& error) {
        return BadInput(card, error);
    }
}
