/*
 * Checks how a listing of I/O ports, in the form of the kernel's /proc/ioports, becomes the port
 * ranges a card could collide with. The tests enter at two levels: ReadIoportsListing takes text
 * in memory and gives claims, ignored lines and two flags, while ReadIoportsFile takes a path and
 * gives claims with a worded notice, refusal and warnings. Most input comes from fixtures, text in
 * the rows or files written to a scratch folder. Two tests read the running kernel's own listing
 * and skip where it shows them nothing to compare.
 */
#include "jumpers/MessageText.h"
#include "jumpers/MessageText.h"
#include "ports/IoportsFile.h"
#include "ports/IoportsFile.h"
#include "ports/IoportsListing.h"
#include "ports/IoportsListing.h"
#include "tests/CardsUnderTest.h"
#include "tests/IoportsFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Whose ports a listing is read for, where the card makes no difference.
const CardFacts& kCard = CardUnderTest("QX-7700");

// "serial 2A8-2AF", one for each claimed range, to compare whole listings at once.
QStringList Described(const std::vector<PortRange>& ranges)
{
    QStringList described;
    // The ranges stay in the order they were read, so comparing two results also checks their
    // order. A single port is written as a span too, as in "keyboard 60-60".
    for (const PortRange& range : ranges)
        described.append(range.name + u' ' + PortSpanText(range.first, range.last));
    return described;
}

// A fixture that cannot be read gives a line no row expects.
QString FixtureText(const char* name)
{
    QFile file(IoportsFixture(name));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("no fixture ") + QLatin1String(name);
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestIoportsListing : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;

    // Gives the path of a new file holding these bytes, or an empty string if it cannot be opened
    // or takes fewer bytes than given. The QFile is closed on return, so the bytes are on disk
    // before the caller hands the path to the reader.
    QString WrittenFile(const char* name, const QByteArray& bytes)
    {
        const QString path = scratch.filePath(QLatin1String(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }

private slots:
    void listings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("claimed");
        QTest::addColumn<QStringList>("ignoredLines");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("empty");

        // Builds the expected message for each line number. Lines count from 1, and blank or good
        // lines count as well.
        const auto ignored = [](std::initializer_list<int> numbers) {
            QStringList lines;
            for (int number : numbers)
                lines.append(QString("line %1 is not a port range such as \"03f8-03ff : serial\"; ignored").arg(number));
            return lines;
        };

        // A range named twice stays twice: 20-21 is listed for both PNP0001:00 and pic1. A name
        // may hold colons itself, as "logger 2: relay board" does, so only the first separator
        // after the range may split the line.
        QTest::newRow("nested, with bus windows and ranges above the card's ports")
            << FixtureText("nested.txt")
            << QStringList{"dma1 0-1F",           "PNP0001:00 20-21", "pic1 20-21",
                           "timer0 40-43",        "keyboard 60-60",   "keyboard 64-64",
                           "rtc_cmos 70-71",      "dma page reg 80-8F", "dma2 C0-DF",
                           "fpu F0-FF",           "logger 2: relay board 100-107",
                           "serial 2A8-2AF",      "vga+ 3C0-3DF",     "serial 3F8-3FF"}
            << QStringList{} << false << false;
        // Hidden and empty are different answers: here ranges were listed but tell nothing, so
        // there are no claims and yet empty is false.
        QTest::newRow("every address zero, as for users other than root")
            << FixtureText("hidden.txt") << QStringList{} << QStringList{} << true << false;
        QTest::newRow("malformed lines among good ones")
            << FixtureText("malformed.txt") << QStringList{"serial 2A8-2AF", "wide 300-307", "dos line 330-337"}
            << ignored({3, 4, 6, 7, 9, 10, 12}) << false << false;
        QTest::newRow("empty") << FixtureText("empty.txt") << QStringList{} << QStringList{} << false << true;
        QTest::newRow("blank lines only") << "\n  \n\n" << QStringList{} << QStringList{} << false << true;
        // A listing counts as empty when no line gives a range, even if lines were ignored. The
        // second line has a port but no end to its span.
        QTest::newRow("nothing but malformed lines")
            << "serial\n03f8 : serial\n" << QStringList{} << ignored({1, 2}) << false << true;
        QTest::newRow("eight-digit widths, upper case, no final newline")
            << "00000000-0000FFFF : PCI IO\n  000003F8-000003FF : serial" << QStringList{"PCI IO 0-FFFF", "serial 3F8-3FF"}
            << QStringList{} << false << false;
        // The card's last port is 3FF. The range 3FF-400 touches it and is kept whole, not cut to
        // 3FF; 400-407 starts one port too high and is dropped without being reported as ignored.
        QTest::newRow("range reaching the card's last port, and the first above it")
            << "03ff-0400 : edge\n0400-0407 : above\n" << QStringList{"edge 3FF-400"} << QStringList{} << false
            << false;
        // One real address is enough to show that the listing is not masked, and the zero range
        // then stays as a claim of port 0.
        QTest::newRow("a zero range among real ones is no hiding")
            << "0000-0000 : odd\n03f8-03ff : serial\n" << QStringList{"odd 0-0", "serial 3F8-3FF"} << QStringList{}
            << false << false;
        // The end is the largest 64-bit value, so a parser limited to 32 bits would reject or
        // truncate it.
        QTest::newRow("ports beyond 32 bits") << "0300-ffffffffffffffff : huge\n"
                                              << QStringList{"huge 300-FFFFFFFFFFFFFFFF"} << QStringList{} << false
                                              << false;
    }

    void listings()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, claimed);
        QFETCH(QStringList, ignoredLines);
        QFETCH(bool, hidden);
        QFETCH(bool, empty);
        // The last argument is only a label, which must come back as claimedIn on each range; no
        // file of that name is opened.
        const IoportsListing listing = ReadIoportsListing(kCard, text, "ports.txt");
        QCOMPARE(Described(listing.claimed), claimed);
        for (const PortRange& range : listing.claimed)
            QCOMPARE(range.claimedIn, QString("ports.txt"));
        QCOMPARE(listing.ignoredLines, ignoredLines);
        QCOMPARE(listing.addressesHidden, hidden);
        QCOMPARE(listing.empty, empty);
    }

    // A claim is kept while it reaches a port the card can take: the highest of its address row.
    void claimsTheCardCanReach_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QStringList>("claimed");
        const QStringList toTheTop{"low F8-FF", "above 100-107", "edge 3FF-400"};
        QTest::newRow("QX-7700, to 3FF") << "QX-7700" << toTheTop;
        QTest::newRow("QX-7740, to 3FF in blocks of 16") << "QX-7740" << toTheTop;
        // The empty name selects the card built in the test. With A3 to A7 all set its base is
        // 8+16+32+64+128 = F8 hex, and its eight ports end at FF, so the range starting at 100 is
        // out of reach.
        QTest::newRow("A3 to A7, to FF") << "" << QStringList{"low F8-FF"};
    }

    void claimsTheCardCanReach()
    {
        QFETCH(QString, card);
        QFETCH(QStringList, claimed);
        const CardFacts fiveJumpers{"QX-5", "qx5-setup", {"A", 3, 5}, {}};
        const QString text = "00f8-00ff : low\n0100-0107 : above\n03ff-0400 : edge\n0400-0407 : high\n";
        QCOMPARE(Described(ReadIoportsListing(card.isEmpty() ? fiveJumpers : CardUnderTest(card), text, "ports.txt").claimed), claimed);
    }

    void files_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("claimed");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("refusal");

        // Ends each expected notice, since the check goes on without the listing. A refusal lacks
        // it.
        const QString commonOnly = "; only the ports machines commonly use are checked";
        const QString nested = IoportsFixture("nested.txt");
        const QString hidden = IoportsFixture("hidden.txt");
        const QString empty = IoportsFixture("empty.txt");
        const QString binary = IoportsFixture("binary.txt");
        const QString missing = IoportsFixture("missing.txt");
        const QString folder = IoportsFixture("");
        // The 14 ranges are those spelled out in the first row of listings_data.
        QTest::newRow("listing") << nested << 14 << "" << "";
        QTest::newRow("addresses hidden")
            << hidden << 0
            << Quoted(hidden) + " gives every range as 0000-0000, as the kernel does for users other than root" + commonOnly
            << "";
        QTest::newRow("empty") << empty << 0 << Quoted(empty) + " lists no port ranges" + commonOnly << "";
        // A file that cannot be opened gives a notice; one that opens but does not hold text gives
        // a refusal instead.
        QTest::newRow("missing") << missing << 0
                                 << "cannot read " + Quoted(missing) + ": no such file or directory" + commonOnly << "";
        QTest::newRow("a folder") << folder << 0 << "cannot read \"" + folder + "\": file to open is a directory" + commonOnly << "";
        QTest::newRow("a NUL byte") << binary << 0 << ""
                                    << Quoted(binary) + " is not a text file, so it is no list of I/O ports";
    }

    void files()
    {
        QFETCH(QString, path);
        QFETCH(int, claimed);
        QFETCH(QString, notice);
        QFETCH(QString, refusal);
        const MachinePortClaims claims = ReadIoportsFile(kCard, path);
        QCOMPARE(int(claims.claimed.size()), claimed);
        QCOMPARE(claims.notice, notice);
        QCOMPARE(claims.refusal, refusal);
        QCOMPARE(claims.warnings, QStringList());
    }

    void warningsNameTheFileAndLine()
    {
        const QString path = IoportsFixture("malformed.txt");
        const MachinePortClaims claims = ReadIoportsFile(kCard, path);
        QCOMPARE(claims.warnings.size(), 7);
        QCOMPARE(claims.warnings.first(),
                 Quoted(path) + ": line 3 is not a port range such as \"03f8-03ff : serial\"; ignored");
        QCOMPARE(claims.notice, QString());
    }

    // A claim says where it was read: the file given, or for the kernel's own listing, this machine.
    void claimsNameWhereTheyWereRead()
    {
        const QString path = IoportsFixture("nested.txt");
        const MachinePortClaims given = ReadIoportsFile(kCard, path);
        // Without this the loop below would pass on an empty list.
        QVERIFY(!given.claimed.empty());
        for (const PortRange& range : given.claimed)
            QCOMPARE(range.claimedIn, Quoted(path));
        const MachinePortClaims kernels = ReadIoportsFile(kCard, kKernelIoports);
        // Happens where the file is absent, or where the kernel zeroes the addresses for this
        // user.
        if (kernels.claimed.empty())
            QSKIP("the kernel shows this user no claimed ports");
        for (const PortRange& range : kernels.claimed)
            QCOMPARE(range.claimedIn, QString("this machine's /proc/ioports"));
    }

    void invalidUtf8IsNoText()
    {
        // Byte E9 opens a three-byte UTF-8 sequence, but the "r" after it cannot continue one. The
        // escape ends there because "r" is no hex digit.
        const QString path = WrittenFile("latin1.txt", "03f8-03ff : s\xe9rie\n");
        QCOMPARE(ReadIoportsFile(kCard, path).refusal, Quoted(path) + " is not a text file, so it is no list of I/O ports");
    }

    // Blank lines are text and name no range: the limit alone decides.
    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("refused");
        // The limit itself is still accepted; the first size refused is one byte more.
        QTest::newRow("at the limit") << kIoportsSizeLimit << false;
        QTest::newRow("one byte over") << kIoportsSizeLimit + 1 << true;
    }

    void sizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, refused);
        const QString path = WrittenFile("large.txt", QByteArray(size, '\n'));
        const MachinePortClaims claims = ReadIoportsFile(kCard, path);
        QCOMPARE(claims.refusal.isEmpty(), !refused);
        if (refused)
            QCOMPARE(claims.refusal, Quoted(path) + " is larger than 1 MiB, so it is no list of I/O ports");
    }

    // The kernel's file has no size to ask for: it must be read to its end. What the reader
    // keeps is what the whole file, read here another way, lists.
    void readsTheKernelsListing()
    {
        std::ifstream kernel(kKernelIoports, std::ios::binary);
        if (!kernel)
            QSKIP("this system has no /proc/ioports");
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string whole((std::istreambuf_iterator<char>(kernel)), std::istreambuf_iterator<char>());
        const IoportsListing listed = ReadIoportsListing(kCard, QString::fromStdString(whole), QStringLiteral("this machine's /proc/ioports"));
        // An empty result on both sides would compare equal and prove nothing. Hidden addresses do
        // not count as empty, so that case goes on to the notice check at the end.
        if (listed.empty)
            QSKIP("this system's kernel lists no port ranges, which a reader that reads nothing gives too");
        const MachinePortClaims claims = ReadIoportsFile(kCard, kKernelIoports);
        QCOMPARE(claims.refusal, QString());
        QCOMPARE(claims.warnings, QStringList());
        QCOMPARE(Described(claims.claimed), Described(listed.claimed));
        // With ranges listed, masked addresses are the one reason left for a notice, so it must
        // appear exactly then.
        QCOMPARE(claims.notice.isEmpty(), !listed.addressesHidden);
    }
};

// No application object is created, as the tests only read files and compare values and need no
// event loop.
QTEST_APPLESS_MAIN(TestIoportsListing)
#include "tst_ioportslisting.moc"
