#include "ports/FreeAddresses.h"
#include "ports/PortRanges.h"

#include <QtTest>

Q_DECLARE_METATYPE(std::vector<quint32>)

class TestPortRanges : public QObject {
    Q_OBJECT

private slots:
    void overlapSentence_data()
    {
        QTest::addColumn<quint32>("base");
        QTest::addColumn<QString>("sentence");

        QTest::newRow("lowest address") << 0x000u << "ports 0-7 overlap system board (0-FF)";
        QTest::newRow("last block of the system board") << 0x0F8u << "ports F8-FF overlap system board (0-FF)";
        QTest::newRow("begins where a range ends") << 0x100u << "";
        QTest::newRow("ends where a range begins") << 0x1E8u << "";
        QTest::newRow("whole range") << 0x1F0u << "ports 1F0-1F7 overlap primary IDE controller (1F0-1F7)";
        QTest::newRow("between two ranges") << 0x1F8u << "";
        QTest::newRow("the card's default") << 0x300u << "";
        QTest::newRow("range at the block's end") << 0x370u << "ports 370-377 overlap secondary IDE controller (376-377)";
        QTest::newRow("inside a wider range") << 0x3C8u << "ports 3C8-3CF overlap VGA (3B0-3DF)";
        QTest::newRow("two ranges") << 0x3B8u << "ports 3B8-3BF overlap VGA (3B0-3DF) and parallel port (3BC-3BF)";
        QTest::newRow("two ranges sharing ports")
            << 0x3F0u << "ports 3F0-3F7 overlap floppy controller (3F0-3F7) and primary IDE controller (3F6-3F7)";
        QTest::newRow("highest address") << 0x3F8u << "ports 3F8-3FF overlap COM1 (3F8-3FF)";
    }

    void overlapSentence()
    {
        QFETCH(quint32, base);
        QFETCH(QString, sentence);
        QCOMPARE(PortOverlapSentence(base, OverlappingPortRanges(base)), sentence);
    }

    void singlePortEdges_data()
    {
        QTest::addColumn<quint32>("port");
        QTest::addColumn<bool>("overlaps");

        QTest::newRow("just before the block") << 0x2FFu << false;
        QTest::newRow("first port of the block") << 0x300u << true;
        QTest::newRow("last port of the block") << 0x307u << true;
        QTest::newRow("just after the block") << 0x308u << false;
    }

    // Ranges of one port find the block's exact edges, which the common table's aligned ranges cannot.
    void singlePortEdges()
    {
        QFETCH(quint32, port);
        QFETCH(bool, overlaps);
        const PortRange table[] = {{port, port, "probe"}};
        QCOMPARE(OverlappingPortRanges(0x300, table).size(), overlaps ? 1u : 0u);
    }

    void threeRangesInOneSentence()
    {
        const PortRange table[] = {{0x3F8, 0x3F9, "one"}, {0x3FA, 0x3FB, "two"}, {0x3FC, 0x3FF, "three"}};
        QCOMPARE(PortOverlapSentence(0x3F8, OverlappingPortRanges(0x3F8, table)),
                 QString("ports 3F8-3FF overlap one (3F8-3F9), two (3FA-3FB) and three (3FC-3FF)"));
    }

    // Claimed ranges come after the common ones and are said to be claimed, and where, once for all
    // of them; a claim on exactly a common range is that range, claimed.
    void claimedRangesInOneSentence_data()
    {
        QTest::addColumn<quint32>("base");
        QTest::addColumn<QString>("sentence");

        QTest::newRow("claimed only") << 0x2A8u << "ports 2A8-2AF overlap serial (2A8-2AF), claimed in ports.txt";
        QTest::newRow("a common range, claimed") << 0x3F8u << "ports 3F8-3FF overlap COM1 (3F8-3FF), claimed in ports.txt";
        QTest::newRow("a common range and a claim inside it")
            << 0x3F0u << "ports 3F0-3F7 overlap floppy controller (3F0-3F7) and primary IDE controller (3F6-3F7) and "
                         "floppy (3F2-3F5), claimed in ports.txt";
        QTest::newRow("two claimed") << 0x100u
                                     << "ports 100-107 overlap ISA: slot 1 (100-103) and ISA: slot 2 (104-10B), "
                                        "claimed in ports.txt";
    }

    void claimedRangesInOneSentence()
    {
        QFETCH(quint32, base);
        QFETCH(QString, sentence);
        const PortRange claimed[] = {{0x100, 0x103, "ISA: slot 1", "ports.txt"},
                                     {0x104, 0x10B, "ISA: slot 2", "ports.txt"},
                                     {0x2A8, 0x2AF, "serial", "ports.txt"},
                                     {0x3F2, 0x3F5, "floppy", "ports.txt"},
                                     {0x3F8, 0x3FF, "serial", "ports.txt"}};
        const std::vector<PortRange> known = KnownPortRanges(claimed);
        QCOMPARE(PortOverlapSentence(base, OverlappingPortRanges(base, known)), sentence);
        QCOMPARE(known.size(), CommonPortRanges().size() + std::size(claimed) - 1);
    }

    void freeAddressesOfTheCommonTable()
    {
        QCOMPARE(FreeAddressRuns(FreeBaseAddresses(CommonPortRanges())),
                 QString("100-168, 178-1E8, 1F8, 208-270, 280-2E0, 2F0, 300-368, 380-3A8, 3E0"));
    }

    // A range of one port takes the only block it falls in; the first and last blocks are free.
    void freeAddressesAtTheEdges()
    {
        const PortRange known[] = {{0x008, 0x008, "low"}, {0x3F0, 0x3F0, "high"}};
        const std::vector<quint32> free = FreeBaseAddresses(known);
        QCOMPARE(free.size(), std::size_t(0x80 - 2));
        QCOMPARE(FreeAddressRuns(free), QString("0, 10-3E8, 3F8"));
    }

    void freeAddressRuns_data()
    {
        QTest::addColumn<std::vector<quint32>>("free");
        QTest::addColumn<QString>("runs");

        QTest::newRow("none") << std::vector<quint32>{} << "none";
        QTest::newRow("one") << std::vector<quint32>{0x300} << "300";
        QTest::newRow("two in a row") << std::vector<quint32>{0x300, 0x308} << "300-308";
        QTest::newRow("a gap of one block") << std::vector<quint32>{0x300, 0x310, 0x318} << "300, 310-318";
    }

    void freeAddressRuns()
    {
        QFETCH(std::vector<quint32>, free);
        QFETCH(QString, runs);
        QCOMPARE(FreeAddressRuns(free), runs);
    }

    void nearestFree_data()
    {
        QTest::addColumn<quint32>("base");
        QTest::addColumn<int>("below");
        QTest::addColumn<int>("above");

        // -1 for none on that side.
        QTest::newRow("between two") << 0x2A8u << 0x2A0 << 0x2B0;
        QTest::newRow("free itself is skipped") << 0x2B0u << 0x2A0 << 0x3E0;
        QTest::newRow("below the lowest") << 0x100u << -1 << 0x108;
        QTest::newRow("above the highest") << 0x3F8u << 0x3E0 << -1;
    }

    void nearestFree()
    {
        QFETCH(quint32, base);
        QFETCH(int, below);
        QFETCH(int, above);
        const NearestFreeAddresses nearest = NearestFree(base, {0x108, 0x2A0, 0x2B0, 0x3E0});
        QCOMPARE(nearest.below ? int(*nearest.below) : -1, below);
        QCOMPARE(nearest.above ? int(*nearest.above) : -1, above);
    }

    // The card's ports are 0..3FF; an entry outside them, or written backwards, could never warn.
    void tableEntriesAreWellFormed()
    {
        quint32 previousFirst = 0;
        for (const PortRange& range : CommonPortRanges()) {
            QVERIFY2(range.first <= range.last && range.last <= 0x3FF, qPrintable(range.name));
            QVERIFY2(range.first >= previousFirst, qPrintable(range.name));
            QVERIFY2(range.claimedIn.isEmpty(), qPrintable(range.name));
            previousFirst = range.first;
        }
    }
};

QTEST_APPLESS_MAIN(TestPortRanges)
#include "tst_portranges.moc"
