#include "TestMain.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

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

// Whether the process's main thread sleeps in poll(), which it first does in its event loop,
// waiting for events once the window is shown. Linux names the kernel function a sleeping
// thread waits in; the parent process may read it.
bool WaitsForEvents(qint64 pid)
{
    QFile waitChannel(QStringLiteral("/proc/%1/wchan").arg(pid));
    return waitChannel.open(QIODevice::ReadOnly) && waitChannel.readAll().contains("poll");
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

// The options as --help lists them, each as "-h, --help" or "--address hex".
QStringList HelpOptions(const QString& help)
{
    QStringList options;
    static const QRegularExpression line(QLatin1String("^  (-\\S.*?)(?:  |$)"), QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : line.globalMatch(help))
        options << match.captured(1).remove(u'<').remove(u'>');
    return options;
}

// The options as the manual page's OPTIONS section lists them: the line after each .TP as roff
// shows it. .B joins its arguments with spaces, .BI and .BR join them as they are.
QStringList ManualOptions(const QString& page)
{
    const qsizetype start = page.indexOf(QStringLiteral("\n.SH OPTIONS\n"));
    const QString section = page.mid(start, page.indexOf(QStringLiteral("\n.SH "), start + 1) - start);
    static const QRegularExpression entry(QLatin1String("^\\.TP\n\\.(B[IR]?) (.*)$"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression argument(QLatin1String("\"([^\"]*)\"|(\\S+)"));
    QStringList options;
    for (const QRegularExpressionMatch& match : entry.globalMatch(section)) {
        QStringList arguments;
        for (const QRegularExpressionMatch& word : argument.globalMatch(match.captured(2)))
            arguments << word.captured(word.lastCapturedIndex());
        const QString shown = arguments.join(match.captured(1) == u"B" ? QStringLiteral(" ") : QString());
        options << QString(shown).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    }
    return options;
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
        QTest::newRow("Qt's options beside a question")
            << QStringList{"-platform", "offscreen", "--channel", "5", "-style=Fusion", "--reverse"}
            << "CH0 open\nCH1 open\nCH2 open\nCH3 open\nCH4 open\nCH5 fitted\nCH6 open\nCH7 open\n";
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
                                     "--channel <number>", "--json", "--version", "Exit status"})
            QVERIFY2(run.output.contains(QLatin1String(expected)), expected);
    }

    // The manual page lists the options --help lists, in the same order and with the same
    // arguments, so an option added to one and not the other is found here.
    void manualPageListsTheOptions()
    {
        const Run run = RunProgram({"--help"});
        QCOMPARE(run.status, 0);
        QFile page(QStringLiteral(QX_MANUAL_PAGE));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QStringList options = HelpOptions(run.output);
        QVERIFY2(options.contains("--address hex") && options.contains("-h, --help"), qPrintable(options.join('|')));
        QCOMPARE(ManualOptions(QString::fromUtf8(page.readAll())), options);
    }

    void badInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("accepted");

        const QString hex = "digits 0-9 and A-F, no prefix or sign, at most 8 digits after any leading zeros";
        const QString jumpers = "name the fitted ones from A3 to A9, separated by commas";
        const QString channels = "give an A/D channel number from 0 to 7";
        const QString options = "the options are --address HEX, --jumpers LIST, --channel 0-7, --json, --help";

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
        QTest::newRow("Qt's platform option with an equals sign, which Qt does not take")
            << QStringList{"-platform=offscreen"} << "Unknown option 'platform'" << options;
        QTest::newRow("Qt's options beside a bad question") << QStringList{"-style", "Fusion", "--channel", "9"}
                                                             << R"(--channel "9" is out of range)" << channels;
        QTest::newRow("bare argument") << QStringList{"300"} << R"(unexpected argument "300")" << options;
        QTest::newRow("JSON of nothing") << QStringList{"--json"} << "nothing to answer"
                                         << "give one of --address, --jumpers and --channel";
        QTest::newRow("two questions") << QStringList{"--address", "300", "--channel", "1"} << "one question at a time"
                                       << "give only one of --address, --jumpers and --channel";
        QTest::newRow("question asked twice") << QStringList{"--address", "300", "--address", "2A8"}
                                              << "--address is given more than once" << "give it once";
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

    void windowWithoutDisplaySaysWhatToDo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no options") << QStringList{};
        QTest::newRow("Qt's options only") << QStringList{"-style", "Fusion", "-reverse"};
    }

    void windowWithoutDisplaySaysWhatToDo()
    {
        QFETCH(QStringList, arguments);
        const Run run = RunProgram(arguments);
        QCOMPARE(run.output, QString());
        QCOMPARE(run.error, QString("qx7700-setup needs a display for its window: start it as xvfb-run -a "
                                    "qx7700-setup, or get the answers without a window on the command line "
                                    "(qx7700-setup --help).\n"));
        QCOMPARE(run.status, 1);
    }

    // A platform that brings its own screen needs no display, and Qt's own options, chosen
    // through either the environment or -platform, start the window like no options at all.
    void windowStarts_data()
    {
        QTest::addColumn<QString>("platformVariable");
        QTest::addColumn<QStringList>("arguments");

        QTest::newRow("offscreen") << "offscreen" << QStringList{};
        QTest::newRow("-platform") << QString() << QStringList{"-platform", "offscreen"};
        QTest::newRow("--platform") << QString() << QStringList{"--platform", "offscreen"};
        QTest::newRow("style and direction") << "offscreen" << QStringList{"-style", "Fusion", "--reverse"};
        QTest::newRow("style with an equals sign") << "offscreen" << QStringList{"--style=Fusion"};
        QTest::newRow("first window's geometry and title")
            << "offscreen" << QStringList{"-qwindowgeometry", "640x480+10+10", "-qwindowtitle", "QX"};
        QTest::newRow("X11's display, kept for X11") << "offscreen" << QStringList{"-display", ":99"};
    }

    void windowStarts()
    {
        QFETCH(QString, platformVariable);
        QFETCH(QStringList, arguments);
        QProcessEnvironment environment = WithoutDisplay();
        if (!platformVariable.isEmpty())
            environment.insert("QT_QPA_PLATFORM", platformVariable);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QX_PROGRAM), arguments);
        QVERIFY(process.waitForStarted());
        const bool waiting = QTest::qWaitFor(
            [&] { return process.state() == QProcess::NotRunning || WaitsForEvents(process.processId()); }, 60000);
        const bool running = process.state() == QProcess::Running;
        process.kill();
        process.waitForFinished();
        QVERIFY2(running, process.readAllStandardError().constData());
        QVERIFY2(waiting, "the program never waited in its event loop");
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    }
};

QX_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
