#include "CommandLine.h"

#include "AddressProblem.h"
#include "BaseAddressView.h"
#include "CardFacts.h"
#include "FreeAddresses.h"
#include "IoportsFile.h"
#include "JumperAnswers.h"
#include "JumperLogic.h"
#include "MachinePorts.h"
#include "MessageText.h"
#include "OptionSuggestion.h"
#include "SheetCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

constexpr int kBadInput = 2;

// Thrown for bad input; its message names what was wrong and what is accepted.
struct UsageError {
    QString message;
};

const QString kProgram = QStringLiteral("qx7700-setup");
const QString kExitStatuses =
    QStringLiteral("\nExit status: 0 when answered, 2 for bad input or a sheet not written (said on standard error).\n");

// The channels the card can be set to: "0 to 7".
QString ChannelNumbers()
{
    return QStringLiteral("0 to %1").arg(kChannelJumperCount - 1);
}

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Shows the version.")};
    QCommandLineOption address{
        QStringLiteral("address"),
        QStringLiteral("Shows which of the jumpers %1 to fit for the base address <hex>, such as 2A8 or 0x2A8, "
                       "and the address the card takes instead when it cannot take that one; warns when its ports "
                       "are commonly in use or claimed in this machine's /proc/ioports or the --ioports listing.")
            .arg(JumperNames(kBaseJumpers)),
        QStringLiteral("hex")};
    QCommandLineOption jumpers{
        QStringLiteral("jumpers"),
        QStringLiteral("Shows the base address that the fitted jumpers <list> give: names from %1 in any letter "
                       "case, separated by commas, such as A3,A5,A9; an empty list means none is fitted.")
            .arg(JumperNames(kBaseJumpers)),
        QStringLiteral("list")};
    QCommandLineOption channel{
        QStringLiteral("channel"),
        QStringLiteral("Shows which of the jumpers %1 to fit for the A/D channel <number>, %2.")
            .arg(JumperNames(kChannelJumpers), ChannelNumbers()),
        QStringLiteral("number")};
    QCommandLineOption freeAddresses{QStringLiteral("free"),
                                     QStringLiteral("Lists the base addresses the card can take whose eight ports "
                                                    "overlap no port commonly in use and none claimed in this "
                                                    "machine's /proc/ioports or the --ioports listing.")};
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
                       "whole or not at all, so an older file stays as it was when the sheet cannot be written; "
                       "- for <file> is standard output, for a pipe into lp."),
        QStringLiteral("file")};

    // The questions, in the order their answers are given.
    std::array<const QCommandLineOption*, 4> Questions() const { return {&address, &jumpers, &channel, &freeAddresses}; }
    std::array<const QCommandLineOption*, 9> All() const
    {
        return {&address, &jumpers, &channel, &freeAddresses, &ioports, &json, &sheet, &help, &version};
    }
};

// "a", "a and b", "a, b and c"
QString Listed(QStringList items)
{
    const QString last = items.takeLast();
    return items.isEmpty() ? last : items.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// "--address HEX", "--free"
QString Form(const QCommandLineOption& option)
{
    const QString name = QStringLiteral("--") + option.names().last();
    return option.valueName().isEmpty() ? name : name + u' ' + option.valueName().toUpper();
}

// "the options are --address HEX, ..., --help and --version"
QString AcceptedOptions(const Options& options)
{
    QStringList forms;
    for (const QCommandLineOption* option : options.All())
        forms.append(Form(*option));
    return QStringLiteral("the options are ") + Listed(forms);
}

// Beyond the prefix, the decision and its words are the window's own.
DecodedBaseAddress ParseAddress(const QString& text)
{
    if (const std::optional<DecodedBaseAddress> decoded = DecodeBaseAddress(WithoutHexPrefix(text)))
        return *decoded;
    throw UsageError{QStringLiteral("--address ") + AddressProblem(text, HexPrefix::Accepted)};
}

// "A3".."A9" in any letter case gives 0..6, the jumper's place in its row.
std::optional<int> BaseJumperIndex(const QString& name)
{
    for (int index = 0; index < kBaseJumpers.count; ++index) {
        if (name.compare(JumperName(kBaseJumpers, index), Qt::CaseInsensitive) == 0)
            return index;
    }
    return std::nullopt;
}

// A jumper named twice is still just fitted.
BaseJumperStates ParseFittedJumpers(const QString& list)
{
    BaseJumperStates closed{};
    if (list.trimmed().isEmpty())
        return closed;
    for (const QString& item : list.split(u',')) {
        const QString name = item.trimmed();
        const std::optional<int> index = BaseJumperIndex(name);
        if (!index) {
            throw UsageError{QStringLiteral("--jumpers %1 holds %2, which is not a base-address jumper; name the "
                                            "fitted ones from %3, separated by commas, such as A3,A5,A9")
                                 .arg(Quoted(list), Quoted(name), JumperNames(kBaseJumpers))};
        }
        closed[std::size_t(*index)] = true;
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
        QStringLiteral("--channel %1 is %2; give an A/D channel number from %3").arg(Quoted(text), fault, ChannelNumbers())};
}

// An option that takes a value, given twice, would leave one of its values unused.
void RefuseRepeatedOptions(const QCommandLineParser& parser, const Options& options)
{
    for (const QCommandLineOption* option : options.All()) {
        if (!option->valueName().isEmpty() && parser.values(*option).size() > 1)
            throw UsageError{QStringLiteral("--%1 is given more than once; give it once").arg(option->names().last())};
    }
}

// The questions asked, in the order of Options::Questions, and nothing the options do not name.
std::vector<const QCommandLineOption*> AskedQuestions(const QCommandLineParser& parser, const Options& options)
{
    const QStringList arguments = parser.positionalArguments();
    if (!arguments.isEmpty()) {
        throw UsageError{QStringLiteral("%1 follows no option; give each value after its option: %2")
                             .arg(Quoted(arguments.first()), AcceptedOptions(options))};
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

// What the machine claims, from --ioports or /proc/ioports; its warnings and why it could not be
// used go to standard error, once. A file that is no listing is bad input.
MachinePortClaims MachineClaims(const QCommandLineParser& parser, const Options& options)
{
    const QString path = parser.isSet(options.ioports) ? parser.value(options.ioports)
                                                       : QString::fromLatin1(kKernelIoports);
    const MachinePortClaims machine = ReadIoportsFile(path);
    if (!machine.refusal.isEmpty()) {
        throw UsageError{(parser.isSet(options.ioports) ? QStringLiteral("--ioports ") : QString()) + machine.refusal +
                         QStringLiteral("; give a copy of /proc/ioports of the card's machine, made as root")};
    }
    QTextStream error(stderr);
    for (const QString& line : machine.warnings + QStringList{machine.notice}) {
        if (!line.isEmpty())
            error << kProgram << QStringLiteral(": ") << line << u'\n';
    }
    return machine;
}

// A question whose input has been checked; answering it may take the machine's port claims.
struct Question {
    QString name;
    bool needsPorts;
    std::function<JumperAnswer(const MachinePortClaims& machine)> answer;
};

Question CheckedQuestion(const QCommandLineOption& option, const QCommandLineParser& parser, const Options& options)
{
    const QString name = option.names().first();
    const QString value = parser.value(option);
    if (&option == &options.address) {
        return {name, true,
                [decoded = ParseAddress(value)](const auto& machine) { return AddressAnswer(ViewDecodedAddress(decoded, machine)); }};
    }
    if (&option == &options.jumpers) {
        // As in the window, the fitted jumpers give the box's text, whose change decodes it.
        return {name, true, [text = EncodeBaseAddress(ParseFittedJumpers(value))](const auto& machine) {
                    return JumpersAnswer(ViewBaseAddress(text, machine));
                }};
    }
    if (&option == &options.channel)
        return {name, false, [channel = ParseChannel(value)](const auto&) { return ChannelAnswer(channel); }};
    return {name, true, [](const auto& machine) { return FreeAnswer(FreeBaseAddresses(KnownPortRanges(machine.claimed))); }};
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
    const MachinePortClaims machine = needsPorts ? MachineClaims(parser, options) : MachinePortClaims{};

    QStringList texts;
    QJsonObject json;
    for (const Question& question : questions) {
        const JumperAnswer answer = question.answer(machine);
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
        if (parser.isSet(*other)) {
            throw UsageError{QStringLiteral("--sheet takes only --address, --channel and --ioports; ask for --%1 "
                                            "apart, without --sheet")
                                 .arg(other->names().last())};
        }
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
    if (const QString fault = WriteSheetCommand(file, address, channel); !fault.isEmpty()) {
        throw UsageError{QStringLiteral("--sheet %1 is not written: %2; give a file in a folder that exists, can be "
                                        "written and has room")
                             .arg(Quoted(file), fault)};
    }
    return {};
}

// Qt's help, named as the program is installed rather than by the path it was started from.
QString Help(const QCommandLineParser& parser)
{
    QString help = parser.helpText();
    const QString usage = QStringLiteral("Usage: ") + QCoreApplication::arguments().constFirst();
    if (help.startsWith(usage))
        help.replace(0, usage.size(), QStringLiteral("Usage: ") + kProgram);
    return help + kExitStatuses;
}

QString Output(const QCommandLineParser& parser, const Options& options)
{
    if (parser.isSet(options.help))
        return Help(parser);
    if (parser.isSet(options.version))
        return kProgram + u' ' + QCoreApplication::applicationVersion() + u'\n';
    RefuseRepeatedOptions(parser, options);
    if (parser.isSet(options.sheet))
        return Sheet(parser, options);
    return Answers(parser, options);
}

// "--address=2A8" and "-h" name "address" and "h".
QString OptionName(const QString& argument)
{
    qsizetype dashes = 0;
    while (dashes < argument.size() && argument[dashes] == u'-')
        ++dashes;
    return argument.sliced(dashes).section(u'=', 0, 0);
}

const QCommandLineOption* OptionNamed(const QString& name, const Options& options)
{
    for (const QCommandLineOption* option : options.All()) {
        if (option->names().contains(name))
            return option;
    }
    return nullptr;
}

// The argument in which the parser met the option name, as it was typed: "--ADDRESS", "--chanel=5".
QString AsTyped(const QString& name, const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (argument.startsWith(u'-') && OptionName(argument) == name)
            return argument;
    }
    return QStringLiteral("--") + name;
}

// Each mistyped option with the option it most likely meant, or when one has none, every option.
QString UnknownOptionsFault(const QStringList& unknown, const QStringList& arguments, const Options& options)
{
    QStringList known;
    for (const QCommandLineOption* option : options.All())
        known.append(option->names().last());
    QStringList typed;
    QStringList meant;
    for (const QString& name : unknown) {
        typed.append(AsTyped(name, arguments));
        if (const std::optional<QString> suggestion = SuggestedOption(name, known))
            meant.append(QStringLiteral("--") + *suggestion);
    }
    const QString fault = Listed(typed) + (typed.size() == 1 ? QStringLiteral(" is not an option") : QStringLiteral(" are not options"));
    if (meant.size() == typed.size())
        return fault + QStringLiteral("; did you mean ") + Listed(meant) + u'?';
    return fault + QStringLiteral("; ") + AcceptedOptions(options);
}

// Qt's parser fails for unknown options, for a value given to an option that takes none, and for
// an option left without its value at the end; each is said here in the program's own words.
QString ParseFault(const QCommandLineParser& parser, const Options& options, const QStringList& arguments)
{
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
        return UnknownOptionsFault(unknown, arguments, options);
    for (const QString& argument : arguments) {
        const QCommandLineOption* option = OptionNamed(OptionName(argument), options);
        if (argument.startsWith(u'-') && option && option->valueName().isEmpty() && argument.contains(u'='))
            return QStringLiteral("%1 takes no value; give %2 alone").arg(argument, Form(*option));
    }
    const QString& last = arguments.last();
    if (const QCommandLineOption* option = OptionNamed(OptionName(last), options))
        return QStringLiteral("%1 needs a value; give it as %2").arg(last, Form(*option));
    return parser.errorText();
}

} // namespace

int RunCommandLine(int argc, char* argv[], const QStringList& arguments)
{
    // The core application only: a question on the command line must not need a display.
    const std::unique_ptr<QCoreApplication> application = CommandLineApplication(argc, argv);
    QCoreApplication::setApplicationName(kProgram);
    QCoreApplication::setApplicationVersion(QStringLiteral(QX_VERSION));

    const Options options;
    QCommandLineParser parser;
    // "-platform=x" is then one unknown option, not fifteen unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Shows how to set the jumpers of the %1 card. Without options it opens its window; with "
                       "--address, --jumpers, --channel or --free, alone or together, it answers here, without a "
                       "window or a display.")
            .arg(QLatin1String(kCardName)));
    for (const QCommandLineOption* option : options.All())
        parser.addOption(*option);

    try {
        if (!parser.parse(QStringList{QCoreApplication::arguments().constFirst()} + arguments))
            throw UsageError{ParseFault(parser, options, arguments)};
        QTextStream(stdout) << Output(parser, options);
        return 0;
    } catch (const UsageError& error) {
        QTextStream(stderr) << kProgram << QStringLiteral(": ") << error.message << u'\n';
        return kBadInput;
    }
}
