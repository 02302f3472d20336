#pragma once

#include "jumpers/JumperLogic.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The program as it is installed, whose name its help and its messages on standard error carry.
inline const QString kProgram = QStringLiteral("qx7700-setup");

// Thrown for bad input; its message names what was wrong and what is accepted.
struct UsageError {
    QString message;
};

// The options of the command line, with the help text of each.
struct Options {
    Options();

    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption address;
    QCommandLineOption jumpers;
    QCommandLineOption channel;
    QCommandLineOption freeAddresses;
    QCommandLineOption ioports;
    QCommandLineOption json;
    QCommandLineOption sheet;

    // The questions, in the order their answers are given.
    std::array<const QCommandLineOption*, 4> Questions() const { return {&address, &jumpers, &channel, &freeAddresses}; }
    std::array<const QCommandLineOption*, 9> All() const
    {
        return {&address, &jumpers, &channel, &freeAddresses, &ioports, &json, &sheet, &help, &version};
    }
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
DecodedBaseAddress ParseAddress(const QString& text);
BaseJumperStates ParseFittedJumpers(const QString& list);
int ParseChannel(const QString& text);
