#include "cli/CommandLineAnswers.h"

#include "answers/BaseAddressView.h"
#include "answers/JumperAnswers.h"
#include "cli/SheetCommand.h"
#include "jumpers/AddressProblem.h"
#include "jumpers/JumperLogic.h"
#include "jumpers/MessageText.h"
#include "ports/FreeAddresses.h"
#include "ports/IoportsFile.h"
#include "ports/MachinePorts.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

#include <unistd.h>

namespace {

const QString kExitStatuses =
    QStringLiteral("\nExit status: 0 when answered, 2 for bad input or a sheet not written (said on standard error).\n");

// What the machine claims, from --ioports or /proc/ioports; its warnings and why it could not be
// used go to standard error, once. A file that is no listing is bad input, and so is a listing the
// person named that cannot be read; this machine's own is then only a warning.
MachinePortClaims MachineClaims(const QCommandLineParser& parser, const Options& options)
{
    const bool named = parser.isSet(options.ioports);
    const QString path = named ? parser.value(options.ioports) : QString::fromLatin1(kKernelIoports);
    const MachinePortClaims machine = ReadIoportsFile(options.card, path);
    const QString advice = QStringLiteral("; give a copy of /proc/ioports of the card's machine, made as root");
    if (named && !machine.unreadable.isEmpty())
        throw UsageError{QStringLiteral("--ioports %1 cannot be read: %2").arg(Quoted(path), machine.unreadable) + advice};
    if (!machine.refusal.isEmpty())
        throw UsageError{(named ? QStringLiteral("--ioports ") : QString()) + machine.refusal + advice};
    QTextStream error(stderr);
    for (const QString& line : machine.warnings + QStringList{machine.notice}) {
        if (!line.isEmpty())
            error << options.card.program << QStringLiteral(": ") << line << u'\n';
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
    const CardFacts& card = options.card;
    if (&option == &options.address) {
        return {name, true, [&card, decoded = ParseAddress(card, value)](const auto& machine) {
                    return AddressAnswer(card, ViewDecodedAddress(card, decoded, machine));
                }};
    }
    if (&option == &options.jumpers) {
        // As in the window, the fitted jumpers give the box's text, whose change decodes it.
        return {name, true, [&card, text = EncodeBaseAddress(card, ParseFittedJumpers(card, value))](const auto& machine) {
                    return JumpersAnswer(card, ViewBaseAddress(card, text, machine));
                }};
    }
    if (const OneOfFacts* row = options.RowAskedBy(option))
        return {name, false, [row, number = ParseOneOfNumber(*row, value)](const auto&) { return OneOfAnswer(*row, number); }};
    return {name, true, [&card](const auto& machine) { return FreeAnswer(card, FreeBaseAddresses(card, KnownPortRanges(machine.claimed))); }};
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
    std::vector<const QCommandLineOption*> taken{&options.address};
    for (const QCommandLineOption& option : options.oneOf)
        taken.push_back(&option);
    taken.push_back(&options.ioports);
    for (const QCommandLineOption* other : {&options.jumpers, &options.freeAddresses, &options.json}) {
        if (parser.isSet(*other)) {
            throw UsageError{QStringLiteral("--sheet takes only %1; ask for --%2 apart, without --sheet")
                                 .arg(Listed(Named(taken)), other->names().last())};
        }
    }
    // The sheet shows the address as the window's box would hold it, without the prefix.
    QString address;
    if (parser.isSet(options.address)) {
        ParseAddress(options.card, parser.value(options.address));
        address = WithoutHexPrefix(parser.value(options.address)).toString();
    }
    // The entry of each one-of row, in the card's order; kNoEntry keeps the row's start entry.
    std::vector<int> entries;
    for (const QCommandLineOption& option : options.oneOf) {
        const OneOfFacts& row = *options.RowAskedBy(option);
        entries.push_back(parser.isSet(option) ? ParseOneOfNumber(row, parser.value(option)) : OneOfFacts::kNoEntry);
    }
    const QString file = parser.value(options.sheet);
    // As compressors do: a PDF is bytes no terminal shows, and a person meant a file or a pipe.
    if (file == u"-" && ::isatty(STDOUT_FILENO)) {
        throw UsageError{QStringLiteral("--sheet \"-\" is not written: standard output is a terminal, which would "
                                        "show the PDF as binary; give a file, or send standard output into a pipe "
                                        "or a file, as in --sheet - | lp")};
    }
    CheckPortClaims(MachineClaims(parser, options));
    if (const QString fault = WriteSheetCommand(file, address, entries); !fault.isEmpty()) {
        throw UsageError{QStringLiteral("--sheet %1 is not written: %2; give a file in a folder that exists, can be "
                                        "written and has room")
                             .arg(Quoted(file), fault)};
    }
    return {};
}

// Qt's help, named as the program is installed rather than by the path it was started from.
QString Help(const QCommandLineParser& parser, const CardFacts& card)
{
    QString help = parser.helpText();
    const QString usage = QStringLiteral("Usage: ") + QCoreApplication::arguments().constFirst();
    if (help.startsWith(usage))
        help.replace(0, usage.size(), QStringLiteral("Usage: ") + card.program);
    return help + kExitStatuses;
}

} // namespace

QString CommandLineOutput(const QCommandLineParser& parser, const Options& options)
{
    if (parser.isSet(options.help))
        return Help(parser, options.card);
    if (parser.isSet(options.version))
        return options.card.program + u' ' + QCoreApplication::applicationVersion() + u'\n';
    RefuseRepeatedOptions(parser, options);
    if (parser.isSet(options.sheet))
        return Sheet(parser, options);
    return Answers(parser, options);
}
