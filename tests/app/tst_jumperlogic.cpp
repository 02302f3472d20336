#include "jumpers/JumperLogic.h"
#include "tests/BaseAddressCases.h"

#include <QtTest>

namespace {

// Jumper patterns are written as one letter per jumper, lowest jumper first
// (A3..A9 or CH0..CH7): 'C' = closed (fitted), 'O' = open. Comparing these
// strings makes a failure show the whole pattern at a glance.
QString Pattern(const std::vector<bool>& closed)
{
    QString pattern;
    for (bool c : closed)
        pattern += c ? u'C' : u'O';
    return pattern;
}

BaseJumperStates BaseJumpersFromPattern(const QString& pattern)
{
    Q_ASSERT(pattern.size() == TheCard().baseJumpers.count);
    BaseJumperStates closed;
    for (QChar state : pattern)
        closed.push_back(state == u'C');
    return closed;
}

} // namespace

class TestJumperLogic : public QObject
{
    Q_OBJECT

private slots:
    void decodeValid_data();
    void decodeValid();
    void decodeInvalid_data();
    void decodeInvalid();
    void encode_data();
    void encode();
    void encodeDecodeRoundTrip();
    void channelJumpers_data();
    void channelJumpers();
    void examples_data();
    void examples();
};

void TestJumperLogic::decodeValid_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("jumpers");

    for (const BaseAddressCase& row : kBaseAddressCases)
        QTest::newRow(row.name) << QString(row.typed) << row.address << QString(row.feedback) << QString(row.jumpers);
}

void TestJumperLogic::decodeValid()
{
    QFETCH(QString, text);
    QFETCH(quint32, address);
    QFETCH(QString, feedback);
    QFETCH(QString, jumpers);

    const std::optional<DecodedBaseAddress> decoded = DecodeBaseAddress(text);
    QVERIFY(decoded.has_value());
    QCOMPARE(decoded->address, address);
    QCOMPARE(decoded->feedback, feedback);
    QCOMPARE(Pattern(decoded->closed), jumpers);
}

void TestJumperLogic::decodeInvalid_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("leading blank") << " 300";
    QTest::newRow("trailing blank") << "300 ";
    QTest::newRow("dollar prefix") << "$300";
    QTest::newRow("0x prefix") << "0x300";
    QTest::newRow("minus sign") << "-300";
    QTest::newRow("plus sign") << "+300";
    QTest::newRow("non-hex letter") << "3G0";
    QTest::newRow("nine digits") << "100000000";
    QTest::newRow("nine digits after zeros") << "00100000000";
    QTest::newRow("full-width digits") << QStringLiteral(u"\uFF13\uFF10\uFF10");
    QTest::newRow("Arabic-Indic digits") << QStringLiteral(u"\u0663\u0660\u0660");
    QTest::newRow("full-width letter") << QStringLiteral(u"2\uFF21" "8");
}

void TestJumperLogic::decodeInvalid()
{
    QFETCH(QString, text);
    QVERIFY(!DecodeBaseAddress(text).has_value());
}

void TestJumperLogic::encode_data()
{
    QTest::addColumn<QString>("jumpers");
    QTest::addColumn<QString>("text");

    QTest::newRow("all closed") << "CCCCCCC" << "0";
    QTest::newRow("all open") << "OOOOOOO" << "3F8";
    QTest::newRow("A3 open") << "OCCCCCC" << "8";
    QTest::newRow("A9 open") << "CCCCCCO" << "200";
    QTest::newRow("alternating") << "OCOCOCO" << "2A8";
}

void TestJumperLogic::encode()
{
    QFETCH(QString, jumpers);
    QFETCH(QString, text);
    QCOMPARE(EncodeBaseAddress(BaseJumpersFromPattern(jumpers)), text);
}

void TestJumperLogic::encodeDecodeRoundTrip()
{
    const int count = TheCard().baseJumpers.count;
    for (int bits = 0; bits < (1 << count); ++bits) {
        BaseJumperStates closed;
        for (int i = 0; i < count; ++i)
            closed.push_back((bits & (1 << i)) != 0);
        const QString text = EncodeBaseAddress(closed);
        const std::optional<DecodedBaseAddress> decoded = DecodeBaseAddress(text);
        QVERIFY2(decoded.has_value(), qPrintable(text));
        QCOMPARE(Pattern(decoded->closed), Pattern(closed));
        const bool allClosed = bits == (1 << count) - 1;
        QCOMPARE(decoded->feedback, allClosed ? QStringLiteral("Actual: 0") : QString());
    }
}

void TestJumperLogic::channelJumpers_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("jumpers");

    QTest::newRow("none") << -1 << "OOOOOOOO";
    QTest::newRow("first") << 0 << "COOOOOOO";
    QTest::newRow("middle") << 5 << "OOOOOCOO";
    QTest::newRow("last") << 7 << "OOOOOOOC";
}

void TestJumperLogic::channelJumpers()
{
    QFETCH(int, index);
    QFETCH(QString, jumpers);
    QCOMPARE(Pattern(ChannelJumperStates(index)), jumpers);
}

// The help's and the faults' examples follow the card's rows: an address the card takes as
// typed, and a list from the row's own names.
void TestJumperLogic::examples_data()
{
    QTest::addColumn<int>("lowestBit");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("list");
    QTest::newRow("A3 to A9") << 3 << 7 << "2A8" << "A3,A5,A9";
    QTest::newRow("six from A4") << 4 << 6 << "150" << "A4,A6,A9";
    QTest::newRow("two jumpers") << 8 << 2 << "100" << "A8,A9";
    QTest::newRow("one jumper") << 5 << 1 << "20" << "A5";
}

void TestJumperLogic::examples()
{
    QFETCH(int, lowestBit);
    QFETCH(int, count);
    QFETCH(QString, address);
    QFETCH(QString, list);
    const CardFacts card{QStringLiteral("card"), {QStringLiteral("A"), lowestBit, count}, {QStringLiteral("CH"), 0, 8}, {}};
    QCOMPARE(ExampleAddress(card), address);
    QCOMPARE(ExampleJumperList(card.baseJumpers), list);
}

QTEST_APPLESS_MAIN(TestJumperLogic)
#include "tst_jumperlogic.moc"
