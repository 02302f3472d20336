#include "CommandLine.h"

#include "FreeAddresses.h"
#include "IoportsFile.h"
#include "JumperAnswers.h"
#include "JumperLogic.h"
#include "MachinePorts.h"
#include "OptionSuggestion.h"
#include "SheetCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <span>
#include <vector>

namespace {

constexpr int kBadInput = 2;

// Thrown for bad input; its message names what was wrong and what is accepted.
struct UsageError {
    QString message;
};

const QString kAcceptedOptions = QStringLiteral(
    "the options are --address HEX, --jumpers LIST, --channel 0-7, --free, --ioports FILE, --json, --sheet FILE, "
    "--help and --version");
const QString kExitStatuses =
    QStringLiteral("\nExit status: 0 when answered, 2 for bad input (said on standard error).\n");

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Shows the version.")};
    QCommandLineOption address{
        QStringLiteral("address"),
        QStringLiteral("Shows which of the jumpers A3 to A9 to fit for the base address <hex>, such as 2A8 or 0x2A8, "
                       "and the address the card takes instead when it cannot take that one; warns when its ports "
                       "are commonly in use or claimed on this machine."),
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
    QCommandLineOption freeAddresses{QStringLiteral("free"),
                                     QStringLiteral("Lists the base addresses the card can take whose eight ports "
                                                    "overlap no port commonly in use and none claimed on this "
                                                    "machine.")};
    QCommandLineOption ioports{
        QStringLiteral("ioports"),
        QStringLiteral("Reads the ports claimed on the card's machine from <file>, a copy of its /proc/ioports made "
                       "as root, instead of this machine's /proc/ioports."),
        QStringLiteral("file")};
    QCommandLineOption json{QStringLiteral("json"), QStringLiteral("Gives the answer as JSON, for scripts.")};
    QCommandLineOption sheet{
        QStringLiteral("sheet"),
        QStringLiteral("Writes a one-page PDF settings sheet to <file> for --address and --channel, or for the card's "
                       "start values where they are not given, checked against --ioports or this machine's ports; "
                       "- for <file> is standard output, for a pipe into lp."),
        QStringLiteral("file")};

    // The questions, in the order their answers are given.
    std::array<const QCommandLineOption*, 4> Questions() const { return {&address, &jumpers, &channel, &freeAddresses}; }
    std::array<const QCommandLineOption*, 9> All() const
    {
        return {&address, &jumpers, &channel, &freeAddresses, &ioports, &json, &sheet, &help, &version};
    }
};

QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

bool IsHexDigit(QChar c)
{
    return c.unicode() < 128 && std::isxdigit(c.unicode());
}

// Linux users write hexadecimal with 0x; the window's box keeps to bare digits.
QStringView WithoutHexPrefix(QStringView text)
{
    if (text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
        return text.sliced(2);
    return text;
}

// Beyond the prefix, the decision is the window's own; this only names what was wrong with a
// rejected text.
DecodedBaseAddress ParseAddress(const QString& text)
{
    const QStringView digits = WithoutHexPrefix(text);
    if (const std::optional<DecodedBaseAddress> decoded = DecodeBaseAddress(digits))
        return *decoded;
    const char* fault = "is too long";
    if (text.isEmpty())
        fault = "is empty";
    else if (digits.isEmpty())
        fault = "has no digits";
    else if (!std::all_of(digits.begin(), digits.end(), IsHexDigit))
        fault = "is not hexadecimal";
    throw UsageError{QStringLiteral("--address %1 %2; give the base address in hexadecimal: digits 0-9 and A-F, "
                                    "optionally after 0x, no sign, at most 8 digits after any leading zeros, such "
                                    "as 2A8")
                         .arg(Quoted(text), QLatin1String(fault))};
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

// The questions asked, each once, in the order of Options::Questions, and nothing the options do
// not name.
std::vector<const QCommandLineOption*> AskedQuestions(const QCommandLineParser& parser, const Options& options)
{
    const QStringList arguments = parser.positionalArguments();
    if (!arguments.isEmpty())
        throw UsageError{QStringLiteral("unexpected argument %1; %2").arg(Quoted(arguments.first()), kAcceptedOptions)};
    for (const QCommandLineOption* option : {&options.address, &options.jumpers, &options.channel, &options.ioports}) {
        if (parser.values(*option).size() > 1)
            throw UsageError{QStringLiteral("--%1 is given more than once; give it once").arg(option->names().first())};
    }
    std::vector<const QCommandLineOption*> asked;
    for (const QCommandLineOption* question : options.Questions()) {
        if (parser.isSet(*question))
            asked.push_back(question);
    }
    if (asked.empty()) {
        throw UsageError{
            QStringLiteral("nothing to answer; give one or more of --address, --jumpers, --channel and --free")};
    }
    return asked;
}

// The common table and what the machine claims, from --ioports or /proc/ioports; its warnings
// and why it could not be used go to standard error, once. A file that is no listing is bad input.
std::vector<PortRange> KnownPorts(const QCommandLineParser& parser, const Options& options)
{
    const QString path = parser.isSet(options.ioports) ? parser.value(options.ioports)
                                                       : QString::fromLatin1(kKernelIoports);
    const MachinePortClaims machine = ReadIoportsFile(path);
    if (!machine.refusal.isEmpty())
        throw UsageError{machine.refusal};
    QTextStream error(stderr);
    for (const QString& line : machine.warnings + QStringList{machine.notice}) {
        if (!line.isEmpty())
            error << QCoreApplication::applicationName() << QStringLiteral(": ") << line << u'\n';
    }
    return KnownPortRanges(machine.claimed);
}

// A question whose input has been checked; answering it may take the known ports.
struct Question {
    QString name;
    bool needsPorts;
    std::function<JumperAnswer(std::span<const PortRange> known)> answer;
};

Question CheckedQuestion(const QCommandLineOption& option, const QCommandLineParser& parser, const Options& options)
{
    const QString name = option.names().first();
    const QString value = parser.value(option);
    if (&option == &options.address)
        return {name, true, [decoded = ParseAddress(value)](auto known) { return AddressAnswer(decoded, known); }};
    if (&option == &options.jumpers) {
        // As in the window, the fitted jumpers give the box's text, whose change decodes it.
        const DecodedBaseAddress decoded = DecodeBaseAddress(EncodeBaseAddress(ParseFittedJumpers(value))).value();
        return {name, true, [decoded](auto known) { return JumpersAnswer(decoded, known); }};
    }
    if (&option == &options.channel)
        return {name, false, [channel = ParseChannel(value)](auto) { return ChannelAnswer(channel); }};
    return {name, true, [](auto known) { return FreeAnswer(FreeBaseAddresses(known)); }};
}

// Each answer in turn, a blank line between them; as JSON, one question's object, or for several
// one object holding each answer under its question's name. All input is checked before any
// file is read.
QString Answers(const QCommandLineParser& parser, const Options& options)
{
    std::vector<Question> questions;
    for (const QCommandLineOption* option : AskedQuestions(parser, options))
        questions.push_back(CheckedQuestion(*option, parser, options));
    const bool needsPorts =
        std::any_of(questions.begin(), questions.end(), [](const Question& question) { return question.needsPorts; });
    const std::vector<PortRange> known = needsPorts ? KnownPorts(parser, options) : std::vector<PortRange>{};

    QStringList texts;
    QJsonObject json;
    for (const Question& question : questions) {
        const JumperAnswer answer = question.answer(known);
        texts.append(answer.text);
        if (questions.size() == 1)
            json = answer.json;
        else
            json.insert(question.name, answer.json);
    }
    if (parser.isSet(options.json))
        return QString::fromUtf8(QJsonDocument(json).toJson());
    return texts.join(u'\n');
}

QString Sheet(const QCommandLineParser& parser, const Options& options)
{
    for (const QCommandLineOption* other : {&options.jumpers, &options.freeAddresses, &options.json}) {
        if (parser.isSet(*other))
            throw UsageError{QStringLiteral("--sheet takes only --address, --channel and --ioports")};
    }
    if (parser.isSet(options.ioports))
        ReadMachinePortClaimsFrom(parser.value(options.ioports));
    // The sheet shows the address as the window's box would hold it, without the prefix.
    QString address;
    if (parser.isSet(options.address)) {
        ParseAddress(parser.value(options.address));
        address = WithoutHexPrefix(parser.value(options.address)).toString();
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
    return Answers(parser, options);
}

// Qt's own message, or for one mistyped long option the option it most likely meant.
QString ParseFault(const QCommandLineParser& parser, const Options& options)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1) {
        QStringList known;
        for (const QCommandLineOption* option : options.All())
            known.append(option->names().last());
        if (const std::optional<QString> meant = SuggestedOption(unknown.first(), known))
            return QStringLiteral("unknown option --%1; did you mean --%2?").arg(unknown.first(), *meant);
    }
    QString fault = parser.errorText();
    if (fault.endsWith(u'.'))
        fault.chop(1);
    return fault + QStringLiteral("; ") + kAcceptedOptions;
}

} // namespace

int RunCommandLine(int argc, char* argv[], const QStringList& arguments)
{
    // The core application only: a question on the command line must not need a display.
    const std::unique_ptr<QCoreApplication> application = CommandLineApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qx7700-setup"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QX_VERSION));

    const Options options;
    QCommandLineParser parser;
    // "-platform=x" is then one unknown option, not fifteen unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Shows how to set the jumpers of the QX-7700 card. Without options it opens its window; with "
                       "--address, --jumpers, --channel or --free, alone or together, it answers here, without a "
                       "window or a display."));
    for (const QCommandLineOption* option : options.All())
        parser.addOption(*option);

    try {
        if (!parser.parse(QStringList{QCoreApplication::arguments().constFirst()} + arguments))
            throw UsageError{ParseFault(parser, options)};
        QTextStream(stdout) << Output(parser, options);
        return 0;
    } catch (const UsageError& error) {
        QTextStream(stderr) << QCoreApplication::applicationName() << QStringLiteral(": ") << error.message << u'\n';
        return kBadInput;
    }
}
