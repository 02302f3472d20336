#include "PdfTools.h"
#include "TestMain.h"

#include <QJsonDocument>
#include <QProcess>

namespace {

struct Run {
    int status = -1;
    QString output;
    QString error;
};

// No display of any kind and Qt left to its default platform, as on a headless PC/104 stack.
QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

Run RunProgram(const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(WithoutDisplay());
    process.start(QStringLiteral(QX_PROGRAM), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");

        QTest::newRow("address")
            << QStringList{"--address", "2A8"}
            << "A3 open\nA4 fitted\nA5 open\nA6 fitted\nA7 open\nA8 fitted\nA9 open\n";
        QTest::newRow("address the card cannot take")
            << QStringList{"--address", "301"}
            << "A3 fitted\nA4 fitted\nA5 fitted\nA6 fitted\nA7 fitted\nA8 open\nA9 open\nActual: 300\n";
        QTest::newRow("address with leading zeros, lower case")
            << QStringList{"--address=002a8"}
            << "A3 open\nA4 fitted\nA5 open\nA6 fitted\nA7 open\nA8 fitted\nA9 open\n";
        QTest::newRow("address on ports in use")
            << QStringList{"--address", "3FF"}
            << "A3 open\nA4 open\nA5 open\nA6 open\nA7 open\nA8 open\nA9 open\nActual: 3F8\n"
               "ports 3F8-3FF overlap COM1 (3F8-3FF)\n";
        QTest::newRow("jumpers") << QStringList{"--jumpers", "A3,A5,A9"} << "Base address: 1D0\n";
        QTest::newRow("jumpers in any case, order and number") << QStringList{"--jumpers", "a9, A3,a5,A3"}
                                                               << "Base address: 1D0\n";
        QTest::newRow("every jumper fitted")
            << QStringList{"--jumpers", "A3,A4,A5,A6,A7,A8,A9"}
            << "Base address: 0\nActual: 0\nports 0-7 overlap system board (0-FF)\n";
        QTest::newRow("no jumper fitted") << QStringList{"--jumpers", ""}
                                          << "Base address: 3F8\nports 3F8-3FF overlap COM1 (3F8-3FF)\n";
        QTest::newRow("channel")
            << QStringList{"--channel", "5"}
            << "CH0 open\nCH1 open\nCH2 open\nCH3 open\nCH4 open\nCH5 fitted\nCH6 open\nCH7 open\n";
        QTest::newRow("last channel")
            << QStringList{"--channel", "7"}
            << "CH0 open\nCH1 open\nCH2 open\nCH3 open\nCH4 open\nCH5 open\nCH6 open\nCH7 fitted\n";
        QTest::newRow("version") << QStringList{"--version"} << "qx7700-setup " QX_VERSION "\n";
        QTest::newRow("short version") << QStringList{"-v"} << "qx7700-setup " QX_VERSION "\n";
    }

    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        const Run run = RunProgram(arguments);
        QCOMPARE(run.error, QString());
        QCOMPARE(run.output, output);
        QCOMPARE(run.status, 0);
    }

    void jsonAnswers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("json");

        QTest::newRow("address")
            << QStringList{"--json", "--address", "3FF"}
            << QByteArray(R"json({"address": "3F8", "feedback": "Actual: 3F8",
                "jumpers": {"A3": "open", "A4": "open", "A5": "open", "A6": "open", "A7": "open", "A8": "open", "A9": "open"},
                "overlaps": [{"name": "COM1", "first": "3F8", "last": "3FF"}],
                "warning": "ports 3F8-3FF overlap COM1 (3F8-3FF)"})json");
        QTest::newRow("address overlapping two ranges")
            << QStringList{"--address", "3B8", "--json"}
            << QByteArray(R"json({"address": "3B8", "feedback": "",
                "jumpers": {"A3": "open", "A4": "open", "A5": "open", "A6": "fitted", "A7": "open", "A8": "open", "A9": "open"},
                "overlaps": [{"name": "VGA", "first": "3B0", "last": "3DF"},
                             {"name": "parallel port", "first": "3BC", "last": "3BF"}],
                "warning": "ports 3B8-3BF overlap VGA (3B0-3DF) and parallel port (3BC-3BF)"})json");
        QTest::newRow("jumpers")
            << QStringList{"--jumpers", "A3,A5,A9", "--json"}
            << QByteArray(R"json({"address": "1D0", "feedback": "",
                "jumpers": {"A3": "fitted", "A4": "open", "A5": "fitted", "A6": "open", "A7": "open", "A8": "open", "A9": "fitted"},
                "overlaps": [], "warning": ""})json");
        QTest::newRow("channel")
            << QStringList{"--channel", "0", "--json"}
            << QByteArray(R"json({"channel": 0,
                "jumpers": {"CH0": "fitted", "CH1": "open", "CH2": "open", "CH3": "open",
                            "CH4": "open", "CH5": "open", "CH6": "open", "CH7": "open"}})json");
    }

    void jsonAnswers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, json);
        const Run run = RunProgram(arguments);
        QCOMPARE(run.error, QString());
        QCOMPARE(run.status, 0);
        QJsonParseError parseError;
        const QJsonDocument answer = QJsonDocument::fromJson(run.output.toUtf8(), &parseError);
        QCOMPARE(parseError.error, QJsonParseError::NoError);
        QCOMPARE(answer, QJsonDocument::fromJson(json));
    }

    void help_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("long") << "--help";
        QTest::newRow("short") << "-h";
    }

    void help()
    {
        QFETCH(QString, option);
        const Run run = RunProgram({option});
        QCOMPARE(run.error, QString());
        QCOMPARE(run.status, 0);
        QVERIFY2(run.output.startsWith("Usage: "), qPrintable(run.output));
        for (const char* expected : {"--address <hex>", "--jumpers <list>", "any letter case", "empty list",
                                     "--channel <number>", "--json", "--sheet <file>", "--version", "Exit status"})
            QVERIFY2(run.output.contains(QLatin1String(expected)), expected);
    }

    void badInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("accepted");

        const QString hex = "digits 0-9 and A-F, no prefix or sign, at most 8 digits after any leading zeros";
        const QString jumpers = "name the fitted ones from A3 to A9, separated by commas";
        const QString channels = "give an A/D channel number from 0 to 7";
        const QString options = "the options are --address HEX, --jumpers LIST, --channel 0-7, --json, --sheet FILE, --help";

        QTest::newRow("address not hexadecimal") << QStringList{"--address", "3G0"}
                                                 << R"(--address "3G0" is not hexadecimal)" << hex;
        QTest::newRow("address with a prefix") << QStringList{"--address", "0x300"}
                                               << R"(--address "0x300" is not hexadecimal)" << hex;
        QTest::newRow("address with a blank") << QStringList{"--address", "300 "}
                                              << R"(--address "300 " is not hexadecimal)" << hex;
        QTest::newRow("address too long") << QStringList{"--address", "100000000"}
                                          << R"(--address "100000000" is too long)" << hex;
        QTest::newRow("address empty") << QStringList{"--address", ""} << R"(--address "" is empty)" << hex;
        QTest::newRow("address missing") << QStringList{"--address"} << "Missing value after '--address'" << options;
        QTest::newRow("bad address as JSON") << QStringList{"--json", "--address", "-300"}
                                             << R"(--address "-300" is not hexadecimal)" << hex;
        QTest::newRow("jumper below A3") << QStringList{"--jumpers", "A3,A2"}
                                         << R"(--jumpers: "A2" is not a base-address jumper)" << jumpers;
        QTest::newRow("jumper above A9") << QStringList{"--jumpers", "A10"}
                                         << R"(--jumpers: "A10" is not a base-address jumper)" << jumpers;
        QTest::newRow("channel jumper") << QStringList{"--jumpers", "CH3"}
                                        << R"(--jumpers: "CH3" is not a base-address jumper)" << jumpers;
        QTest::newRow("empty jumper name") << QStringList{"--jumpers", "A3,,A5"}
                                           << R"(--jumpers: "" is not a base-address jumper)" << jumpers;
        QTest::newRow("channel too high") << QStringList{"--channel", "8"} << R"(--channel "8" is out of range)"
                                          << channels;
        QTest::newRow("channel negative") << QStringList{"--channel", "-1"} << R"(--channel "-1" is out of range)"
                                          << channels;
        QTest::newRow("channel not a number") << QStringList{"--channel", "five"}
                                              << R"(--channel "five" is not a number)" << channels;
        QTest::newRow("unknown option") << QStringList{"--adress", "300"} << "Unknown option 'adress'" << options;
        QTest::newRow("Qt's platform option") << QStringList{"-platform", "offscreen"} << "Unknown options: p, l"
                                              << options;
        QTest::newRow("bare argument") << QStringList{"300"} << R"(unexpected argument "300")" << options;
        QTest::newRow("JSON of nothing") << QStringList{"--json"} << "nothing to answer"
                                         << "give one of --address, --jumpers and --channel";
        QTest::newRow("two questions") << QStringList{"--address", "300", "--channel", "1"} << "one question at a time"
                                       << "give only one of --address, --jumpers and --channel";
        QTest::newRow("question asked twice") << QStringList{"--address", "300", "--address", "2A8"}
                                              << "--address is given more than once" << "give it once";
        QTest::newRow("sheet of a bad address") << QStringList{"--sheet", "unwritten.pdf", "--address", "3G0"}
                                                << R"(--address "3G0" is not hexadecimal)" << hex;
        QTest::newRow("sheet of a bad channel") << QStringList{"--sheet", "unwritten.pdf", "--channel", "9"}
                                                << R"(--channel "9" is out of range)" << channels;
        QTest::newRow("sheet of jumpers") << QStringList{"--sheet", "unwritten.pdf", "--jumpers", "A3"}
                                          << "--sheet takes only --address and --channel" << "--address";
        QTest::newRow("sheet in no folder") << QStringList{"--sheet", "/nonexistent/folder/sheet.pdf"}
                                            << R"(--sheet "/nonexistent/folder/sheet.pdf": No such file or directory)"
                                            << "";
    }

    void badInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, fault);
        QFETCH(QString, accepted);
        const Run run = RunProgram(arguments);
        QCOMPARE(run.output, QString());
        QCOMPARE(run.status, 2);
        QVERIFY2(run.error.startsWith("qx7700-setup: " + fault), qPrintable(run.error));
        QVERIFY2(run.error.contains(accepted), qPrintable(run.error));
        QCOMPARE(run.error.count(u'\n'), 1);
        QVERIFY(run.error.endsWith(u'\n'));
    }

    // Without a display, and without a window, the same sheet the window saves.
    void sheetIsWrittenWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("address and channel")
            << QStringList{"--address", "2a9", "--channel", "5"}
            << QStringList{"QX-7700 jumper settings", "2a9 as typed, set as 2A8", "A3 leave open", "A4 fit a jumper cap",
                           "CH0 leave open", "CH5 fit a jumper cap"};
        QTest::newRow("start values") << QStringList{}
                                      << QStringList{"300", "A3 fit a jumper cap", "A9 leave open", "CH0 fit a jumper cap"};
        QTest::newRow("ports in use") << QStringList{"--address", "3F8"}
                                      << QStringList{"3F8", "A3 leave open", "Warning: ports 3F8-3FF overlap COM1 (3F8-3FF)"};
    }

    void sheetIsWrittenWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, lines);
        QTemporaryDir folder;
        const QString sheet = folder.filePath("sheet.pdf");
        const Run run = RunProgram(QStringList{"--sheet", sheet} + arguments);
        QCOMPARE(run.error, QString());
        QCOMPARE(run.output, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(PdfTools::Pages(sheet), 1);
        const QStringList text = PdfTools::Lines(sheet);
        for (const QString& line : lines)
            QVERIFY2(text.contains(line), qPrintable(line + " not in: " + text.join(" | ")));
    }

    void windowWithoutDisplaySaysWhatToDo()
    {
        const Run run = RunProgram({});
        QCOMPARE(run.output, QString());
        QCOMPARE(run.error, QString("qx7700-setup needs a display for its window: start it as xvfb-run -a "
                                    "qx7700-setup, or get the answers without a window on the command line "
                                    "(qx7700-setup --help).\n"));
        QCOMPARE(run.status, 1);
    }

    // A platform that brings its own screen needs no display: the window starts and stays up.
    void windowOnOffscreenPlatformStarts()
    {
        QProcessEnvironment environment = WithoutDisplay();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QX_PROGRAM), QStringList{});
        QVERIFY(process.waitForStarted());
        const bool ended = process.waitForFinished(1000);
        process.kill();
        process.waitForFinished();
        QVERIFY2(!ended, process.readAllStandardError().constData());
    }
};

QX_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
