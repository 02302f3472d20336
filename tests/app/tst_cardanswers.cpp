/*
 * Checks the QX-7740's command-line answers, faults and help, mostly in this process and partly by
 * running the built programs. An argument list goes through option setup, parse and answer, and
 * comes back as either an output or a fault, to be compared with texts written out below. The
 * tests of answers first add a fixed port listing, as the ports in use on a machine would change
 * what is said of overlaps and free addresses. Two tests start the programs themselves, one to
 * show that these steps match what the QX-7700's program prints, the other to check streams and
 * exit codes for the QX-7740.
 */
#include "cli/CommandLineAnswers.h"
#include "tests/CardsUnderTest.h"
#include "tests/IoportsFixture.h"
#include "tests/TestMain.h"

#include <QJsonDocument>
#include <QProcess>

namespace {

// What the command line gives for a card: its output, or the message of its bad input.
struct Answer {
    QString output;
    // Empty when the card answered. The message is bare: the program itself puts its name before
    // it and a line break after it, so a test that reads standard error has to add both.
    QString fault;
};

// The command line's own steps for a card, in this process: its options, the parse, the answer.
Answer AnswerFor(const CardFacts& card, const QStringList& arguments)
{
    const Options options(card);
    QCommandLineParser parser;
    // The parser must know the card's options before it can parse, so this comes first; the same
    // options object then serves the parse and the answer.
    AddOptions(parser, options);
    try {
        // Both steps stand in the try, so a fault found while answering is caught like one found
        // while parsing. The arguments are only what follows the program's name, which the card
        // gives apart; the same list can thus go to QProcess.
        ParseArguments(parser, options, card.program, arguments);
        return {CommandLineOutput(parser, options), {}};
    } catch (const UsageError& error) {
        return {{}, error.message};
    }
}

// A listing that claims none of the ports either card can take, so the answers are the same on
// any machine.
QStringList AwayFromTheMachine(QStringList arguments)
{
    // The name is looked for as a whole argument, so --ioports=FILE would not count as a listing.
    // The pair goes at the end, where an option still lacking its value would take --ioports for
    // it; badInput passes its arguments untouched, which keeps its --interrupt without a value
    // last.
    if (!arguments.contains("--ioports"))
        arguments << "--ioports" << IoportsFixture("above-card.txt");
    return arguments;
}

// The QX-7740's row A4 to A9 and its interrupts, as the answers write them.
const QString k150 = "A4 open\nA5 fitted\nA6 open\nA7 fitted\nA8 open\nA9 fitted\n";
// In the address row above, an open jumper stands for 1 and a fitted one for 0: 150 is 01 0101
// 0000 in binary, so A8, A6 and A4 are open and A9, A7 and A5 fitted. In the interrupt row exactly
// one jumper is fitted, that of the number asked for.
const QString kIrq5 = "IRQ3 open\nIRQ4 open\nIRQ5 fitted\nIRQ6 open\nIRQ7 open\n";
const QString kTop = "ports 3F0-3FF overlap floppy controller (3F0-3F7), primary IDE controller (3F6-3F7) and COM1 (3F8-3FF)";
// Each range runs from its first to its last free base address, in steps of 10 hexadecimal.
// 100-160 is thus seven addresses, and the ports of the last one reach up to 16F; 170 is not free,
// so the next range starts at 180.
const QString kFree = "Free base addresses: 100-160, 180-1E0, 210-260, 280-2D0, 300-360, 380-3A0\n";

// The QX-7740 without its interrupt row: a card set by its address alone.
CardFacts AddressOnly()
{
    CardFacts card = CardUnderTest("QX-7740");
    card.oneOfRows.clear();
    return card;
}

} // namespace

// The command line answers any card from its facts: the QX-7740's answers, faults and help come
// from the same steps as the QX-7700's, which the program itself gives (tst_commandline).
class TestCardAnswers : public QObject {
    Q_OBJECT

private slots:
    // The steps here are the program's: for the QX-7700 they answer as its program does.
    void theProgramAnswersAsTheSteps_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("address") << QStringList{"--address", "301"};
        QTest::newRow("channel") << QStringList{"--channel", "7", "--json"};
        QTest::newRow("every question") << QStringList{"--free", "--jumpers", "A3,A5,A9", "--channel", "5", "--address", "2A8"};
        QTest::newRow("bad channel") << QStringList{"--channel", "8"};
        QTest::newRow("misspelt option") << QStringList{"--colour"};
    }

    void theProgramAnswersAsTheSteps()
    {
        QFETCH(QStringList, arguments);
        const QStringList asked = AwayFromTheMachine(arguments);
        QProcess program;
        program.start(QStringLiteral(QX_PROGRAM), asked);
        QVERIFY(program.waitForFinished(30000));
        const Answer answer = AnswerFor(CardUnderTest("QX-7700"), asked);
        // Both streams are compared in every case, so an answer must leave standard error empty
        // and a fault must leave standard output empty.
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), answer.output);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
                 answer.fault.isEmpty() ? QString() : "qx7700-setup: " + answer.fault + '\n');
    }

    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");

        QTest::newRow("address") << QStringList{"--address", "150"} << k150;
        // 2A8 is 10 1010 1000 in binary. The row has no jumper for bit 3, so that bit is dropped
        // and the answer adds the address really set, 2A0. For 150 nothing is dropped and no such
        // line appears.
        QTest::newRow("the other card's address, a step lower")
            << QStringList{"--address", "0x2A8"} << "A4 fitted\nA5 open\nA6 fitted\nA7 open\nA8 fitted\nA9 open\nActual: 2A0\n";
        QTest::newRow("address on three ranges in use")
            << QStringList{"--address", "3FF"} << "A4 open\nA5 open\nA6 open\nA7 open\nA8 open\nA9 open\nActual: 3F0\n" + kTop + "\n";
        // Letter case, order and blanks do not matter. A4, A6 and A9 fitted leave A5, A7 and A8
        // open, which gives 20 + 80 + 100 = 1A0.
        QTest::newRow("jumpers") << QStringList{"--jumpers", "a9,A4, A6"} << "Base address: 1A0\n";
        // An empty list is a value, not a missing one: with nothing fitted all six bits are 1,
        // which is 3F0.
        QTest::newRow("no jumper fitted") << QStringList{"--jumpers", ""} << "Base address: 3F0\n" + kTop + "\n";
        QTest::newRow("interrupt") << QStringList{"--interrupt", "5"} << kIrq5;
        QTest::newRow("free addresses") << QStringList{"--free"} << kFree;
        // The questions are asked in the reverse of the order in which they are answered, and a
        // blank line parts one answer from the next.
        QTest::newRow("every question, in a fixed order")
            << QStringList{"--free", "--interrupt", "5", "--jumpers", "A4,A6,A9", "--address", "150"}
            << k150 + "\nBase address: 1A0\n\n" + kIrq5 + "\n" + kFree;
    }

    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        const Answer answer = AnswerFor(CardUnderTest("QX-7740"), AwayFromTheMachine(arguments));
        // The fault is compared first, so an unexpected one shows its message and not just an
        // empty output.
        QCOMPARE(answer.fault, QString());
        QCOMPARE(answer.output, output);
    }

    // The JSON names a one-of row's answer by its option, alone and beside the others.
    void jsonAnswers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("json");

        // Asked alone, the answer is the whole object and its interrupt member is a number. Asked
        // beside another question, as in the next row, interrupt names an object that holds the
        // number in its turn.
        QTest::newRow("interrupt")
            << QStringList{"--interrupt", "3", "--json"}
            << QByteArray(R"json({"interrupt": 3,
                "jumpers": {"IRQ3": "fitted", "IRQ4": "open", "IRQ5": "open", "IRQ6": "open", "IRQ7": "open"},
                "reserved": false, "warning": ""})json");
        QTest::newRow("several questions, each under its name")
            << QStringList{"--json", "--interrupt", "7", "--address", "150"}
            << QByteArray(R"json({
                "address": {"address": "150", "feedback": "",
                    "jumpers": {"A4": "open", "A5": "fitted", "A6": "open", "A7": "fitted", "A8": "open", "A9": "fitted"},
                    "overlaps": [], "warning": ""},
                "interrupt": {"interrupt": 7,
                    "jumpers": {"IRQ3": "open", "IRQ4": "open", "IRQ5": "open", "IRQ6": "open", "IRQ7": "fitted"},
                    "reserved": false, "warning": ""}})json");
    }

    void jsonAnswers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, json);
        const Answer answer = AnswerFor(CardUnderTest("QX-7740"), AwayFromTheMachine(arguments));
        QCOMPARE(answer.fault, QString());
        QCOMPARE(QJsonDocument::fromJson(answer.output.toUtf8()), QJsonDocument::fromJson(json));
    }

    // Every fault is said whole, with what to give instead in the card's own terms.
    void badInput_data()
    {
        QTest::addColumn<bool>("addressOnly");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("fault");

        // The row has five jumpers from IRQ3 on, so its numbers end at 3 + 5 - 1 = 7; the cases
        // take the nearest number on either side, 2 and 8.
        const QString interrupts = "give an interrupt number from 3 to 7";
        QTest::newRow("interrupt too high") << false << QStringList{"--interrupt", "8"}
                                            << R"(--interrupt "8" is out of range; )" + interrupts;
        QTest::newRow("interrupt below the row") << false << QStringList{"--interrupt", "2"}
                                                 << R"(--interrupt "2" is out of range; )" + interrupts;
        QTest::newRow("interrupt not a number") << false << QStringList{"--interrupt", "five"}
                                                << R"(--interrupt "five" is not a number; )" + interrupts;
        QTest::newRow("interrupt without its value") << false << QStringList{"--interrupt"}
                                                     << "--interrupt needs a value; give it as --interrupt NUMBER";
        QTest::newRow("misspelt interrupt") << false << QStringList{"--interupt", "5"}
                                            << "--interupt is not an option; did you mean --interrupt?";
        QTest::newRow("the other card's option")
            << false << QStringList{"--channel", "5"}
            << "--channel is not an option; the options are --address HEX, --jumpers LIST, --interrupt NUMBER, --free, "
               "--ioports FILE, --json, --sheet FILE, --help and --version";
        QTest::newRow("jumper below A4")
            << false << QStringList{"--jumpers", "A3"}
            << R"(--jumpers "A3" holds "A3", which is not a base-address jumper; name the fitted ones from A4 to A9, )"
               "separated by commas, such as A4,A6,A9";
        QTest::newRow("address not hexadecimal")
            << false << QStringList{"--address", "3G0"}
            << R"(--address "3G0" is not hexadecimal; give the base address in hexadecimal: digits 0-9 and A-F, )"
               "optionally after 0x, no sign, at most 8 digits after any leading zeros, such as 150";
        QTest::newRow("nothing to answer") << false << QStringList{"--json"}
                                           << "nothing to answer; give one or more of --address, --jumpers, --interrupt and --free";
        QTest::newRow("sheet of free addresses")
            << false << QStringList{"--sheet", "unwritten.pdf", "--free"}
            << "--sheet takes only --address, --interrupt and --ioports; ask for --free apart, without --sheet";
        QTest::newRow("sheet of a bad interrupt") << false << QStringList{"--sheet", "unwritten.pdf", "--interrupt", "9"}
                                                  << R"(--interrupt "9" is out of range; )" + interrupts;
        // Without a one-of row, --interrupt must drop out of both lists: the questions that can be
        // asked and the options there are.
        QTest::newRow("no row: nothing to answer") << true << QStringList{"--json"}
                                                   << "nothing to answer; give one or more of --address, --jumpers and --free";
        QTest::newRow("no row: no such option")
            << true << QStringList{"--colour"}
            << "--colour is not an option; the options are --address HEX, --jumpers LIST, --free, --ioports FILE, --json, "
               "--sheet FILE, --help and --version";
    }

    void badInput()
    {
        QFETCH(bool, addressOnly);
        QFETCH(QStringList, arguments);
        QFETCH(QString, fault);
        const Answer answer = AnswerFor(addressOnly ? AddressOnly() : CardUnderTest("QX-7740"), arguments);
        QCOMPARE(answer.output, QString());
        QCOMPARE(answer.fault, fault);
    }

    // The QX-7740's own program gives these answers, and says its faults under its own name.
    void theQx7740ProgramAnswers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output"); // standard output, or for bad input standard error

        QTest::newRow("address") << QStringList{"--address", "150"} << 0 << k150;
        QTest::newRow("jumpers") << QStringList{"--jumpers", "A4,A6,A9"} << 0 << "Base address: 1A0\n";
        QTest::newRow("free addresses") << QStringList{"--free"} << 0 << kFree;
        QTest::newRow("interrupt") << QStringList{"--interrupt", "5"} << 0 << kIrq5;
        QTest::newRow("bad interrupt")
            << QStringList{"--interrupt", "8"} << 2
            << "qx7740-setup: --interrupt \"8\" is out of range; give an interrupt number from 3 to 7\n";
        // The expected text comes from the steps in this process, so this row shows that the
        // program prints the same help, even with a port listing added; the wording is checked in
        // help.
        QTest::newRow("help") << QStringList{"--help"} << 0 << AnswerFor(CardUnderTest("QX-7740"), {"--help"}).output;
    }

    void theQx7740ProgramAnswers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        QProcess program;
        program.start(QStringLiteral(QX_PROGRAM_7740), AwayFromTheMachine(arguments));
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), status);
        const QByteArray said = status == 0 ? program.readAllStandardOutput() : program.readAllStandardError();
        QCOMPARE(QString::fromUtf8(said), output);
    }

    // The help names the card's program, rows, numbers and examples; Qt wraps its lines, so it is
    // read as one run of words.
    void help()
    {
        const Answer answer = AnswerFor(CardUnderTest("QX-7740"), {"--help"});
        QVERIFY2(answer.output.startsWith("Usage: qx7740-setup [options]\n"), qPrintable(answer.output));
        // Each run of blanks and line breaks becomes one blank, so a phrase is found wherever it
        // was wrapped, and an option and its description join with one blank too. The usage line
        // is checked before this, as printed.
        const QString words = answer.output.simplified();
        for (const char* expected :
             {"Shows how to set the jumpers of the QX-7740 card. Without options it opens its window; with --address, "
              "--jumpers, --interrupt or --free, alone or together, it answers here",
              "Shows which of the jumpers A4 to A9 to fit for the base address <hex>, such as 150 or 0x150,",
              "names from A4 to A9 in any letter case, separated by commas, such as A4,A6,A9;",
              "--interrupt <number> Shows which of the jumpers IRQ3 to IRQ7 to fit for the interrupt <number>, 3 to 7.",
              "whose 16 ports overlap no port", "a one-page PDF settings sheet to <file> for --address and --interrupt,"})
            QVERIFY2(words.contains(QLatin1String(expected)), expected);
        QVERIFY(!words.contains("channel"));
    }
};

QX_TEST_MAIN(TestCardAnswers)
#include "tst_cardanswers.moc"
