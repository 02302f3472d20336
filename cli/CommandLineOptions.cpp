/*
 * Defines the command line's options for one card, checks what was typed against them and turns
 * the values into checked data. An Options object builds each option from the card's facts;
 * AddOptions hands them to a parser and ParseArguments runs it. Then RefuseRepeatedOptions and
 * AskedQuestions settle what is asked, and ParseAddress, ParseFittedJumpers and ParseOneOfNumber
 * check the values. Bad input leaves these functions as a UsageError whose sentence is assembled
 * by the helpers in the unnamed namespace. Options are recognised by their address inside the one
 * Options object, so that object must outlive every pointer taken from it.
 */
#include "cli/CommandLineOptions.h"

#include "answers/JumperAnswers.h"
#include "cli/OptionSuggestion.h"
#include "jumpers/AddressProblem.h"
#include "jumpers/CardFacts.h"
#include "jumpers/MessageText.h"

#include <optional>

namespace {

// The entries the row can be set to: "0 to 7".
QString RowNumbers(const OneOfFacts& row)
{
    return QStringLiteral("%1 to %2").arg(row.FirstNumber()).arg(row.LastNumber());
}

// The row's title inside a sentence: "A/D channel" as it is, "Interrupt" as "interrupt". A title
// that starts with an abbreviation keeps its capitals.
QString TitleInSentence(const QString& title)
{
    // The size check guards title[1]. In "A/D channel" the second character is '/', not a
    // lower-case letter, so the title is returned unchanged.
    if (title.size() > 1 && title[0].isUpper() && title[1].isLower())
        return title.front().toLower() + title.sliced(1);
    return title;
}

// "an A/D channel", "an interrupt", "a timer": an abbreviation is read letter by letter, and the
// names of A, E, F, H, I, L, M, N, O, R, S and X start with a vowel.
QString WithArticle(const QString& words)
{
    // The second character decides how the word is read: "A/D channel" has '/', so it counts as
    // spelt and 'A' gives "an"; "timer" has 'i', so it is judged as a word and 't' gives "a". The
    // words must not be empty, since front() is read unconditionally.
    const bool spelt = words.size() > 1 && !words[1].isLower();
    const QString vowelSounds = spelt ? QStringLiteral("AEFHILMNORSX") : QStringLiteral("AEIOUaeiou");
    return (vowelSounds.contains(words.front()) ? QStringLiteral("an ") : QStringLiteral("a ")) + words;
}

// "--address HEX", "--free"
QString Form(const QCommandLineOption& option)
{
    // Where an option has a short and a long name the long one is declared last, so help gives
    // "--help" and not "--h".
    const QString name = QStringLiteral("--") + option.names().last();
    // An empty value name is how Qt marks an option that takes no value; the checks in this
    // namespace and in RefuseRepeatedOptions rely on the same mark.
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
std::optional<int> BaseJumperIndex(const JumperRow& row, const QString& name)
{
    for (int index = 0; index < row.count; ++index) {
        if (name.compare(JumperName(row, index), Qt::CaseInsensitive) == 0)
            return index;
    }
    return std::nullopt;
}

// "--address=2A8" and "-h" name "address" and "h".
QString OptionName(const QString& argument)
{
    // For "--address=2A8" two dashes are skipped and the text before the first '=' is kept. An
    // argument that is empty or all dashes gives an empty name, and a word without dashes comes
    // back as it is, so callers that need a real option also test for the leading dash.
    qsizetype dashes = 0;
    while (dashes < argument.size() && argument[dashes] == u'-')
        ++dashes;
    return argument.sliced(dashes).section(u'=', 0, 0);
}

// Matches short and long names, letter case included, and gives null when the name belongs to no
// option.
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
    // The dash test keeps a plain value that happens to equal the name from being taken for the
    // option.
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
        // A name without a suggestion adds nothing, so meant then ends up shorter than typed.
        if (const std::optional<QString> suggestion = SuggestedOption(name, known))
            meant.append(QStringLiteral("--") + *suggestion);
    }
    const QString fault = Listed(typed) + (typed.size() == 1 ? QStringLiteral(" is not an option") : QStringLiteral(" are not options"));
    // Suggestions are offered only when every mistyped option has one. With two unknown options
    // and one suggestion the sizes are 2 and 1, and the reader could not tell which option it was
    // for, so the full list is given instead.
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
    // Looks for a flag with a value attached: "--json=a=b" is reported as given "a=b", because
    // everything after the first '=' belongs to the value.
    for (const QString& argument : arguments) {
        const QCommandLineOption* option = OptionNamed(OptionName(argument), options);
        if (argument.startsWith(u'-') && option && option->valueName().isEmpty() && argument.contains(u'=')) {
            return QStringLiteral("%1 takes no value, and was given %2; give %3 alone")
                .arg(argument.section(u'=', 0, 0), Quoted(argument.section(u'=', 1)), Form(*option));
        }
    }
    // The list cannot be empty here, since parsing the program name alone does not fail. With the
    // other two causes ruled out, a known option at the end is the one left without its value.
    const QString& last = arguments.last();
    if (const QCommandLineOption* option = OptionNamed(OptionName(last), options))
        return QStringLiteral("%1 needs a value; give it as %2").arg(Echoed(last), Form(*option));
    // Qt's own wording remains as the fallback for a failure that none of the cases above
    // explains.
    return parser.errorText();
}

// The value name "number" makes the option require a value and is also the <number> its help text
// refers to.
QCommandLineOption OneOfOption(const OneOfFacts& row)
{
    return QCommandLineOption(row.option,
                              QStringLiteral("Shows which of the jumpers %1 to fit for the %2 <number>, %3.")
                                  .arg(JumperNames(row.jumpers), TitleInSentence(row.title), RowNumbers(row)),
                              QStringLiteral("number"));
}

// Keeps the order of card.oneOfRows, because RowAskedBy uses an option's index here as the index
// of its row.
std::vector<QCommandLineOption> OneOfOptions(const CardFacts& card)
{
    std::vector<QCommandLineOption> options;
    for (const OneOfFacts& row : card.oneOfRows)
        options.push_back(OneOfOption(row));
    return options;
}

// "--address and --channel": what a settings sheet is written for.
QString SheetQuestions(const CardFacts& card)
{
    QStringList names{QStringLiteral("--address")};
    for (const OneOfFacts& row : card.oneOfRows)
        names.append(QStringLiteral("--") + row.option);
    return Listed(names);
}

} // namespace

// Takes the list by value, so removing the last item leaves the caller's list alone. From a, b and
// c, c is taken off, "a, b" is joined and the last word goes between them; a single item is
// returned bare. An empty list is not allowed, as takeLast needs an item.
QString Listed(QStringList items, const QString& lastWord)
{
    const QString last = items.takeLast();
    return items.isEmpty() ? last : items.join(QStringLiteral(", ")) + u' ' + lastWord + u' ' + last;
}

QStringList Named(const std::vector<const QCommandLineOption*>& options)
{
    QStringList names;
    for (const QCommandLineOption* option : options)
        names.append(QStringLiteral("--") + option->names().last());
    return names;
}

// The card is kept by reference and must outlive this object. The value names given here also
// decide which options take a value: those built without one are plain flags.
Options::Options(const CardFacts& card)
    : card(card)
    , help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."))
    , version({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Shows the version."))
    , address(QStringLiteral("address"),
              QStringLiteral("Shows which of the jumpers %1 to fit for the base address <hex>, such as %2 or 0x%2, "
                             "and the address the card takes instead when it cannot take that one; warns when its "
                             "ports are commonly in use or claimed in this machine's /proc/ioports or the --ioports "
                             "listing.")
                  .arg(JumperNames(card.baseJumpers), ExampleAddress(card)),
              QStringLiteral("hex"))
    , jumpers(QStringLiteral("jumpers"),
              QStringLiteral("Shows the base address that the fitted jumpers <list> give: names from %1 in any "
                             "letter case, separated by commas, such as %2; an empty list means none is fitted.")
                  .arg(JumperNames(card.baseJumpers), ExampleJumperList(card.baseJumpers)),
              QStringLiteral("list"))
    , oneOf(OneOfOptions(card))
    , freeAddresses(QStringLiteral("free"),
                    QStringLiteral("Lists the base addresses the card can take whose %1 ports overlap no port "
                                   "commonly in use and none claimed in this machine's /proc/ioports or the "
                                   "--ioports listing.")
                        .arg(card.PortCount()))
    , ioports(QStringLiteral("ioports"),
              QStringLiteral("Reads the ports claimed on the card's machine from <file>, a copy of its /proc/ioports "
                             "made as root, instead of this machine's /proc/ioports."),
              QStringLiteral("file"))
    , json(QStringLiteral("json"), QStringLiteral("Gives the answer as JSON, for scripts."))
    , sheet(QStringLiteral("sheet"),
            QStringLiteral("Writes a one-page PDF settings sheet to <file> for %1, or for the card's start values "
                           "where they are not given, checked against --ioports or this machine's ports; whole or "
                           "not at all, so an older file stays as it was when the sheet cannot be written; - for "
                           "<file> is standard output, for a pipe into lp.")
                .arg(SheetQuestions(card)),
            QStringLiteral("file"))
{
}

// This order, not the order typed, is the order of the answers, since AskedQuestions walks this
// list. The pointers lead into this object.
std::vector<const QCommandLineOption*> Options::Questions() const
{
    std::vector<const QCommandLineOption*> questions{&address, &jumpers};
    for (const QCommandLineOption& option : oneOf)
        questions.push_back(&option);
    questions.push_back(&freeAddresses);
    return questions;
}

// Also sets the order in which AddOptions registers the options and error messages list them.
std::vector<const QCommandLineOption*> Options::All() const
{
    std::vector<const QCommandLineOption*> all = Questions();
    all.insert(all.end(), {&ioports, &json, &sheet, &help, &version});
    return all;
}

// Compares addresses, not names, so a copy of a row's option would give null; pass the element of
// oneOf itself or a pointer to it.
const OneOfFacts* Options::RowAskedBy(const QCommandLineOption& option) const
{
    for (std::size_t n = 0; n < oneOf.size(); ++n)
        if (&option == &oneOf[n])
            return &card.oneOfRows[n];
    return nullptr;
}

void AddOptions(QCommandLineParser& parser, const Options& options)
{
    // "-platform=x" is then one unknown option, not fifteen unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The questions are joined with "or", so for a card with one row option "channel" the text
    // reads "--address, --jumpers, --channel or --free".
    parser.setApplicationDescription(
        QStringLiteral("Shows how to set the jumpers of the %1 card. Without options it opens its window; with "
                       "%2, alone or together, it answers here, without a window or a display.")
            .arg(options.card.name, Listed(Named(options.Questions()), QStringLiteral("or"))));
    // The parser stores copies and finds options by name, so its isSet and value calls work with
    // the originals in Options.
    for (const QCommandLineOption* option : options.All())
        parser.addOption(*option);
}

void ParseArguments(QCommandLineParser& parser, const Options& options, const QString& program, const QStringList& arguments)
{
    // Qt takes the first entry as the program's name and skips it, so without program in front the
    // first real argument would be lost. parse() reports failure by its result, whereas process()
    // would print Qt's message and end the program.
    if (!parser.parse(QStringList{program} + arguments))
        throw UsageError{ParseFault(parser, options, arguments)};
}

void RefuseRepeatedOptions(const QCommandLineParser& parser, const Options& options)
{
    for (const QCommandLineOption* option : options.All()) {
        // Flags are exempt: "--json --json" loses nothing, while "--address 300 --address 320"
        // would leave one address unanswered.
        if (!option->valueName().isEmpty() && parser.values(*option).size() > 1)
            throw UsageError{QStringLiteral("--%1 is given more than once; give it once").arg(option->names().last())};
    }
}

std::vector<const QCommandLineOption*> AskedQuestions(const QCommandLineParser& parser, const Options& options)
{
    // Stray words are refused before looking for questions, so "300" alone is told to follow an
    // option rather than that there is nothing to answer.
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
    // Reached when only options that ask nothing were given, such as --json or --ioports by
    // themselves.
    if (asked.empty()) {
        throw UsageError{QStringLiteral("nothing to answer; give one or more of ") + Listed(Named(options.Questions()))};
    }
    return asked;
}

// Beyond the prefix, the decision and its words are the window's own.
DecodedBaseAddress ParseAddress(const CardFacts& card, const QString& text)
{
    // The prefix is removed only for decoding; the problem text below gets what was typed, and is
    // told that a prefix is accepted.
    if (const std::optional<DecodedBaseAddress> decoded = DecodeBaseAddress(card, WithoutHexPrefix(text)))
        return *decoded;
    throw UsageError{QStringLiteral("--address ") + AddressProblem(card, text, HexPrefix::Accepted)};
}

// A jumper named twice is a slip, perhaps for a neighbour, and so no answer.
BaseJumperStates ParseFittedJumpers(const CardFacts& card, const QString& list)
{
    const JumperRow& row = card.baseJumpers;
    BaseJumperStates closed(std::size_t(row.count));
    // Splitting an empty text would still yield one empty item, which the loop would refuse, so
    // "none fitted" has to return before it. An empty item inside a list, as in "A3,,A5", is
    // refused.
    if (list.trimmed().isEmpty())
        return closed;
    const QString accepted =
        QStringLiteral("name the fitted ones from %1, separated by commas, such as %2")
            .arg(JumperNames(row), ExampleJumperList(row));
    for (const QString& item : list.split(u',')) {
        const QString name = item.trimmed();
        const std::optional<int> index = BaseJumperIndex(row, name);
        if (!index) {
            throw UsageError{QStringLiteral("--jumpers %1 holds %2, which is not a base-address jumper; %3")
                                 .arg(Quoted(list), Quoted(name), accepted)};
        }
        // The states double as the record of names already seen. Matching ignores case, so "a9,A9"
        // is a repeat, reported in the row's own spelling.
        if (closed[std::size_t(*index)]) {
            throw UsageError{QStringLiteral("--jumpers %1 names %2 twice; %3, each once")
                                 .arg(Quoted(list), Quoted(JumperName(row, *index)), accepted)};
        }
        closed[std::size_t(*index)] = true;
    }
    return closed;
}

int ParseOneOfNumber(const OneOfFacts& row, const QString& text)
{
    bool isNumber = false;
    // A number too large for int also fails to convert, and is therefore reported as "not a
    // number".
    const int number = text.toInt(&isNumber);
    if (isNumber && row.Holds(number))
        return number;
    // For a row of 0 to 7, "8" converts but is not held by the row, so it is "out of range"; "x"
    // is "not a number".
    const QString fault = isNumber ? QStringLiteral("out of range") : QStringLiteral("not a number");
    throw UsageError{QStringLiteral("--%1 %2 is %3; give %4 number from %5")
                         .arg(row.option, Quoted(text), fault, WithArticle(TitleInSentence(row.title)), RowNumbers(row))};
}
