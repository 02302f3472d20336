#include "cli/CommandLineOptions.h"

#include "answers/JumperAnswers.h"
#include "cli/OptionSuggestion.h"
#include "jumpers/AddressProblem.h"
#include "jumpers/CardFacts.h"
#include "jumpers/MessageText.h"

#include <optional>

namespace {

// The channels the card can be set to: "0 to 7".
QString ChannelNumbers()
{
    return QStringLiteral("0 to %1").arg(TheCard().channelJumpers.count - 1);
}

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

// "A3".."A9" in any letter case gives 0..6, the jumper's place in its row.
std::optional<int> BaseJumperIndex(const QString& name)
{
    for (int index = 0; index < TheCard().baseJumpers.count; ++index) {
        if (name.compare(JumperName(TheCard().baseJumpers, index), Qt::CaseInsensitive) == 0)
            return index;
    }
    return std::nullopt;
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
        typed.append(Echoed(AsTyped(name, arguments)));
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
        if (argument.startsWith(u'-') && option && option->valueName().isEmpty() && argument.contains(u'=')) {
            return QStringLiteral("%1 takes no value, and was given %2; give %3 alone")
                .arg(argument.section(u'=', 0, 0), Quoted(argument.section(u'=', 1)), Form(*option));
        }
    }
    const QString& last = arguments.last();
    if (const QCommandLineOption* option = OptionNamed(OptionName(last), options))
        return QStringLiteral("%1 needs a value; give it as %2").arg(Echoed(last), Form(*option));
    return parser.errorText();
}

} // namespace

Options::Options()
    : help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."))
    , version({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Shows the version."))
    , address(QStringLiteral("address"),
              QStringLiteral("Shows which of the jumpers %1 to fit for the base address <hex>, such as %2 or 0x%2, "
                             "and the address the card takes instead when it cannot take that one; warns when its "
                             "ports are commonly in use or claimed in this machine's /proc/ioports or the --ioports "
                             "listing.")
                  .arg(JumperNames(TheCard().baseJumpers), ExampleAddress(TheCard())),
              QStringLiteral("hex"))
    , jumpers(QStringLiteral("jumpers"),
              QStringLiteral("Shows the base address that the fitted jumpers <list> give: names from %1 in any "
                             "letter case, separated by commas, such as %2; an empty list means none is fitted.")
                  .arg(JumperNames(TheCard().baseJumpers), ExampleJumperList(TheCard().baseJumpers)),
              QStringLiteral("list"))
    , channel(QStringLiteral("channel"),
              QStringLiteral("Shows which of the jumpers %1 to fit for the A/D channel <number>, %2.")
                  .arg(JumperNames(TheCard().channelJumpers), ChannelNumbers()),
              QStringLiteral("number"))
    , freeAddresses(QStringLiteral("free"),
                    QStringLiteral("Lists the base addresses the card can take whose %1 ports overlap no port "
                                   "commonly in use and none claimed in this machine's /proc/ioports or the "
                                   "--ioports listing.")
                        .arg(TheCard().PortCount()))
    , ioports(QStringLiteral("ioports"),
              QStringLiteral("Reads the ports claimed on the card's machine from <file>, a copy of its /proc/ioports "
                             "made as root, instead of this machine's /proc/ioports."),
              QStringLiteral("file"))
    , json(QStringLiteral("json"), QStringLiteral("Gives the answer as JSON, for scripts."))
    , sheet(QStringLiteral("sheet"),
            QStringLiteral("Writes a one-page PDF settings sheet to <file> for --address and --channel, or for the "
                           "card's start values where they are not given, checked against --ioports or this "
                           "machine's ports; whole or not at all, so an older file stays as it was when the sheet "
                           "cannot be written; - for <file> is standard output, for a pipe into lp."),
            QStringLiteral("file"))
{
}

void AddOptions(QCommandLineParser& parser, const Options& options)
{
    // "-platform=x" is then one unknown option, not fifteen unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Shows how to set the jumpers of the %1 card. Without options it opens its window; with "
                       "--address, --jumpers, --channel or --free, alone or together, it answers here, without a "
                       "window or a display.")
            .arg(TheCard().name));
    for (const QCommandLineOption* option : options.All())
        parser.addOption(*option);
}

void ParseArguments(QCommandLineParser& parser, const Options& options, const QString& program, const QStringList& arguments)
{
    if (!parser.parse(QStringList{program} + arguments))
        throw UsageError{ParseFault(parser, options, arguments)};
}

void RefuseRepeatedOptions(const QCommandLineParser& parser, const Options& options)
{
    for (const QCommandLineOption* option : options.All()) {
        if (!option->valueName().isEmpty() && parser.values(*option).size() > 1)
            throw UsageError{QStringLiteral("--%1 is given more than once; give it once").arg(option->names().last())};
    }
}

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

// Beyond the prefix, the decision and its words are the window's own.
DecodedBaseAddress ParseAddress(const QString& text)
{
    if (const std::optional<DecodedBaseAddress> decoded = DecodeBaseAddress(WithoutHexPrefix(text)))
        return *decoded;
    throw UsageError{QStringLiteral("--address ") + AddressProblem(text, HexPrefix::Accepted)};
}

// A jumper named twice is a slip, perhaps for a neighbour, and so no answer.
BaseJumperStates ParseFittedJumpers(const QString& list)
{
    BaseJumperStates closed(std::size_t(TheCard().baseJumpers.count));
    if (list.trimmed().isEmpty())
        return closed;
    const QString accepted =
        QStringLiteral("name the fitted ones from %1, separated by commas, such as %2")
            .arg(JumperNames(TheCard().baseJumpers), ExampleJumperList(TheCard().baseJumpers));
    for (const QString& item : list.split(u',')) {
        const QString name = item.trimmed();
        const std::optional<int> index = BaseJumperIndex(name);
        if (!index) {
            throw UsageError{QStringLiteral("--jumpers %1 holds %2, which is not a base-address jumper; %3")
                                 .arg(Quoted(list), Quoted(name), accepted)};
        }
        if (closed[std::size_t(*index)]) {
            throw UsageError{QStringLiteral("--jumpers %1 names %2 twice; %3, each once")
                                 .arg(Quoted(list), Quoted(JumperName(TheCard().baseJumpers, *index)), accepted)};
        }
        closed[std::size_t(*index)] = true;
    }
    return closed;
}

int ParseChannel(const QString& text)
{
    bool isNumber = false;
    const int channel = text.toInt(&isNumber);
    if (isNumber && channel >= 0 && channel < TheCard().channelJumpers.count)
        return channel;
    const QString fault = isNumber ? QStringLiteral("out of range") : QStringLiteral("not a number");
    throw UsageError{
        QStringLiteral("--channel %1 is %2; give an A/D channel number from %3").arg(Quoted(text), fault, ChannelNumbers())};
}
