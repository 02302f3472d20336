#pragma once

#include "jumpers/JumperLogic.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <vector>

// Thrown for bad input; its message names what was wrong and what is accepted.
struct UsageError {
    QString message;
};

// The options of the command line for a card, with the help text of each: one for each of its
// one-of rows, named by the row's option (--channel NUMBER), beside those of every card. Options
// are told apart by their place in it, so it is made once and never copied.
struct Options {
    explicit Options(const CardFacts& card);
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;

    const CardFacts& card;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption address;
    QCommandLineOption jumpers;
    // Option n asks about the card's one-of row n.
    std::vector<QCommandLineOption> oneOf;
    QCommandLineOption freeAddresses;
    QCommandLineOption ioports;
    QCommandLineOption json;
    QCommandLineOption sheet;

    // The questions, in the order their answers are given.
    std::vector<const QCommandLineOption*> Questions() const;
    std::vector<const QCommandLineOption*> All() const;
    // The row option asks about, or null for an option of every card.
    const OneOfFacts* RowAskedBy(const QCommandLineOption& option) const;
};

// Gives the parser every option and the program's description, as its help shows them.
void AddOptions(QCommandLineParser& parser, const Options& options);
// Parses the program's own arguments, those after its name; what the parser cannot take is a
// UsageError said in the program's own words. Needs no application object.
void ParseArguments(QCommandLineParser& parser, const Options& options, const QString& program, const QStringList& arguments);

// An option that takes a value, given twice, would leave one of its values unused.
void RefuseRepeatedOptions(const QCommandLineParser& parser, const Options& options);
// The questions asked, in the order of Options::Questions, and nothing the options do not name.
std::vector<const QCommandLineOption*> AskedQuestions(const QCommandLineParser& parser, const Options& options);

// The values of the options, each checked; a value that is not one is a UsageError.
DecodedBaseAddress ParseAddress(const CardFacts& card, const QString& text);
BaseJumperStates ParseFittedJumpers(const CardFacts& card, const QString& list);
// A number of the row's entries: "5" of channels 0 to 7.
int ParseOneOfNumber(const OneOfFacts& row, const QString& text);

// "a", "a and b", "a, b and c", or with another last word: "a, b or c".
QString Listed(QStringList items, const QString& lastWord = QStringLiteral("and"));
// "--address", "--channel": the options by their names alone.
QStringList Named(const std::vector<const QCommandLineOption*>& options);
