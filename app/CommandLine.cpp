#include "CommandLine.h"

#include "AddressProblem.h"
#include "JumperAnswers.h"
#include "JumperLogic.h"
#include "SheetCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QTextStream>

namespace {

constexpr int kBadInput = 2;

// Thrown for bad input; its message names what was wrong and what is accepted.
struct UsageError {
    QString message;
};

const QString kAcceptedOptions =
    QStringLiteral("the options are --address HEX, --jumpers LIST, --channel 0-7, --json, --sheet FILE, --help and --version");
const QString kExitStatuses =
    QStringLiteral("\nExit status: 0 when answered, 2 for bad input (said on standard error).\n");

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Shows the version.")};
    QCommandLineOption address{
        QStringLiteral("address"),
        QStringLiteral("Shows which of the jumpers A3 to A9 to fit for the base address <hex>, such as 2A8, and the "
                       "address the card takes instead when it cannot take that one; warns when its ports are "
                       "commonly in use."),
        QStringLiteral("hex")};
    QCommandLineOption jumpers{
        QStringLiteral("jumpers"),
        QStringLiteral("Shows the base address that the fitted jumpers <list> give: names from A3 to A9 in any letter "
                       "case, separated by commas, such as A3,A5,A9; an empty list means none is fitted."),
        QStringLiteral("list")};
    QCommandLineOption channel{
        QStringLiteral("channel"),
        QStringLiteral("Shows which of the jumpers CH0 to CH7 to fit for the A/D channel <number>, 0 to 7."),
        QStringLiteral("number")};
    QCommandLineOption json{QStringLiteral("json"), QStringLiteral("Gives the answer as JSON, for scripts.")};
    QCommandLineOption sheet{
        QStringLiteral("sheet"),
        QStringLiteral("Writes a one-page PDF settings sheet to <file> for --address and --channel, or for the card's "
                       "start values where they are not given."),
        QStringLiteral("file")};
};

QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

DecodedBaseAddress ParseAddress(const QString& text)
{
    if (const std::optional<DecodedBaseAddress> decoded = DecodeBaseAddress(text))
        return *decoded;
    throw UsageError{QStringLiteral("--address ") + AddressProblem(text)};
}

// "A3".."A9" in any letter case gives 3..9.
std::optional<int> BaseJumperNumber(const QString& name)
{
    if (name.size() != 2 || name[0].toUpper() != u'A')
        return std::nullopt;
    const int number = name[1].unicode() - u'0';
    if (number < kLowestBaseAddressBit || number >= kLowestBaseAddressBit + kBaseJumperCount)
        return std::nullopt;
    return number;
}

// A jumper named twice is still just fitted.
BaseJumperStates ParseFittedJumpers(const QString& list)
{
    BaseJumperStates closed{};
    if (list.trimmed().isEmpty())
        return closed;
    for (const QString& item : list.split(u',')) {
        const QString name = item.trimmed();
        const std::optional<int> number = BaseJumperNumber(name);
        if (!number) {
            throw UsageError{QStringLiteral("--jumpers: %1 is not a base-address jumper; name the fitted ones from A3 "
                                            "to A9, separated by commas, such as A3,A5,A9")
                                 .arg(Quoted(name))};
        }
        closed[std::size_t(*number - kLowestBaseAddressBit)] = true;
    }
    return closed;
}

int ParseChannel(const QString& text)
{
    bool isNumber = false;
    const int channel = text.toInt(&isNumber);
    if (isNumber && channel >= 0 && channel < kChannelJumperCount)
        return channel;
    const QString fault = isNumber ? QStringLiteral("out of range") : QStringLiteral("not a number");
    throw UsageError{
        QStringLiteral("--channel %1 is %2; give an A/D channel number from 0 to 7").arg(Quoted(text), fault)};
}

// Exactly one question, asked once, and nothing the options do not name.
const QCommandLineOption& TheQuestion(const QCommandLineParser& parser, const Options& options)
{
    const QStringList arguments = parser.positionalArguments();
    if (!arguments.isEmpty())
        throw UsageError{QStringLiteral("unexpected argument %1; %2").arg(Quoted(arguments.first()), kAcceptedOptions)};
    std::vector<const QCommandLineOption*> asked;
    for (const QCommandLineOption* option : {&options.address, &options.jumpers, &options.channel}) {
        if (parser.values(*option).size() > 1)
            throw UsageError{QStringLiteral("--%1 is given more than once; give it once").arg(option->names().first())};
        if (parser.isSet(*option))
            asked.push_back(option);
    }
    if (asked.empty())
        throw UsageError{QStringLiteral("nothing to answer; give one of --address, --jumpers and --channel")};
    if (asked.size() > 1)
        throw UsageError{QStringLiteral("one question at a time; give only one of --address, --jumpers and --channel")};
    return *asked.front();
}

JumperAnswer Answer(const QCommandLineParser& parser, const Options& options)
{
    const QCommandLineOption& question = TheQuestion(parser, options);
    const QString value = parser.value(question);
    if (&question == &options.address)
        return AddressAnswer(ParseAddress(value));
    // As in the window, the fitted jumpers give the box's text, whose change decodes it.
    if (&question == &options.jumpers)
        return JumpersAnswer(DecodeBaseAddress(EncodeBaseAddress(ParseFittedJumpers(value))).value());
    return ChannelAnswer(ParseChannel(value));
}

QString Sheet(const QCommandLineParser& parser, const Options& options)
{
    if (parser.isSet(options.jumpers) || parser.isSet(options.json))
        throw UsageError{QStringLiteral("--sheet takes only --address and --channel")};
    QString address;
    if (parser.isSet(options.address)) {
        address = parser.value(options.address);
        ParseAddress(address);
    }
    const int channel = parser.isSet(options.channel) ? ParseChannel(parser.value(options.channel)) : -1;
    const QString file = parser.value(options.sheet);
    if (const QString fault = WriteSheetCommand(file, address, channel); !fault.isEmpty())
        throw UsageError{QStringLiteral("--sheet %1: %2").arg(Quoted(file), fault)};
    return {};
}

QString Output(const QCommandLineParser& parser, const Options& options)
{
    if (parser.isSet(options.help))
        return parser.helpText() + kExitStatuses;
    if (parser.isSet(options.version))
        return QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n';
    if (parser.isSet(options.sheet))
        return Sheet(parser, options);
    const JumperAnswer answer = Answer(parser, options);
    return parser.isSet(options.json) ? QString::fromUtf8(QJsonDocument(answer.json).toJson()) : answer.text;
}

} // namespace

int RunCommandLine(int argc, char* argv[])
{
    // The core application only: a question on the command line must not need a display.
    const std::unique_ptr<QCoreApplication> application = CommandLineApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qx7700-setup"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QX_VERSION));

    const Options options;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows how to set the jumpers of the QX-7700 card. Without options it opens its window; with "
                       "one of --address, --jumpers and --channel it answers here, without a window or a display."));
    parser.addOptions(
        {options.address, options.jumpers, options.channel, options.json, options.sheet, options.help, options.version});

    try {
        if (!parser.parse(QCoreApplication::arguments())) {
            QString fault = parser.errorText();
            if (fault.endsWith(u'.'))
                fault.chop(1);
            throw UsageError{fault + QStringLiteral("; ") + kAcceptedOptions};
        }
        QTextStream(stdout) << Output(parser, options);
        return 0;
    } catch (const UsageError& error) {
        QTextStream(stderr) << QCoreApplication::applicationName() << QStringLiteral(": ") << error.message << u'\n';
        return kBadInput;
    }
}
