#include "PortRanges.h"

#include <QtTest>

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

    // The card's ports are 0..3FF; an entry outside them, or written backwards, could never warn.
    void tableEntriesAreWellFormed()
    {
        quint32 previousFirst = 0;
        for (const PortRange& range : CommonPortRanges()) {
            QVERIFY2(range.first <= range.last && range.last <= 0x3FF, range.name);
            QVERIFY2(range.first >= previousFirst, range.name);
            previousFirst = range.first;
        }
    }
};

QTEST_APPLESS_MAIN(TestPortRanges)
#include "tst_portranges.moc"
