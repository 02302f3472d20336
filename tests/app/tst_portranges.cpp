/*
 * Checks the arithmetic on blocks of I/O ports: which known ranges a card's block overlaps, which
 * base addresses stay free, and how both are put into words. A block is eight ports on QX-7700 and
 * sixteen on QX-7740, so many cases come once for each card. The search functions feed the text
 * functions: OverlappingPortRanges gives PortOverlapSentence its ranges, and FreeBaseAddresses
 * gives FreeAddressRuns its addresses. Some tests use the common table, so a change to its entries
 * can change their expected texts; others bring small tables of their own. The last test checks
 * the common table itself.
 */
#include "ports/FreeAddresses.h"
#include "ports/FreeAddresses.h"
#include "ports/PortRanges.h"
#include "ports/PortRanges.h"
#include "tests/CardsUnderTest.h"

#include <QtTest>

// Makes the vector known to Qt's meta-type system, so that freeAddressRuns can keep it in a data
// column and fetch it back. The macro has to stand outside any class or namespace.
Q_DECLARE_METATYPE(std::vector<quint32>)

class TestPortRanges : public QObject {
    Q_OBJECT

private slots:
    void overlapSentence_data()
    {
        QTest::addColumn<QString>("card");
        // Qt Test stops the run when a value's type differs from its column's, hence the u on the
        // addresses below: a plain 0x300 would be an int.
        QTest::addColumn<quint32>("base");
        QTest::addColumn<QString>("sentence");

        QTest::newRow("QX-7700: lowest address") << "QX-7700" << 0x000u << "ports 0-7 overlap system board (0-FF)";
        QTest::newRow("QX-7700: last block of the system board") << "QX-7700" << 0x0F8u << "ports F8-FF overlap system board (0-FF)";
        // Range ends are inclusive: FF is the system board's last port, so a block from 100 on is
        // clear. In the next row the block 1E8-1EF stops one port short of 1F0.
        QTest::newRow("QX-7700: begins where a range ends") << "QX-7700" << 0x100u << "";
        QTest::newRow("QX-7700: ends where a range begins") << "QX-7700" << 0x1E8u << "";
        QTest::newRow("QX-7700: whole range") << "QX-7700" << 0x1F0u << "ports 1F0-1F7 overlap primary IDE controller (1F0-1F7)";
        QTest::newRow("QX-7700: between two ranges") << "QX-7700" << 0x1F8u << "";
        QTest::newRow("QX-7700: the card's default") << "QX-7700" << 0x300u << "";
        // Only the last two ports of the block are shared, but the sentence gives the whole block
        // and the range's own bounds, not the part they have in common.
        QTest::newRow("QX-7700: range at the block's end") << "QX-7700" << 0x370u << "ports 370-377 overlap secondary IDE controller (376-377)";
        QTest::newRow("QX-7700: inside a wider range") << "QX-7700" << 0x3C8u << "ports 3C8-3CF overlap VGA (3B0-3DF)";
        QTest::newRow("QX-7700: two ranges") << "QX-7700" << 0x3B8u << "ports 3B8-3BF overlap VGA (3B0-3DF) and parallel port (3BC-3BF)";
        // Ports 3F6 and 3F7 belong to both ranges, and both are named; the first match does not
        // end the search.
        QTest::newRow("QX-7700: two ranges sharing ports") << "QX-7700"
            << 0x3F0u << "ports 3F0-3F7 overlap floppy controller (3F0-3F7) and primary IDE controller (3F6-3F7)";
        QTest::newRow("QX-7700: highest address") << "QX-7700" << 0x3F8u << "ports 3F8-3FF overlap COM1 (3F8-3FF)";
        // Sixteen ports a block reach ranges that eight beside them miss.
        QTest::newRow("QX-7740: lowest address") << "QX-7740" << 0x000u << "ports 0-F overlap system board (0-FF)";
        QTest::newRow("QX-7740: last block of the system board") << "QX-7740" << 0x0F0u << "ports F0-FF overlap system board (0-FF)";
        QTest::newRow("QX-7740: begins where a range ends") << "QX-7740" << 0x100u << "";
        QTest::newRow("QX-7740: a range in the block's first half") << "QX-7740" << 0x1F0u
                                                                    << "ports 1F0-1FF overlap primary IDE controller (1F0-1F7)";
        // Ports 2F0-2F7 are clear and only the upper eight reach COM2. With eight ports a block,
        // 2F0 is free, as the QX-7700 list of free addresses below shows.
        QTest::newRow("QX-7740: a range in the block's second half") << "QX-7740" << 0x2F0u << "ports 2F0-2FF overlap COM2 (2F8-2FF)";
        QTest::newRow("QX-7740: the card's default") << "QX-7740" << 0x300u << "";
        QTest::newRow("QX-7740: two ranges") << "QX-7740" << 0x370u
                                             << "ports 370-37F overlap secondary IDE controller (376-377) and parallel port (378-37F)";
        QTest::newRow("QX-7740: highest address")
            << "QX-7740" << 0x3F0u
            << "ports 3F0-3FF overlap floppy controller (3F0-3F7), primary IDE controller (3F6-3F7) and COM1 (3F8-3FF)";
    }

    void overlapSentence()
    {
        QFETCH(QString, card);
        QFETCH(quint32, base);
        QFETCH(QString, sentence);
        const CardFacts& facts = CardUnderTest(card);
        // Called without a table, the search uses its default ranges. With no overlap the sentence
        // is empty, so a caller can test it for that.
        QCOMPARE(PortOverlapSentence(facts, base, OverlappingPortRanges(facts, base)), sentence);
    }

    void singlePortEdges_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<quint32>("port");
        QTest::addColumn<bool>("overlaps");

        QTest::newRow("QX-7700: just before the block") << "QX-7700" << 0x2FFu << false;
        QTest::newRow("QX-7700: first port of the block") << "QX-7700" << 0x300u << true;
        QTest::newRow("QX-7700: last port of the block") << "QX-7700" << 0x307u << true;
        QTest::newRow("QX-7700: just after the block") << "QX-7700" << 0x308u << false;
        QTest::newRow("QX-7740: just before the block") << "QX-7740" << 0x2FFu << false;
        QTest::newRow("QX-7740: first port of the block") << "QX-7740" << 0x300u << true;
        // 308 begins a new block on QX-7700 but lies inside 300-30F here, so a block size fixed at
        // eight would fail this row.
        QTest::newRow("QX-7740: the other card's next block") << "QX-7740" << 0x308u << true;
        QTest::newRow("QX-7740: last port of the block") << "QX-7740" << 0x30Fu << true;
        QTest::newRow("QX-7740: just after the block") << "QX-7740" << 0x310u << false;
    }

    // Ranges of one port find the block's exact edges, which the common table's aligned ranges cannot.
    void singlePortEdges()
    {
        QFETCH(QString, card);
        QFETCH(quint32, port);
        QFETCH(bool, overlaps);
        const PortRange table[] = {{port, port, "probe"}};
        // The base stays at 300 while the probe port moves: the block is 300-307 or 300-30F,
        // depending on the card.
        QCOMPARE(OverlappingPortRanges(CardUnderTest(card), 0x300, table).size(), overlaps ? 1u : 0u);
    }

    void threeRangesInOneSentence()
    {
        // The three ranges adjoin and together fill the block 3F8-3FF, yet each is named by
        // itself. Commas part them, with "and" before the last.
        const PortRange table[] = {{0x3F8, 0x3F9, "one"}, {0x3FA, 0x3FB, "two"}, {0x3FC, 0x3FF, "three"}};
        const CardFacts& card = CardUnderTest("QX-7700");
        QCOMPARE(PortOverlapSentence(card, 0x3F8, OverlappingPortRanges(card, 0x3F8, table)),
                 QString("ports 3F8-3FF overlap one (3F8-3F9), two (3FA-3FB) and three (3FC-3FF)"));
    }

    // Claimed ranges come after the common ones and are said to be claimed, and where, once for all
    // of them; a claim on exactly a common range is that range, claimed.
    void claimedRangesInOneSentence_data()
    {
        QTest::addColumn<quint32>("base");
        QTest::addColumn<QString>("sentence");

        QTest::newRow("claimed only") << 0x2A8u << "ports 2A8-2AF overlap serial (2A8-2AF), claimed in ports.txt";
        // The claim on 3F8-3FF calls it "serial", but the sentence keeps the common name COM1 and
        // adds only where it is claimed.
        QTest::newRow("a common range, claimed") << 0x3F8u << "ports 3F8-3FF overlap COM1 (3F8-3FF), claimed in ports.txt";
        // The claim at 3F2 begins below the primary IDE controller's 3F6 and is still named after
        // it, so claims are not sorted in among the common ranges by port.
        QTest::newRow("a common range and a claim inside it")
            << 0x3F0u << "ports 3F0-3F7 overlap floppy controller (3F0-3F7) and primary IDE controller (3F6-3F7) and "
                         "floppy (3F2-3F5), claimed in ports.txt";
        // The second claim runs on to 10B, past the block's end at 107, and is given in full.
        QTest::newRow("two claimed") << 0x100u
                                     << "ports 100-107 overlap ISA: slot 1 (100-103) and ISA: slot 2 (104-10B), "
                                        "claimed in ports.txt";
    }

    void claimedRangesInOneSentence()
    {
        QFETCH(quint32, base);
        QFETCH(QString, sentence);
        // The fourth value is where the claim was made, which the sentence repeats after "claimed
        // in".
        const PortRange claimed[] = {{0x100, 0x103, "ISA: slot 1", "ports.txt"},
                                     {0x104, 0x10B, "ISA: slot 2", "ports.txt"},
                                     {0x2A8, 0x2AF, "serial", "ports.txt"},
                                     {0x3F2, 0x3F5, "floppy", "ports.txt"},
                                     {0x3F8, 0x3FF, "serial", "ports.txt"}};
        const std::vector<PortRange> known = KnownPortRanges(claimed);
        const CardFacts& card = CardUnderTest("QX-7700");
        QCOMPARE(PortOverlapSentence(card, base, OverlappingPortRanges(card, base, known)), sentence);
        // Five claims add only four entries, because 3F8-3FF matches a common range exactly and is
        // merged with it. A claim that merely lies inside one, such as 3F2-3F5, stays an entry of
        // its own.
        QCOMPARE(known.size(), CommonPortRanges().size() + std::size(claimed) - 1);
    }

    void freeAddressesOfTheCommonTable_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("runs");
        // The runs list base addresses, not ports: 100-168 means the last free block starts at 168
        // and ends at 16F. Block 170 is taken, so the next run starts at 178.
        QTest::newRow("QX-7700") << "QX-7700" << "100-168, 178-1E8, 1F8, 208-270, 280-2E0, 2F0, 300-368, 380-3A8, 3E0";
        // Larger blocks lose more: 208 is free for eight ports, but here it falls into block
        // 200-20F, which is taken, so the run starts at 210.
        QTest::newRow("QX-7740") << "QX-7740" << "100-160, 180-1E0, 210-260, 280-2D0, 300-360, 380-3A0";
    }

    void freeAddressesOfTheCommonTable()
    {
        QFETCH(QString, card);
        QFETCH(QString, runs);
        const CardFacts& facts = CardUnderTest(card);
        QCOMPARE(FreeAddressRuns(facts, FreeBaseAddresses(facts, CommonPortRanges())), runs);
    }

    // A range of one port takes the only block it falls in; the blocks beside them are free.
    void freeAddressesAtTheEdges_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<quint32>("low");
        QTest::addColumn<quint32>("high");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("runs");
        // 0x80 is the number of blocks of eight in 0-3FF, and 0x40 that of sixteen; the two single
        // ports take one block each, leaving 126 and 62.
        QTest::newRow("QX-7700") << "QX-7700" << 0x008u << 0x3F0u << 0x80 - 2 << "0, 10-3E8, 3F8";
        QTest::newRow("QX-7740") << "QX-7740" << 0x010u << 0x3E0u << 0x40 - 2 << "0, 20-3D0, 3F0";
    }

    void freeAddressesAtTheEdges()
    {
        QFETCH(QString, card);
        QFETCH(quint32, low);
        QFETCH(quint32, high);
        QFETCH(int, count);
        QFETCH(QString, runs);
        const PortRange known[] = {{low, low, "low"}, {high, high, "high"}};
        const CardFacts& facts = CardUnderTest(card);
        const std::vector<quint32> free = FreeBaseAddresses(facts, known);
        // Checks the search by itself, before the text brings in FreeAddressRuns as well.
        QCOMPARE(int(free.size()), count);
        QCOMPARE(FreeAddressRuns(facts, free), runs);
    }

    void freeAddressRuns_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<std::vector<quint32>>("free");
        QTest::addColumn<QString>("runs");

        QTest::newRow("QX-7700: none") << "QX-7700" << std::vector<quint32>{} << "none";
        QTest::newRow("QX-7700: one") << "QX-7700" << std::vector<quint32>{0x300} << "300";
        // Addresses join into a run when they are one block apart, and the card decides how far
        // that is: 300 and 310 are a run on QX-7740, but on QX-7700 block 308 is missing between
        // them.
        QTest::newRow("QX-7700: two in a row") << "QX-7700" << std::vector<quint32>{0x300, 0x308} << "300-308";
        QTest::newRow("QX-7700: a gap of one block") << "QX-7700" << std::vector<quint32>{0x300, 0x310, 0x318} << "300, 310-318";
        QTest::newRow("QX-7740: none") << "QX-7740" << std::vector<quint32>{} << "none";
        QTest::newRow("QX-7740: two in a row") << "QX-7740" << std::vector<quint32>{0x300, 0x310} << "300-310";
        QTest::newRow("QX-7740: a gap of one block") << "QX-7740" << std::vector<quint32>{0x300, 0x320, 0x330} << "300, 320-330";
    }

    void freeAddressRuns()
    {
        QFETCH(QString, card);
        QFETCH(std::vector<quint32>, free);
        QFETCH(QString, runs);
        QCOMPARE(FreeAddressRuns(CardUnderTest(card), free), runs);
    }

    void nearestFree_data()
    {
        QTest::addColumn<quint32>("base");
        QTest::addColumn<int>("below");
        QTest::addColumn<int>("above");

        // -1 for none on that side.
        QTest::newRow("between two") << 0x2A8u << 0x2A0 << 0x2B0;
        // Both sides are strict: a base that is free itself is not its own neighbour, so 2B0 gives
        // 2A0 and 3E0.
        QTest::newRow("free itself is skipped") << 0x2B0u << 0x2A0 << 0x3E0;
        QTest::newRow("below the lowest") << 0x100u << -1 << 0x108;
        QTest::newRow("above the highest") << 0x3F8u << 0x3E0 << -1;
    }

    void nearestFree()
    {
        QFETCH(quint32, base);
        QFETCH(int, below);
        QFETCH(int, above);
        // The neighbours come from this ascending list and not from stepping by block size, which
        // is why no card is passed.
        const NearestFreeAddresses nearest = NearestFree(base, {0x108, 0x2A0, 0x2B0, 0x3E0});
        // Either side may be missing. Converting to int leaves -1 to stand for that, which no port
        // address can be.
        QCOMPARE(nearest.below ? int(*nearest.below) : -1, below);
        QCOMPARE(nearest.above ? int(*nearest.above) : -1, above);
    }

    // The card's ports are 0..3FF; an entry outside them, or written backwards, could never warn.
    void tableEntriesAreWellFormed()
    {
        // Zero lets the first entry start anywhere.
        quint32 previousFirst = 0;
        for (const PortRange& range : CommonPortRanges()) {
            QVERIFY2(range.first <= range.last && range.last <= 0x3FF, qPrintable(range.name));
            // The expected sentences name common ranges by rising start, such as the floppy
            // controller at 3F0 before the primary IDE controller at 3F6, and the table is held to
            // that order. Equal starts are allowed.
            QVERIFY2(range.first >= previousFirst, qPrintable(range.name));
            // claimedIn marks a range as claimed, so the common entries must leave it empty.
            QVERIFY2(range.claimedIn.isEmpty(), qPrintable(range.name));
            previousFirst = range.first;
        }
    }
};

QTEST_APPLESS_MAIN(TestPortRanges)
#include "tst_portranges.moc"
