/*
 * Starts the built setup program as a child process and checks what a caller gets from it:
 * standard output, standard error, exit status and the files it leaves. Each start takes its
 * environment from WithoutDisplay, so the desktop the tests run in does not reach the program; a
 * test that needs a display variable or a platform puts it back itself. The plain cases go through
 * RunProgram, while tests that need a working directory, a pipe, another user or a running window
 * drive their own QProcess. The expected statuses are 0 for an answer, 1 for a window without a
 * display and 2 for a refusal. The tests share no state: what one run writes goes into a temporary
 * folder or file system made for that test.
 */
#include "jumpers/MessageText.h"
#include "tests/CoreTestMain.h"
#include "tests/IoportsFixture.h"
#include "tests/PdfTools.h"
#include "tests/SmallTmpfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <cstring>
#include <optional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A default Run stands for a program that did not start, did not end in time or crashed. Its empty
// texts equal the empty texts many tests expect, so only the status of -1, which no test expects,
// makes such a run fail: a test must compare the status as well as the texts.
struct Run {
    int status = -1;
    QString output;
    QString error;
};

// No display of any kind and Qt left to its default platform, as on a headless PC/104 stack.
QProcessEnvironment WithoutDisplay()
{
    // The rest of the environment is kept, so the program still finds what it needs through PATH
    // and the like. QT_QPA_PLATFORM has to go along with the two display variables: with a value
    // such as offscreen inherited from the test run, the window would open and the tests that
    // expect a refusal would fail.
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
    // This is a look at one instant, so the caller has to ask again until it holds. A process that
    // has ended has no such file, which gives false like any other state. The name is searched for
    // "poll" and not compared whole, as the function's full name differs between kernels.
    QFile waitChannel(QStringLiteral("/proc/%1/wchan").arg(pid));
    return waitChannel.open(QIODevice::ReadOnly) && waitChannel.readAll().contains("poll");
}

// What the window says a person without a display can do.
const QString kWhatToDo = "start the window in a desktop session, or from one over ssh -X, or get the answers without "
                          "a window on the command line (qx7700-setup --address 2A8, or --help)";

// An X display with no server: none holds its lock file or its socket.
QString AbsentXDisplay()
{
    // Counts up from 146 until neither file exists: with a lock file for 146 and nothing for 147,
    // the result is ":147". Both files are looked at, as either alone is a sign that the number is
    // taken.
    int number = 146;
    while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    return QStringLiteral(":%1").arg(number);
}

// A socket file that no one listens on any longer, as a compositor that ended leaves behind.
bool LeaveSocketBehind(const QString& path)
{
    // Binding creates the socket file, and closing the descriptor does not remove it. As nothing
    // listens any more, a client that connects to the path is refused, which differs from a path
    // that does not exist. Zeroing the structure first leaves the copied path with its terminating
    // zero.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    // The name must be shorter than the field, not just as long, so that a zero byte remains after
    // it. On Linux the field has 108 bytes, so a path of 107 bytes is the longest taken; a longer
    // one makes the test fail at its QVERIFY and is not cut.
    if (std::size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The bind is tried only on a valid descriptor, and its result is kept before the close, as
    // the caller needs to know whether the file was made.
    const bool bound = listener >= 0 && ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(listener);
    return bound;
}

// Waits up to 30 seconds for the program to end, then reads both channels, which QProcess has
// buffered meanwhile. The program runs in the test's own working directory, so a relative file
// name in the arguments would land there; tests that may write one set a folder themselves. An
// exit status is reported only after a normal exit.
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
    // An option line starts with exactly two blanks and a dash, and the option text ends at the
    // next two blanks or at the line's end. So a line "  --address <hex>  some words" gives
    // "--address hex" once the angle brackets are removed, the form ManualOptions produces too.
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
    // The search for the next heading begins one character after the start, or it would find the
    // OPTIONS heading itself and give an empty section.
    const qsizetype start = page.indexOf(QStringLiteral("\n.SH OPTIONS\n"));
    const QString section = page.mid(start, page.indexOf(QStringLiteral("\n.SH "), start + 1) - start);
    // Takes only a macro line that directly follows .TP; the macro's name and its arguments are
    // captured apart, as the name decides how the arguments are joined.
    static const QRegularExpression entry(QLatin1String("^\\.TP\n\\.(B[IR]?) (.*)$"),
                                          QRegularExpression::MultilineOption);
    // An argument is either quoted, with its blanks kept, or a run of characters without blanks.
    // Only one of the two groups takes part in a match, so the index of the last captured group
    // picks the right one.
    static const QRegularExpression argument(QLatin1String("\"([^\"]*)\"|(\\S+)"));
    QStringList options;
    for (const QRegularExpressionMatch& match : entry.globalMatch(section)) {
        QStringList arguments;
        for (const QRegularExpressionMatch& word : argument.globalMatch(match.captured(2)))
            arguments << word.captured(word.lastCapturedIndex());
        // For example, .BR \-h ", " \-\-help has three arguments joined with nothing between them,
        // and turning each \- into a dash then gives "-h, --help". A macro line of .B would get a
        // blank between its arguments.
        const QString shown = arguments.join(match.captured(1) == u"B" ? QStringLiteral(" ") : QString());
        options << QString(shown).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    }
    return options;
}

// text as a JSON string, quotes and all.
QByteArray Json(const QString& text)
{
    // QJsonDocument takes an array or an object and no bare string, so the text is wrapped in an
    // array of one and the brackets are sliced off: ["a"] becomes "a" with its quotes. The
    // escaping matters for messages that quote a file's path.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.sliced(1, array.size() - 2);
}

// The JSON of --free for the runs given, first and last address of each: the runs, then every
// address in them.
QByteArray FreeJson(std::initializer_list<std::pair<int, int>> runs)
{
    // Both ends of a run are inclusive, and the addresses go up by 8, the span of ports at one
    // base address. The run 280 to 2A0 adds one object to the runs and 280, 288, 290, 298 and 2A0
    // to the addresses. The last address must lie a multiple of 8 above the first, or it would be
    // absent from the list.
    QJsonArray runObjects;
    QJsonArray addresses;
    for (const auto& [first, last] : runs) {
        runObjects.append(QJsonObject{{"first", QString::number(first, 16).toUpper()}, {"last", QString::number(last, 16).toUpper()}});
        for (int address = first; address <= last; address += 8)
            addresses.append(QString::number(address, 16).toUpper());
    }
    return QJsonDocument(QJsonObject{{"free", addresses}, {"runs", runObjects}}).toJson();
}

} // namespace

// Qt Test calls the private slots; one whose name ends in _data fills the table for the slot of
// the same name, which then runs once for each row. The column names are the link between the two,
// so the names given to addColumn and QFETCH must be changed together.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Each row reads the ports claimed on the machine from a listing that claims none of the
    // card's, so the answers are the same on any machine, unless it names another listing.
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");

        // 2A8 has bits 9, 7, 5 and 3 set, so A9, A7, A5 and A3 are open, and the clear bits 8, 6
        // and 4 have their jumpers fitted.
        QTest::newRow("address")
            << QStringList{"--address", "2A8"}
            << "A3 open\nA4 fitted\nA5 open\nA6 fitted\nA7 open\nA8 fitted\nA9 open\n";
        // The lowest jumper is A3, so the bits below it cannot be set and 301 falls to 300. The
        // Actual line tells the user of the change; in the row above, where the typed address can
        // be set as it is, no such line follows.
        QTest::newRow("address the card cannot take")
            << QStringList{"--address", "301"}
            << "A3 fitted\nA4 fitted\nA5 fitted\nA6 fitted\nA7 fitted\nA8 open\nA9 open\nActual: 300\n";
        QTest::newRow("address with leading zeros, lower case")
            << QStringList{"--address=002a8"}
            << "A3 open\nA4 fitted\nA5 open\nA6 fitted\nA7 open\nA8 fitted\nA9 open\n";
        // 3FF drops to 3F8, whose seven jumper bits are all set, so no jumper is fitted. The
        // overlap comes after the Actual line, on standard output and with status 0: ports in use
        // are a warning and no refusal.
        QTest::newRow("address on ports in use")
            << QStringList{"--address", "3FF"}
            << "A3 open\nA4 open\nA5 open\nA6 open\nA7 open\nA8 open\nA9 open\nActual: 3F8\n"
               "ports 3F8-3FF overlap COM1 (3F8-3FF)\n";
        // A fitted jumper clears its bit. From 3F8, the address with none fitted, A3 takes 8, A5
        // takes 20 and A9 takes 200, all hexadecimal, which leaves 1D0.
        QTest::newRow("jumpers") << QStringList{"--jumpers", "A3,A5,A9"} << "Base address: 1D0\n";
        QTest::newRow("jumpers in any case, order and spacing") << QStringList{"--jumpers", "a9, A3,a5"}
                                                                << "Base address: 1D0\n";
        // With all seven bits clear the address is 0, and this is the one row of jumpers whose
        // answer holds an Actual line as well.
        QTest::newRow("every jumper fitted")
            << QStringList{"--jumpers", "A3,A4,A5,A6,A7,A8,A9"}
            << "Base address: 0\nActual: 0\nports 0-7 overlap system board (0-FF)\n";
        // An empty list is a proper question meaning that no jumper is fitted, so all seven bits
        // are set and the answer is 3F8. An empty value for --address or an empty name between two
        // commas is refused instead, as the rows of badInput show.
        QTest::newRow("no jumper fitted") << QStringList{"--jumpers", ""}
                                          << "Base address: 3F8\nports 3F8-3FF overlap COM1 (3F8-3FF)\n";
        QTest::newRow("channel")
            << QStringList{"--channel", "5"}
            << "CH0 open\nCH1 open\nCH2 open\nCH3 open\nCH4 open\nCH5 fitted\nCH6 open\nCH7 open\n";
        // A reserved channel is still answered in full; the note follows the jumpers and the
        // status stays 0.
        QTest::newRow("last channel")
            << QStringList{"--channel", "7"}
            << "CH0 open\nCH1 open\nCH2 open\nCH3 open\nCH4 open\nCH5 open\nCH6 open\nCH7 fitted\n"
               "channel 7 is reserved for the card's temperature sensor\n";
        QTest::newRow("version") << QStringList{"--version"} << "qx7700-setup " QX_VERSION "\n";
        QTest::newRow("short version") << QStringList{"-v"} << "qx7700-setup " QX_VERSION "\n";
        // Options that belong to Qt may stand before, between and after the program's own, with
        // one dash or two, and do not change the answer.
        QTest::newRow("Qt's options beside a question")
            << QStringList{"-platform", "offscreen", "--channel", "5", "-style=Fusion", "--reverse"}
            << "CH0 open\nCH1 open\nCH2 open\nCH3 open\nCH4 open\nCH5 fitted\nCH6 open\nCH7 open\n";

        const QString a2a8 = "A3 open\nA4 fitted\nA5 open\nA6 fitted\nA7 open\nA8 fitted\nA9 open\n";
        const QString ch5 = "CH0 open\nCH1 open\nCH2 open\nCH3 open\nCH4 open\nCH5 fitted\nCH6 open\nCH7 open\n";
        QTest::newRow("address with 0x") << QStringList{"--address", "0x2A8"} << a2a8;
        QTest::newRow("address with 0X, lower case") << QStringList{"--address", "0X2a8"} << a2a8;
        QTest::newRow("0x and an address the card cannot take")
            << QStringList{"--address", "0x301"}
            << "A3 fitted\nA4 fitted\nA5 fitted\nA6 fitted\nA7 fitted\nA8 open\nA9 open\nActual: 300\n";
        // The questions are asked in one order and answered in another: the address comes before
        // the channel, whatever the command line says. Each answer ends its own last line, so the
        // extra newline makes one blank line between answers.
        QTest::newRow("two questions, in a fixed order")
            << QStringList{"--channel", "5", "--address", "2A8"} << a2a8 + "\n" + ch5;
        // Fixes the whole order: address, jumpers, channel, free addresses. The arguments are
        // given in a different order, so a program that answered as it reads would fail here.
        QTest::newRow("every question")
            << QStringList{"--free", "--jumpers", "A3,A5,A9", "--channel", "5", "--address", "2A8"}
            << a2a8 + "\nBase address: 1D0\n\n" + ch5 +
                   "\nFree base addresses: 100-168, 178-1E8, 1F8, 208-270, 280-2E0, 2F0, 300-368, 380-3A8, 3E0\n";
        // A run such as 100-168 names base addresses in steps of 8 and not ports, and a base
        // address with no free neighbour stands alone, as 1F8 does.
        QTest::newRow("free addresses by the common table alone")
            << QStringList{"--free"}
            << "Free base addresses: 100-168, 178-1E8, 1F8, 208-270, 280-2E0, 2F0, 300-368, 380-3A8, 3E0\n";
        // Beside the row above, this list lacks two base addresses: 100, so its first run starts
        // at 108, and 2A8, which splits the run 280-2E0 into 280-2A0 and 2B0-2E0.
        QTest::newRow("free addresses on a machine")
            << QStringList{"--free", "--ioports", IoportsFixture("nested.txt")}
            << "Free base addresses: 108-168, 178-1E8, 1F8, 208-270, 280-2A0, 2B0-2E0, 2F0, 300-368, 380-3A8, 3E0\n";
        QTest::newRow("address claimed on a machine")
            << QStringList{"--address", "2A8", "--ioports", IoportsFixture("nested.txt")}
            << a2a8 + "ports 2A8-2AF overlap serial (2A8-2AF), claimed in \"" + IoportsFixture("nested.txt") + "\"\n";
        // Only A3 is left open, so only bit 3 is set and the base address is 8, with ports 8 to F.
        // A range from the common table and one from the listing both cover these ports; they are
        // joined by "and", and the claim with the listing's name comes last.
        QTest::newRow("name with a colon, and a common range besides")
            << QStringList{"--jumpers", "A4,A5,A6,A7,A8,A9", "--ioports", IoportsFixture("nested.txt")}
            << "Base address: 8\nports 8-F overlap system board (0-FF) and dma1 (0-1F), claimed in \"" +
                   IoportsFixture("nested.txt") + "\"\n";
        // Here the listing claims the range that the common table also knows as COM1. The answer
        // names it once, under the common name, and adds where it is claimed.
        QTest::newRow("COM1 claimed, as root sees this machine's")
            << QStringList{"--address", "3FF", "--ioports", IoportsFixture("com1.txt")}
            << "A3 open\nA4 open\nA5 open\nA6 open\nA7 open\nA8 open\nA9 open\nActual: 3F8\n"
               "ports 3F8-3FF overlap COM1 (3F8-3FF), claimed in " + Quoted(IoportsFixture("com1.txt")) + "\n";
        // This listing is refused when free addresses are asked for. A channel has no ports to
        // check, so the program must answer without opening the file.
        QTest::newRow("the channel reads no listing")
            << QStringList{"--channel", "5", "--ioports", IoportsFixture("binary.txt")} << ch5;
    }

    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        // Only an argument that is exactly "--ioports" counts as a listing already given. A row
        // that wrote it as "--ioports=file" or with one dash would get a second listing added
        // here, and the program refuses an option given twice, so rows for this test must keep the
        // two-argument form.
        if (!arguments.contains("--ioports"))
            arguments << "--ioports" << IoportsFixture("above-card.txt");
        const Run run = RunProgram(arguments);
        // Comparing standard error first puts the program's own message into the report when a run
        // is refused, before the comparison of the output can end the test.
        QCOMPARE(run.error, QString());
        QCOMPARE(run.output, output);
        QCOMPARE(run.status, 0);
    }

    void jsonAnswers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("json");

        // The address is the one the jumpers can set, 3F8, and not the 3FF that was asked for; the
        // feedback carries the same words as the text answer. "claimed" is false where only the
        // common table knows the range.
        QTest::newRow("address")
            << QStringList{"--json", "--address", "3FF"}
            << QByteArray(R"json({"address": "3F8", "feedback": "Actual: 3F8",
                "jumpers": {"A3": "open", "A4": "open", "A5": "open", "A6": "open", "A7": "open", "A8": "open", "A9": "open"},
                "overlaps": [{"name": "COM1", "first": "3F8", "last": "3FF", "claimed": false}],
                "warning": "ports 3F8-3FF overlap COM1 (3F8-3FF)"})json");
        // 3B8 has every jumper bit set but bit 6, so only A6 is fitted. Its ports 3B8 to 3BF lie
        // inside the VGA range and contain the parallel port's 3BC to 3BF, so both overlaps are
        // listed, and their order counts, as they stand in an array.
        QTest::newRow("address overlapping two ranges")
            << QStringList{"--address", "3B8", "--json"}
            << QByteArray(R"json({"address": "3B8", "feedback": "",
                "jumpers": {"A3": "open", "A4": "open", "A5": "open", "A6": "fitted", "A7": "open", "A8": "open", "A9": "open"},
                "overlaps": [{"name": "VGA", "first": "3B0", "last": "3DF", "claimed": false},
                             {"name": "parallel port", "first": "3BC", "last": "3BF", "claimed": false}],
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
                            "CH4": "open", "CH5": "open", "CH6": "open", "CH7": "open"},
                "reserved": false, "warning": ""})json");
        QTest::newRow("reserved channel")
            << QStringList{"--channel", "7", "--json"}
            << QByteArray(R"json({"channel": 7,
                "jumpers": {"CH0": "open", "CH1": "open", "CH2": "open", "CH3": "open",
                            "CH4": "open", "CH5": "open", "CH6": "open", "CH7": "fitted"},
                "reserved": true, "warning": "channel 7 is reserved for the card\u0027s temperature sensor"})json");
        // The same range as in the first row, now claimed by the listing, so "claimed" turns true
        // and the warning names the file. The path is known only at run time, which is why this
        // string is built by Json and not written into the raw text.
        QTest::newRow("address claimed on a machine")
            << QStringList{"--json", "--address", "0x3F8", "--ioports", IoportsFixture("nested.txt")}
            << QByteArray(R"json({"address": "3F8", "feedback": "",
                "jumpers": {"A3": "open", "A4": "open", "A5": "open", "A6": "open", "A7": "open", "A8": "open", "A9": "open"},
                "overlaps": [{"name": "COM1", "first": "3F8", "last": "3FF", "claimed": true}],
                "warning": )json" + Json("ports 3F8-3FF overlap COM1 (3F8-3FF), claimed in \"" + IoportsFixture("nested.txt") + "\"") +
                       "}");
        // "free" holds each address by itself and "runs" only the ends, so two neighbouring
        // addresses give two entries in the one and a single run in the other.
        QTest::newRow("free addresses, every one")
            << QStringList{"--free", "--json", "--ioports", IoportsFixture("two-free.txt")}
            << QByteArray(R"json({"free": ["360", "368"], "runs": [{"first": "360", "last": "368"}]})json");
        // These ten runs are those of the text answer for the same listing; when the fixture
        // changes, both rows have to change.
        QTest::newRow("free addresses, in runs and one by one")
            << QStringList{"--free", "--json", "--ioports", IoportsFixture("nested.txt")}
            << FreeJson({{0x108, 0x168}, {0x178, 0x1E8}, {0x1F8, 0x1F8}, {0x208, 0x270}, {0x280, 0x2A0}, {0x2B0, 0x2E0},
                         {0x2F0, 0x2F0}, {0x300, 0x368}, {0x380, 0x3A8}, {0x3E0, 0x3E0}});
        // A single question's answer is the whole object, while several are put under the name of
        // their question. So "address" is a string in the first rows and an object here, with a
        // string of that name inside it.
        QTest::newRow("several questions, each under its name")
            << QStringList{"--json", "--channel", "5", "--address", "2A8"}
            << QByteArray(R"json({
                "address": {"address": "2A8", "feedback": "",
                    "jumpers": {"A3": "open", "A4": "fitted", "A5": "open", "A6": "fitted", "A7": "open", "A8": "fitted", "A9": "open"},
                    "overlaps": [], "warning": ""},
                "channel": {"channel": 5,
                    "jumpers": {"CH0": "open", "CH1": "open", "CH2": "open", "CH3": "open",
                                "CH4": "open", "CH5": "fitted", "CH6": "open", "CH7": "open"},
                    "reserved": false, "warning": ""}})json");
    }

    void jsonAnswers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, json);
        if (!arguments.contains("--ioports"))
            arguments << "--ioports" << IoportsFixture("above-card.txt");
        const Run run = RunProgram(arguments);
        QCOMPARE(run.error, QString());
        QCOMPARE(run.status, 0);
        // Both sides are compared after parsing, so blanks and the order of an object's members do
        // not matter, but the order within arrays does. The parse error is checked first because
        // bad JSON yields a null document. A slip in a row's own JSON also shows, as its null
        // document differs from a valid answer.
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
        QVERIFY2(run.output.startsWith("Usage: qx7700-setup [options]\n"), qPrintable(run.output));
        // Looks for the parts a user cannot do without and leaves the wording between them free,
        // so that the help can be reworded without changing this test.
        for (const char* expected : {"--address <hex>", "0x2A8", "--jumpers <list>", "any letter case", "empty list",
                                     "--channel <number>", "--free", "--ioports <file>", "/proc/ioports", "--json",
                                     "--sheet <file>", "--version", "Exit status"})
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
        // Without this check two empty lists would count as equal, for instance after a change of
        // layout that keeps both expressions from matching. Two known entries in the help's list
        // show that reading it works, and the comparison below then holds the page to it.
        QVERIFY2(options.contains("--address hex") && options.contains("-h, --help"), qPrintable(options.join('|')));
        QCOMPARE(ManualOptions(QString::fromUtf8(page.readAll())), options);
    }

    void badInput_data()
    {
        // The fault must open the message right after the program's name, while the accepted part
        // may stand anywhere in it. An empty accepted part is found in any message, so such a row
        // checks the fault alone.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("accepted");

        const QString hex =
            "digits 0-9 and A-F, optionally after 0x, no sign, at most 8 digits after any leading zeros";
        const QString jumpers = "name the fitted ones from A3 to A9, separated by commas";
        const QString channels = "give an A/D channel number from 0 to 7";
        const QString options = "the options are --address HEX, --jumpers LIST, --channel NUMBER, --free, --ioports FILE, "
                                "--json, --sheet FILE, --help and --version";

        QTest::newRow("address not hexadecimal") << QStringList{"--address", "3G0"}
                                                 << R"(--address "3G0" is not hexadecimal)" << hex;
        QTest::newRow("address with another prefix") << QStringList{"--address", "$300"}
                                                     << R"(--address "$300" is not hexadecimal)" << hex;
        // One prefix at most is taken off, so what remains of 0x0x300 still holds an x and is no
        // hexadecimal number.
        QTest::newRow("0x twice") << QStringList{"--address", "0x0x300"} << R"(--address "0x0x300" is not hexadecimal)"
                                  << hex;
        QTest::newRow("0x alone") << QStringList{"--address", "0x"} << R"(--address "0x" has no digits)" << hex;
        // Nine digits follow the prefix, one more than the eight allowed. Leading zeros do not
        // count, so 002a8 is accepted among the answers.
        QTest::newRow("0x and too long") << QStringList{"--address", "0x100000000"}
                                         << R"(--address "0x100000000" is too long)" << hex;
        // Blanks are not trimmed from an address, though they are allowed after the commas of a
        // jumper list.
        QTest::newRow("address with a blank") << QStringList{"--address", "300 "}
                                              << R"(--address "300 " is not hexadecimal)" << hex;
        QTest::newRow("address too long") << QStringList{"--address", "100000000"}
                                          << R"(--address "100000000" is too long)" << hex;
        QTest::newRow("address empty") << QStringList{"--address", ""} << R"(--address "" is empty)" << hex;
        // A long value is cut to its first kQuotedStart characters, followed by an ellipsis and
        // the full length, so that the message stays one readable line even for a pasted page.
        QTest::newRow("pasted page as address")
            << QStringList{"--address", QString(10000, u'F')}
            << "--address \"" + QString(kQuotedStart, u'F') + "…\" (10000 characters) is too long" << hex;
        // The longest value that is still quoted in full, with no ellipsis and no count. It is
        // made of G, so the fault named is the wrong letter and not the length.
        QTest::newRow("address just short enough to quote whole")
            << QStringList{"--address", QString(kQuotedWhole, u'G')}
            << "--address \"" + QString(kQuotedWhole, u'G') + "\" is not hexadecimal"
            << hex;
        QTest::newRow("address missing") << QStringList{"--address"} << "--address needs a value"
                                         << "; give it as --address HEX";
        QTest::newRow("value missing after Qt's options")
            << QStringList{"-style", "Fusion", "--channel"} << "--channel needs a value" << "; give it as --channel NUMBER";
        QTest::newRow("value for an option that takes none") << QStringList{"--free=3F8"}
                                                             << R"(--free takes no value, and was given "3F8")"
                                                             << "; give --free alone";
        // The fault quotes the option as it was typed, with one dash, while the advice gives the
        // form with two.
        QTest::newRow("value for an option that takes none, one dash") << QStringList{"-json=yes", "--address", "300"}
                                                                       << R"(-json takes no value, and was given "yes")"
                                                                       << "; give --json alone";
        const QString page(10000, u'F');
        const QString pageStart = '"' + QString(kQuotedStart, u'F') + "…\" (10000 characters)";
        QTest::newRow("pasted page as a value for an option that takes none")
            << QStringList{"--free=" + page} << "--free takes no value, and was given " + pageStart << "--free alone";
        // The two dashes belong to the quoted text: they take two of the kQuotedStart characters,
        // and they make the length 10002 for a page of 10000.
        QTest::newRow("pasted page as an option") << QStringList{"--" + page}
                                                  << "\"--" + QString(kQuotedStart - 2, u'F') + "…\" (10002 characters) is not an option"
                                                  << "";
        // Without a comma the page is a list of one name, so it appears twice in the message, once
        // as the whole value and once as the wrong name, and is shortened both times.
        QTest::newRow("pasted page as jumpers") << QStringList{"--jumpers", page}
                                                << "--jumpers " + pageStart + " holds " + pageStart << jumpers;
        QTest::newRow("pasted page as a channel") << QStringList{"--channel", page}
                                                  << "--channel " + pageStart + " is not a number" << channels;
        QTest::newRow("pasted page as a listing") << QStringList{"--free", "--ioports", page}
                                                  << "--ioports " + pageStart + " cannot be read: file name too long" << "";
        QTest::newRow("pasted page as a sheet") << QStringList{"--sheet", page}
                                                << "--sheet " + pageStart + " is not written: file name too long" << "";
        // Names are compared without regard to case, so a3 repeats A3, and the message gives the
        // name in capitals.
        QTest::newRow("jumper named twice") << QStringList{"--jumpers", "A3,A5,a3"}
                                            << R"(--jumpers "A3,A5,a3" names "A3" twice)" << "such as A3,A5,A9, each once";
        const QString listingAdvice = "; give a copy of /proc/ioports of the card's machine, made as root";
        const QString missing = IoportsFixture("missing.txt");
        QTest::newRow("named listing that does not exist")
            << QStringList{"--address", "3F8", "--ioports", missing}
            << "--ioports " + Quoted(missing) + " cannot be read: no such file or directory" << listingAdvice;
        QTest::newRow("named listing that is a folder")
            << QStringList{"--free", "--ioports=" + IoportsFixture("")}
            << "--ioports " + Quoted(IoportsFixture("")) + " cannot be read: file to open is a directory" << listingAdvice;
        QTest::newRow("named listing that does not exist, for a sheet")
            << QStringList{"--sheet", "unwritten.pdf", "-ioports", missing}
            << "--ioports " + Quoted(missing) + " cannot be read: no such file or directory" << listingAdvice;
        // A value may begin with a dash, so -300 is read as the address and not as another option.
        // The refusal is plain text on standard error even when JSON was asked for.
        QTest::newRow("bad address as JSON") << QStringList{"--json", "--address", "-300"}
                                             << R"(--address "-300" is not hexadecimal)" << hex;
        QTest::newRow("jumper below A3") << QStringList{"--jumpers", "A3,A2"}
                                         << R"(--jumpers "A3,A2" holds "A2", which is not a base-address jumper)" << jumpers;
        QTest::newRow("jumper above A9") << QStringList{"--jumpers", "A10"}
                                         << R"(--jumpers "A10" holds "A10", which is not a base-address jumper)" << jumpers;
        QTest::newRow("channel jumper") << QStringList{"--jumpers", "CH3"}
                                        << R"(--jumpers "CH3" holds "CH3", which is not a base-address jumper)" << jumpers;
        QTest::newRow("empty jumper name") << QStringList{"--jumpers", "A3,,A5"}
                                           << R"(--jumpers "A3,,A5" holds "", which is not a base-address jumper)" << jumpers;
        QTest::newRow("channel too high") << QStringList{"--channel", "8"} << R"(--channel "8" is out of range)"
                                          << channels;
        QTest::newRow("channel negative") << QStringList{"--channel", "-1"} << R"(--channel "-1" is out of range)"
                                          << channels;
        QTest::newRow("channel not a number") << QStringList{"--channel", "five"}
                                              << R"(--channel "five" is not a number)" << channels;
        QTest::newRow("misspelt option") << QStringList{"--adress", "300"}
                                         << "--adress is not an option; did you mean --address?" << "";
        QTest::newRow("Caps Lock") << QStringList{"--ADDRESS", "300"} << "--ADDRESS is not an option; did you mean --address?"
                                   << "";
        QTest::newRow("a capital and a slip") << QStringList{"--Chanel", "5"}
                                              << "--Chanel is not an option; did you mean --channel?" << "";
        // Each mistyped option gets its own suggestion, in the order given, and is quoted with the
        // value that was attached to it.
        QTest::newRow("two mistyped options") << QStringList{"--chanel=5", "--jason"}
                                               << "--chanel=5 and --jason are not options; did you mean --channel and --json?"
                                               << "";
        // A suggestion is made only if there is one for each unknown option. Here --colour has
        // none, so the full list of options takes the place of the near match for --jason too.
        QTest::newRow("two unknown options, one like ours") << QStringList{"--jason", "--colour"}
                                                            << "--jason and --colour are not options; " + options << "";
        QTest::newRow("start of an option") << QStringList{"--ioport", "ports.txt"}
                                            << "--ioport is not an option; did you mean --ioports?" << "";
        QTest::newRow("letters swapped") << QStringList{"--jumpres", "A3"}
                                         << "--jumpres is not an option; did you mean --jumpers?" << "";
        QTest::newRow("option nothing like ours") << QStringList{"--colour"} << "--colour is not an option; " + options
                                                  << "";
        QTest::newRow("one letter short") << QStringList{"--jso"} << "--jso is not an option; did you mean --json?" << "";
        QTest::newRow("Qt's platform option with an equals sign, which Qt does not take")
            << QStringList{"-platform=offscreen"} << "-platform=offscreen is not an option; " + options << "";
        QTest::newRow("Qt's options beside a bad question") << QStringList{"-style", "Fusion", "--channel", "9"}
                                                             << R"(--channel "9" is out of range)" << channels;
        QTest::newRow("bare argument") << QStringList{"300"}
                                       << R"("300" follows no option; give each value after its option: )" + options << "";
        // --json shapes an answer but asks nothing, and the same holds for --ioports in the next
        // row; neither may end in an empty success.
        QTest::newRow("JSON of nothing") << QStringList{"--json"} << "nothing to answer"
                                         << "give one or more of --address, --jumpers, --channel and --free";
        QTest::newRow("a listing but no question") << QStringList{"--ioports", IoportsFixture("nested.txt")}
                                                   << "nothing to answer" << "--free";
        // Two things are wrong here, as this listing is refused when it is read. The message must
        // name the channel, so the values on the command line are checked before the file.
        QTest::newRow("bad channel among good questions")
            << QStringList{"--address", "2A8", "--channel", "9", "--ioports", IoportsFixture("binary.txt")}
            << R"(--channel "9" is out of range)" << channels;
        QTest::newRow("listing that is not text")
            << QStringList{"--free", "--ioports", IoportsFixture("binary.txt")}
            << "--ioports " + Quoted(IoportsFixture("binary.txt")) + " is not a text file, so it is no list of I/O ports"
            << "; give a copy of /proc/ioports of the card's machine, made as root";
        QTest::newRow("sheet of a bad address") << QStringList{"--sheet", "unwritten.pdf", "--address", "3G0"}
                                                << R"(--address "3G0" is not hexadecimal)" << hex;
        QTest::newRow("sheet of a bad channel") << QStringList{"--sheet", "unwritten.pdf", "--channel", "9"}
                                                << R"(--channel "9" is out of range)" << channels;
        // A sheet shows an address and a channel, so the other questions cannot be combined with
        // it and are refused by name.
        QTest::newRow("sheet of jumpers") << QStringList{"--sheet", "unwritten.pdf", "--jumpers", "A3"}
                                          << "--sheet takes only --address, --channel and --ioports; ask for --jumpers apart"
                                          << "";
    }

    void badInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, fault);
        QFETCH(QString, accepted);
        const Run run = RunProgram(arguments);
        // A refusal leaves standard output empty, even where another question of the same command
        // was good, so a script never takes half an answer for a whole one.
        QCOMPARE(run.output, QString());
        QCOMPARE(run.status, 2);
        QVERIFY2(run.error.startsWith("qx7700-setup: " + fault), qPrintable(run.error));
        QVERIFY2(run.error.contains(accepted), qPrintable(run.error));
        // A single newline that is also the last character means exactly one line; a stack of
        // messages or a trailing usage text would fail.
        QCOMPARE(run.error.count(u'\n'), 1);
        QVERIFY(run.error.endsWith(u'\n'));
    }

    // Each option is taken alike in every form the help and Qt's parser accept: two dashes or
    // one, its value after a blank or an equals sign. Each form answers as the first does, and a
    // sheet is written by each.
    void everyFormOfEachOption_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value"); // none for an option that takes none
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QString>("output");

        const QString listing = IoportsFixture("nested.txt");
        const QString free = "Free base addresses: 108-168, 178-1E8, 1F8, 208-270, 280-2A0, 2B0-2E0, 2F0, 300-368, 380-3A8, 3E0\n";
        QTest::newRow("address") << "address" << "2A8" << QStringList{"--ioports", listing}
                                 << "A3 open\nA4 fitted\nA5 open\nA6 fitted\nA7 open\nA8 fitted\nA9 open\n"
                                    "ports 2A8-2AF overlap serial (2A8-2AF), claimed in " + Quoted(listing) + "\n";
        QTest::newRow("jumpers") << "jumpers" << "A3,A5,A9" << QStringList{"--ioports", listing} << "Base address: 1D0\n";
        QTest::newRow("channel") << "channel" << "5" << QStringList{}
                                 << "CH0 open\nCH1 open\nCH2 open\nCH3 open\nCH4 open\nCH5 fitted\nCH6 open\nCH7 open\n";
        QTest::newRow("listing") << "ioports" << listing << QStringList{"--free"} << free;
        // An empty expected output means that the program must print nothing here, not that
        // anything goes; the answer is the file, which is looked at below.
        QTest::newRow("sheet") << "sheet" << "sheet.pdf" << QStringList{"--address", "2A8", "--ioports", listing} << "";
        QTest::newRow("sheet on standard output") << "sheet" << "-" << QStringList{"--channel", "5"} << "%PDF-";
        QTest::newRow("free addresses") << "free" << QString() << QStringList{"--ioports", listing} << free;
        // Here the text itself is compared, so this row also fixes the indentation and the order
        // of the first members, which jsonAnswers leaves open.
        QTest::newRow("JSON") << "json" << QString() << QStringList{"--channel", "0"}
                              << "{\n    \"channel\": 0,\n    \"jumpers\": {\n        \"CH0\": \"fitted\",";
        QTest::newRow("help") << "help" << QString() << QStringList{} << "Usage: qx7700-setup [options]\n";
        QTest::newRow("version") << "version" << QString() << QStringList{} << "qx7700-setup " QX_VERSION "\n";
    }

    void everyFormOfEachOption()
    {
        QFETCH(QString, option);
        QFETCH(QString, value);
        QFETCH(QStringList, others);
        QFETCH(QString, output);
        // An option without a value has two forms, one for each number of dashes. With a value
        // there are four, for example --address 2A8, --address=2A8, -address 2A8 and -address=2A8.
        // The test is for a null string, so a row for an option without a value must give
        // QString() and not "".
        QList<QStringList> forms{{"--" + option}, {"-" + option}};
        if (!value.isNull())
            forms = {{"--" + option, value}, {"--" + option + "=" + value}, {"-" + option, value}, {"-" + option + "=" + value}};
        for (const QStringList& form : forms) {
            // A new folder for each form: in a shared one, the sheet written by the first form
            // would still be there and hide a later form that wrote none.
            QTemporaryDir folder;
            QProcess process;
            process.setProcessEnvironment(WithoutDisplay());
            process.setWorkingDirectory(folder.path());
            process.start(QStringLiteral(QX_PROGRAM), form + others);
            QVERIFY(process.waitForFinished(30000));
            const QString shown = form.join(u' ');
            QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(shown));
            QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
            const QString answer = QString::fromUtf8(process.readAllStandardOutput());
            QVERIFY2(output.isEmpty() ? answer.isEmpty() : answer.startsWith(output), qPrintable(shown + ": " + answer.left(200)));
            if (option == "sheet" && value != "-")
                QVERIFY2(PdfTools::Pages(folder.filePath(value)) == 1, qPrintable(shown));
        }
    }

    // As compressors refuse to pour their bytes onto a terminal, the sheet is not written to one;
    // standard output is a terminal of the test's own, through script(1).
    void sheetIsNotPouredOntoATerminal()
    {
        QProcess process;
        process.setProcessEnvironment(WithoutDisplay());
        // script hands the command to a shell, so the program's path is quoted against blanks in
        // it.
        const QString command = QStringLiteral("'%1' --sheet - --address 2A8").arg(QX_PROGRAM);
        // --return makes script end with the program's own exit status, without which the 2
        // expected below could not be seen. The record that script keeps goes to /dev/null.
        process.start("script", {"--quiet", "--return", "--command", command, "/dev/null"});
        QVERIFY(process.waitForFinished(30000));
        // The program's standard error is on the same terminal, so its message arrives through
        // script's standard output. The terminal turns the newline into a carriage return and a
        // newline, hence the ending in the expected text.
        const QByteArray shown = process.readAllStandardOutput();
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(shown, QByteArray("qx7700-setup: --sheet \"-\" is not written: standard output is a terminal, which "
                                   "would show the PDF as binary; give a file, or send standard output into a pipe or a "
                                   "file, as in --sheet - | lp\r\n"));
    }

    // A person who may not write where they asked is told so; and the kernel hides every port
    // from them, which is said too. Run as the system's nobody, in a folder that is root's.
    void sheetWhereANormalUserMayNotWrite()
    {
        // A temporary folder is open to its owner alone. Others get the right to read and enter
        // it, but not to write, so that the refusal is about writing the sheet and not about
        // reaching the folder.
        QTemporaryDir folder;
        QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                         QFileDevice::ReadOther | QFileDevice::ExeOther));
        const QString file = folder.filePath("sheet.pdf");
        QProcess process;
        process.setProcessEnvironment(WithoutDisplay());
        // Changing the user and group needs root, so this test has to be run as root. Clearing the
        // extra groups keeps root's group rights from reaching the program.
        process.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", QX_PROGRAM, "--sheet", file,
                                  "--ioports", IoportsFixture("hidden.txt")});
        QVERIFY(process.waitForFinished(30000));
        // Two lines in a fixed order: the note on the listing, which does not stop the run, and
        // then the refusal to write, which gives the exit status.
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 "qx7700-setup: " + Quoted(IoportsFixture("hidden.txt")) +
                     " gives every range as 0000-0000, as the kernel does for users other than root; only the ports "
                     "machines commonly use are checked\n"
                     "qx7700-setup: --sheet " + Quoted(file) + " is not written: permission denied; give a file in a "
                     "folder that exists, can be written and has room\n");
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    // Every option that takes a value is refused twice, whatever its values and wherever it comes.
    void optionGivenTwice_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("option");

        const QString listing = IoportsFixture("above-card.txt");
        // The rows vary what might let a repeat slip through: different values, equal values in
        // two forms, and another option standing in between.
        QTest::newRow("address") << QStringList{"--address", "300", "--address", "2A8"} << "--address";
        QTest::newRow("address, the same value twice") << QStringList{"--address=300", "--address", "300"} << "--address";
        QTest::newRow("jumpers") << QStringList{"--jumpers", "A3", "--channel", "5", "--jumpers", "A4"} << "--jumpers";
        QTest::newRow("channel") << QStringList{"--channel", "5", "--channel", "6"} << "--channel";
        QTest::newRow("listing") << QStringList{"--free", "--ioports", listing, "--ioports", listing} << "--ioports";
        QTest::newRow("sheet") << QStringList{"--sheet", "a.pdf", "--sheet", "b.pdf"} << "--sheet";
        QTest::newRow("address for a sheet") << QStringList{"--sheet", "a.pdf", "--address", "300", "--address", "2A8"}
                                             << "--address";
    }

    void optionGivenTwice()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, option);
        QTemporaryDir folder;
        QProcess process;
        process.setProcessEnvironment(WithoutDisplay());
        // The sheet names in the rows are relative, so they would be written into this folder, and
        // its emptiness at the end shows that the refusal came before any writing.
        process.setWorkingDirectory(folder.path());
        process.start(QStringLiteral(QX_PROGRAM), arguments);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 "qx7700-setup: " + option + " is given more than once; give it once\n");
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QCOMPARE(process.exitCode(), 2);
        QVERIFY2(QDir(folder.path()).isEmpty(), "a sheet was written");
    }

    // A sheet that cannot be written is said with its reason, and costs no file: an older sheet of
    // the same name stays as it was, byte for byte, and no part of the new one is left behind.
    void failedSheetKeepsTheOlderFile_data()
    {
        // "where" picks the surroundings that the test sets up, and "name" is the file within
        // them. The kernel rows give a full path that is used as it stands, and the folder row
        // needs no name, as the folder itself is the target.
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");

        QTest::newRow("full disk, over the older file") << "full" << "keep.pdf" << "no space left on device";
        QTest::newRow("full disk, a new file") << "full" << "new.pdf" << "no space left on device";
        QTest::newRow("read-only folder, over the older file") << "read-only" << "keep.pdf" << "read-only file system";
        QTest::newRow("read-only folder, a new file") << "read-only" << "new.pdf" << "read-only file system";
        QTest::newRow("folder that does not exist") << "missing" << "gone/sheet.pdf" << "no such file or directory";
        QTest::newRow("a device that refuses") << "device" << "full" << "no space left on device";
        QTest::newRow("a folder") << "folder" << "" << "it is a folder";
        QTest::newRow("a file of the kernel's")
            << "kernel" << "/proc/version"
            << "it lies in the kernel's proc file system, which holds its own files and takes no others";
        QTest::newRow("a new file among the kernel's")
            << "kernel" << "/proc/sheet.pdf"
            << "it lies in the kernel's proc file system, which holds its own files and takes no others";
    }

    void failedSheetKeepsTheOlderFile()
    {
        QFETCH(QString, where);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        std::optional<SmallTmpfs> tmpfs;
        QTemporaryDir folder;
        QString file = name;
        if (where == "full" || where == "read-only") {
            // The small file system is made only for the rows that need it and goes away with the
            // optional at the end of the test. Its problem is checked before its path is used, so
            // a failed mount is reported as that and not as a wrong message from the program.
            tmpfs.emplace(where == "full" ? SmallTmpfs::Writable : SmallTmpfs::ReadOnly);
            QVERIFY2(tmpfs->Problem().isEmpty(), qPrintable(tmpfs->Problem()));
            file = tmpfs->FilePath(name);
        } else if (where == "missing") {
            file = folder.filePath(name);
        } else if (where == "device") {
            // A node of its own for the machine's full device: a program that renamed over it
            // would put a file in the place of this one, never of /dev/full.
            file = folder.filePath(name);
            // Character device 1, 7 is /dev/full on Linux: it can be opened, but each write fails
            // for lack of space. Making a node needs root, and a failure of mknod ends the test
            // here.
            QCOMPARE(QProcess::execute("mknod", {"-m", "666", file, "c", "1", "7"}), 0);
        } else if (where == "folder") {
            file = folder.path();
        }
        const Run run = RunProgram({"--sheet", file, "--address", "2A8", "--ioports", IoportsFixture("above-card.txt")});
        // Only the file and the reason vary; the advice after them is the same for every row.
        QCOMPARE(run.error, QString("qx7700-setup: --sheet %1 is not written: %2; give a file in a folder that exists, "
                                    "can be written and has room\n")
                                .arg(Quoted(file), reason));
        QCOMPARE(run.output, QString());
        QCOMPARE(run.status, 2);
        // Checked for the rows with a new file as well, where the older file must be untouched and
        // nothing may stand beside it.
        if (tmpfs)
            QVERIFY(tmpfs->HoldsOnlyTheOlderFile());
        // The device row is left out, as its folder rightly holds the node.
        if (where == "missing" || where == "folder")
            QVERIFY(QDir(folder.path()).isEmpty());
        // A rename over the device would have put a file in its place.
        if (where == "device")
            QVERIFY(!QFileInfo(file).isFile());
    }

    // Without a display, and without a window, the same sheet the window saves.
    void sheetIsWrittenWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("lines");

        // The typed spelling is kept in lower case beside the address that can be set: 2a9 has bit
        // 0 set, which no jumper reaches, so 2A8 is used.
        QTest::newRow("address and channel")
            << QStringList{"--address", "2a9", "--channel", "5"}
            << QStringList{"QX-7700 jumper settings", "2a9 as typed, set as 2A8", "A3 leave open", "A4 fit a jumper cap",
                           "CH0 leave open", "CH5 fit a jumper cap"};
        // Without an address or a channel the sheet shows 300 and channel 0. Bits 3 to 7 of 300
        // are clear, so A3 is fitted, and bit 9 is set, so A9 is open.
        QTest::newRow("start values") << QStringList{}
                                      << QStringList{"300", "A3 fit a jumper cap", "A9 leave open", "CH0 fit a jumper cap"};
        QTest::newRow("ports in use") << QStringList{"--address", "3F8"}
                                      << QStringList{"3F8", "A3 leave open", "Warning: ports 3F8-3FF overlap COM1 (3F8-3FF)"};
        const QString nested = IoportsFixture("nested.txt");
        QTest::newRow("ports a given listing claims")
            << QStringList{"--address", "2A8", "--ioports", nested}
            << QStringList{"2A8", "Warning: ports 2A8-2AF overlap serial (2A8-2AF), claimed in " + Quoted(nested),
                           "Checked against the ports commonly in use and those claimed in " + Quoted(nested) +
                               ", another machine's listing."};
    }

    void sheetIsWrittenWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, lines);
        QTemporaryDir folder;
        const QString sheet = folder.filePath("sheet.pdf");
        if (!arguments.contains("--ioports"))
            arguments << "--ioports" << IoportsFixture("above-card.txt");
        const Run run = RunProgram(QStringList{"--sheet", sheet} + arguments);
        QCOMPARE(run.error, QString());
        QCOMPARE(run.output, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(PdfTools::Pages(sheet), 1);
        // A line longer than the page is broken where a blank or a slash lets it: compared as the
        // page's lines joined, without blanks.
        const auto unspaced = [](QString text) { return text.remove(u' '); };
        // Each entry is a whole line of the page, so a short text such as "300" has to stand on a
        // line by itself and is not found inside a longer one.
        const QStringList text = PdfTools::Lines(sheet);
        for (const QString& line : lines) {
            // Only texts of more than 60 characters may be matched across line breaks. Taking the
            // blanks out of both sides makes up for the one that is lost where a line is broken.
            QVERIFY2(text.contains(line) || (line.size() > 60 && unspaced(text.join(QString())).contains(unspaced(line))),
                     qPrintable(line + " not in: " + text.join(" | ")));
        }
    }

    // "-" is standard output, for a pipe into lp: the PDF and nothing else.
    void sheetGoesToStandardOutput()
    {
        QProcess program;
        QProcess reader;
        program.setProcessEnvironment(WithoutDisplay());
        // The pipe has to be set up before either process starts. From then on the program's
        // output goes straight to pdfinfo and cannot be read here, which is why a second run
        // follows to look at the bytes.
        program.setStandardOutputProcess(&reader);
        program.start(QStringLiteral(QX_PROGRAM), {"--sheet", "-", "--address", "2A8", "--channel", "5"});
        reader.start("pdfinfo", {"-"});
        QVERIFY(program.waitForFinished());
        QVERIFY(reader.waitForFinished());
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardError(), QByteArray());
        QCOMPARE(reader.exitCode(), 0);
        QVERIFY(QString::fromUtf8(reader.readAllStandardOutput()).contains(QRegularExpression("^Pages: +1$", QRegularExpression::MultilineOption)));

        const Run run = RunProgram({"--sheet", "-", "--address", "2A8"});
        QCOMPARE(run.status, 0);
        // The first and last characters of a PDF enclose the whole output, so a message printed
        // before or after it would be found. Both are plain ASCII and survive the conversion of
        // the binary output to a string.
        QVERIFY(run.output.startsWith("%PDF-"));
        QVERIFY(run.output.endsWith("%%EOF\n"));
    }

    // What is wrong with a listing is said on standard error, once, and the answer still comes.
    void listingNotes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");

        const QString commonOnly = "; only the ports machines commonly use are checked\n";
        const QString com1 = "A3 open\nA4 open\nA5 open\nA6 open\nA7 open\nA8 open\nA9 open\n"
                             "ports 3F8-3FF overlap COM1 (3F8-3FF)\n";
        const QString hidden = IoportsFixture("hidden.txt");
        const QString empty = IoportsFixture("empty.txt");
        const QString malformed = IoportsFixture("malformed.txt");
        // Two questions need the ports, and the listing is of no use to either, yet the note is
        // expected once. The answers rest on the common table, so COM1 is named without a claim.
        QTest::newRow("addresses hidden, two questions")
            << QStringList{"--address", "3F8", "--jumpers", "", "--ioports", hidden}
            << com1 + "\nBase address: 3F8\nports 3F8-3FF overlap COM1 (3F8-3FF)\n"
            << "qx7700-setup: " + Quoted(hidden) +
                   " gives every range as 0000-0000, as the kernel does for users other than root" + commonOnly;
        QTest::newRow("empty") << QStringList{"--address", "3F8", "--ioports", empty} << com1
                               << "qx7700-setup: " + Quoted(empty) + " lists no port ranges" + commonOnly;

        QString ignored;
        // Each line that cannot be read gets a note of its own, in the order of the file and with
        // its number, so a change to the fixture's lines has to be carried over here.
        for (int line : {3, 4, 6, 7, 9, 10, 12})
            ignored += QString("qx7700-setup: %1: line %2 is not a port range such as \"03f8-03ff : serial\"; "
                               "ignored\n")
                           .arg(Quoted(malformed))
                           .arg(line);
        // The readable lines still count: beside the list from the common table alone, 2A8, 300
        // and 330 are absent from this one.
        QTest::newRow("malformed lines")
            << QStringList{"--free", "--ioports", malformed}
            << "Free base addresses: 100-168, 178-1E8, 1F8, 208-270, 280-2A0, 2B0-2E0, 2F0, 308-328, 338-368, "
               "380-3A8, 3E0\n"
            << ignored;
    }

    void listingNotes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(QString, error);
        const Run run = RunProgram(arguments);
        QCOMPARE(run.error, error);
        QCOMPARE(run.output, output);
        // The status stays 0 although something was written to standard error, which tells these
        // notes from the refusals with status 2.
        QCOMPARE(run.status, 0);
    }

    // Without --ioports the program reads the kernel's listing of this machine.
    void readsThisMachinesListingByDefault()
    {
        if (!QFile::exists("/proc/ioports"))
            QSKIP("this system has no /proc/ioports");
        // What is claimed differs from machine to machine, so no text can be written down here;
        // the run without the option is held against one that names the file. Standard error is
        // compared too, as the listing may give rise to notes.
        const Run byDefault = RunProgram({"--free", "--address", "3F8"});
        const Run named = RunProgram({"--free", "--address", "3F8", "--ioports", "/proc/ioports"});
        QCOMPARE(byDefault.status, 0);
        QCOMPARE(byDefault.output, named.output);
        QCOMPARE(byDefault.error, named.error);
        // Keeps two equally empty answers from passing as agreement.
        QVERIFY2(byDefault.output.contains("Free base addresses: "), qPrintable(byDefault.output));
    }

    void windowWithoutDisplaySaysWhatToDo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no options") << QStringList{};
        // Options of Qt ask no question, so the program still goes for its window and has to
        // explain itself in the same words.
        QTest::newRow("Qt's options only") << QStringList{"-style", "Fusion", "-reverse"};
    }

    void windowWithoutDisplaySaysWhatToDo()
    {
        QFETCH(QStringList, arguments);
        const Run run = RunProgram(arguments);
        QCOMPARE(run.output, QString());
        QCOMPARE(run.error, "qx7700-setup: the window needs a display; " + kWhatToDo + "\n");
        // Status 1 sets a window that cannot be shown apart from a faulty command line, which
        // gives 2.
        QCOMPARE(run.status, 1);
    }

    // A display named that is not there, as after an X server ended or a compositor left its
    // socket behind, is said in one line too, where Qt would abort.
    void absentDisplaySaysWhatToDo_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("absent");
        QTest::newRow("X server") << "DISPLAY" << AbsentXDisplay();
        // A Wayland display name without a slash is looked up in XDG_RUNTIME_DIR, so this name
        // must be the one the test gives its stale socket.
        QTest::newRow("Wayland compositor") << "WAYLAND_DISPLAY" << "wayland-stale";
    }

    void absentDisplaySaysWhatToDo()
    {
        QFETCH(QString, variable);
        QFETCH(QString, absent);
        QTemporaryDir runtime;
        // Made for both rows, though only the Wayland one uses it. The folder is declared in the
        // test and so lasts until the program has ended.
        QVERIFY(LeaveSocketBehind(runtime.filePath("wayland-stale")));
        QProcessEnvironment environment = WithoutDisplay();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        // The environment had both display variables removed, so just the one under test is set
        // and the message can name only that one.
        environment.insert(variable, absent);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QX_PROGRAM), {});
        QVERIFY(process.waitForFinished(30000));
        // An abort inside Qt would end the process by a signal, which QProcess reports as a crash;
        // this is what tells it from the program's own exit.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.readAllStandardError(),
                 QString("qx7700-setup: no display answers at \"%1\" (%2); %3\n").arg(absent, variable, kWhatToDo).toUtf8());
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    }

    // A platform that brings its own screen needs no display, and Qt's own options, chosen
    // through either the environment or -platform, start the window like no options at all.
    void windowStarts_data()
    {
        QTest::addColumn<QString>("platformVariable");
        QTest::addColumn<QStringList>("arguments");

        QTest::newRow("offscreen") << "offscreen" << QStringList{};
        // A null variable leaves QT_QPA_PLATFORM unset, so the argument alone must bring the
        // platform in, and the check for a display has to take it into account.
        QTest::newRow("-platform") << QString() << QStringList{"-platform", "offscreen"};
        QTest::newRow("--platform") << QString() << QStringList{"--platform", "offscreen"};
        QTest::newRow("style and direction") << "offscreen" << QStringList{"-style", "Fusion", "--reverse"};
        QTest::newRow("style with an equals sign") << "offscreen" << QStringList{"--style=Fusion"};
        QTest::newRow("first window's geometry and title")
            << "offscreen" << QStringList{"-qwindowgeometry", "640x480+10+10", "-qwindowtitle", "QX"};
        // A display named for X11 must not stop the window when the platform chosen is not X11.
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
        // Waits for whichever comes first, the program's end or its event loop, so a program that
        // fails at once does not cost the full minute. qWaitFor also keeps the test's own events
        // going, through which QProcess learns that its child has ended.
        const bool waiting = QTest::qWaitFor(
            [&] { return process.state() == QProcess::NotRunning || WaitsForEvents(process.processId()); }, 60000);
        // Taken before the kill, which would make the process count as ended in any case. Both
        // values are checked only after the kill, so a failing check leaves no program running.
        const bool running = process.state() == QProcess::Running;
        process.kill();
        process.waitForFinished();
        // An early end also makes the wait succeed, so this check has to come first; it shows what
        // the program wrote before it ended. The next check is for a program that still runs but
        // never reached its event loop.
        QVERIFY2(running, process.readAllStandardError().constData());
        QVERIFY2(waiting, "the program never waited in its event loop");
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    }
};

QX_CORE_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
