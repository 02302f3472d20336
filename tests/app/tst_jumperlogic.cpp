/*
 * Checks the arithmetic between jumper patterns and base addresses, and the rows in which one
 * jumper at most is fitted, on two cards whose rows differ in length and first number. Apart from
 * the round trip, the tests come in pairs: a function ending in _data fills a table, and Qt Test
 * runs its partner once per row, which fetches the columns by name. Patterns are written as
 * strings of C and O, and the two helpers at the top turn them into the vectors the tested
 * functions use, and back. Encoding and decoding are checked apart against fixed values, then
 * against each other.
 */
#include "answers/JumperAnswers.h"
#include "jumpers/JumperLogic.h"
#include "jumpers/JumperLogic.h"
#include "tests/BaseAddressCases.h"
#include "tests/CardsUnderTest.h"

#include <QtTest>

namespace {

// Jumper patterns are written as one letter per jumper, lowest jumper first
// (A3..A9, CH0..CH7, IRQ3..IRQ7): 'C' = closed (fitted), 'O' = open. Comparing these
// strings makes a failure show the whole pattern at a glance.
QString Pattern(const std::vector<bool>& closed)
{
    // Entry 0 becomes the first letter, so {true, false, true} gives "COC". A vector of the wrong
    // length gives a string of the wrong length and fails the comparison too.
    QString pattern;
    for (bool c : closed)
        pattern += c ? u'C' : u'O';
    return pattern;
}

// Only an exact 'C' counts as closed; any other letter, a small c included, is read as open
// without complaint. The result has one entry per letter, so a row must be as long as its card's
// base row: seven letters for QX-7700, six for QX-7740.
BaseJumperStates BaseJumpersFromPattern(const QString& pattern)
{
    BaseJumperStates closed;
    for (QChar state : pattern)
        closed.push_back(state == u'C');
    return closed;
}

} // namespace

// Qt Test finds the tests through the private slots and matches a table to its test by name, so
// renaming one of a pair means renaming the other.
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
    void oneOfJumpers_data();
    void oneOfJumpers();
    void itemsAndNumbers_data();
    void itemsAndNumbers();
    void reservations_data();
    void reservations();
    void examples_data();
    void examples();
};

void TestJumperLogic::decodeValid_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("jumpers");

    // The first pair fixes the element type and the braces after it are converted to that type, so
    // both tables must be of the same type. The card's name goes into the row name because the two
    // tables may use the same case names.
    for (const auto& [card, cases] : {std::pair{"QX-7700", &kBaseAddressCases}, {"QX-7740", &kQx7740BaseAddressCases}}) {
        for (const BaseAddressCase& row : *cases) {
            QTest::addRow("%s: %s", card, row.name)
                << card << QString(row.typed) << row.address << QString(row.feedback) << QString(row.jumpers);
        }
    }
}

void TestJumperLogic::decodeValid()
{
    QFETCH(QString, card);
    QFETCH(QString, text);
    QFETCH(quint32, address);
    QFETCH(QString, feedback);
    QFETCH(QString, jumpers);

    const std::optional<DecodedBaseAddress> decoded = DecodeBaseAddress(CardUnderTest(card), text);
    // QVERIFY leaves the function when it fails, so the lines below dereference only a result that
    // is there.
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
    // Hex 100000000 is 2^32, one more than a quint32 can hold. The next row has the same value
    // behind two zeros, so skipping leading zeros must not let it through.
    QTest::newRow("nine digits") << "100000000";
    QTest::newRow("nine digits after zeros") << "00100000000";
    // Unicode counts these characters as digits as well (U+FF13 is a full-width 3), so a test like
    // QChar::isDigit would accept them. Only ASCII hex digits may decode.
    QTest::newRow("full-width digits") << QStringLiteral(u"\uFF13\uFF10\uFF10");
    QTest::newRow("Arabic-Indic digits") << QStringLiteral(u"\u0663\u0660\u0660");
    QTest::newRow("full-width letter") << QStringLiteral(u"2\uFF21" "8");
}

void TestJumperLogic::decodeInvalid()
{
    QFETCH(QString, text);
    // The message names the card, since the row name tells only which text was tried.
    for (const QString& card : kCardsUnderTest)
        QVERIFY2(!DecodeBaseAddress(CardUnderTest(card), text).has_value(), qPrintable(card));
}

void TestJumperLogic::encode_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("jumpers");
    QTest::addColumn<QString>("text");

    QTest::newRow("QX-7700: all closed") << "QX-7700" << "CCCCCCC" << "0";
    QTest::newRow("QX-7700: all open") << "QX-7700" << "OOOOOOO" << "3F8";
    QTest::newRow("QX-7700: A3 open") << "QX-7700" << "OCCCCCC" << "8";
    QTest::newRow("QX-7700: A9 open") << "QX-7700" << "CCCCCCO" << "200";
    // An open jumper adds its address bit and a closed one adds nothing. Here A3, A5, A7 and A9
    // are open: 8 + 20 + 80 + 200 = 2A8 in hex.
    QTest::newRow("QX-7700: alternating") << "QX-7700" << "OCOCOCO" << "2A8";
    QTest::newRow("QX-7740: all closed") << "QX-7740" << "CCCCCC" << "0";
    QTest::newRow("QX-7740: all open") << "QX-7740" << "OOOOOO" << "3F0";
    QTest::newRow("QX-7740: A4 open") << "QX-7740" << "OCCCCC" << "10";
    QTest::newRow("QX-7740: A9 open") << "QX-7740" << "CCCCCO" << "200";
    QTest::newRow("QX-7740: alternating") << "QX-7740" << "OCOCOC" << "150";
}

void TestJumperLogic::encode()
{
    QFETCH(QString, card);
    QFETCH(QString, jumpers);
    QFETCH(QString, text);
    QCOMPARE(EncodeBaseAddress(CardUnderTest(card), BaseJumpersFromPattern(jumpers)), text);
}

void TestJumperLogic::encodeDecodeRoundTrip()
{
    for (const QString& name : kCardsUnderTest) {
        const CardFacts& card = CardUnderTest(name);
        const int count = card.baseJumpers.count;
        // Goes through each pattern the row can have, 128 for seven jumpers and 64 for six. A set
        // bit means closed here, the reverse of the address, so bits 0 is all open and encodes to
        // 3F8 on QX-7700.
        for (int bits = 0; bits < (1 << count); ++bits) {
            BaseJumperStates closed;
            for (int i = 0; i < count; ++i)
                closed.push_back((bits & (1 << i)) != 0);
            const QString text = EncodeBaseAddress(card, closed);
            const std::optional<DecodedBaseAddress> decoded = DecodeBaseAddress(card, text);
            QVERIFY2(decoded.has_value(), qPrintable(name + u' ' + text));
            QCOMPARE(Pattern(decoded->closed), Pattern(closed));
            // With seven jumpers this is bits 127, which encodes to "0", the one text in the loop
            // expected to bring feedback. The others must decode without any.
            const bool allClosed = bits == (1 << count) - 1;
            QCOMPARE(decoded->feedback, allClosed ? QStringLiteral("Actual: 0") : QString());
        }
    }
}

// Entry n fits jumper prefix+n alone, whatever number the row starts from.
void TestJumperLogic::oneOfJumpers_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("jumpers");

    QTest::newRow("QX-7700: none") << "QX-7700" << -1 << "OOOOOOOO";
    QTest::newRow("QX-7700: first") << "QX-7700" << 0 << "COOOOOOO";
    QTest::newRow("QX-7700: middle") << "QX-7700" << 5 << "OOOOOCOO";
    QTest::newRow("QX-7700: last") << "QX-7700" << 7 << "OOOOOOOC";
    QTest::newRow("QX-7700: beyond the row") << "QX-7700" << 8 << "OOOOOOOO";
    QTest::newRow("QX-7740: none") << "QX-7740" << -1 << "OOOOO";
    // The number is the jumper's own, not its place in the row: 5 closes the third jumper here,
    // because the row starts at 3. Numbers outside the row leave all jumpers open and are not
    // moved to the nearest end.
    QTest::newRow("QX-7740: below the row") << "QX-7740" << 0 << "OOOOO";
    QTest::newRow("QX-7740: first") << "QX-7740" << 3 << "COOOO";
    QTest::newRow("QX-7740: middle") << "QX-7740" << 5 << "OOCOO";
    QTest::newRow("QX-7740: last") << "QX-7740" << 7 << "OOOOC";
    QTest::newRow("QX-7740: beyond the row") << "QX-7740" << 8 << "OOOOO";
}

void TestJumperLogic::oneOfJumpers()
{
    QFETCH(QString, card);
    QFETCH(int, number);
    QFETCH(QString, jumpers);
    QCOMPARE(Pattern(OneOfStates(CardUnderTest(card).oneOfRows.front(), number)), jumpers);
}

// A list's item stands for the entry of the row's first number on; no item chosen is no entry.
void TestJumperLogic::itemsAndNumbers_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("jumpers");

    QTest::newRow("QX-7700: none chosen") << "QX-7700" << -1 << -1 << "CH0 to CH7";
    QTest::newRow("QX-7700: first") << "QX-7700" << 0 << 0 << "CH0 to CH7";
    QTest::newRow("QX-7700: last") << "QX-7700" << 7 << 7 << "CH0 to CH7";
    QTest::newRow("QX-7700: beyond the list") << "QX-7700" << 8 << -1 << "CH0 to CH7";
    QTest::newRow("QX-7740: none chosen") << "QX-7740" << -1 << -1 << "IRQ3 to IRQ7";
    QTest::newRow("QX-7740: first") << "QX-7740" << 0 << 3 << "IRQ3 to IRQ7";
    // The list counts from 0 and the row from 3, so item 4 is 3 + 4 = 7. Item 5 would be 8, which
    // the row lacks, and gives -1.
    QTest::newRow("QX-7740: last") << "QX-7740" << 4 << 7 << "IRQ3 to IRQ7";
    QTest::newRow("QX-7740: beyond the list") << "QX-7740" << 5 << -1 << "IRQ3 to IRQ7";
}

void TestJumperLogic::itemsAndNumbers()
{
    QFETCH(QString, card);
    QFETCH(int, item);
    QFETCH(int, number);
    QFETCH(QString, jumpers);
    // The reference points into the card's facts, so CardUnderTest has to return facts that
    // outlive this statement.
    const OneOfFacts& row = CardUnderTest(card).oneOfRows.front();
    QCOMPARE(row.NumberOfItem(item), number);
    QCOMPARE(row.Holds(number), number != OneOfFacts::kNoEntry);
    QCOMPARE(JumperNames(row.jumpers), jumpers);
}

// The reservation names the entry by the row's option word, its number and what the card uses it for.
void TestJumperLogic::reservations_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("reservation");

    QTest::newRow("QX-7700: reserved") << "QX-7700" << 7 << "channel 7 is reserved for the card's temperature sensor";
    QTest::newRow("QX-7700: free") << "QX-7700" << 6 << "";
    QTest::newRow("QX-7700: none chosen") << "QX-7700" << -1 << "";
    QTest::newRow("QX-7740: none reserved") << "QX-7740" << 7 << "";
    // The empty card name is a mark for reservations(), which then takes its own altered row and
    // looks up no card.
    QTest::newRow("QX-7740 with a reserved interrupt") << "" << 5 << "interrupt 5 is reserved for the board's timer";
}

void TestJumperLogic::reservations()
{
    QFETCH(QString, card);
    QFETCH(int, number);
    QFETCH(QString, reservation);
    // A copy, so the reservation added to it stays out of the facts that the other tests read.
    OneOfFacts timed = CardUnderTest("QX-7740").oneOfRows.front();
    timed.reserved = {{5, "the board's timer"}};
    QCOMPARE(OneOfReservation(card.isEmpty() ? timed : CardUnderTest(card).oneOfRows.front(), number), reservation);
}

// The help's and the faults' examples follow the card's rows: an address the card takes as
// typed, and a list from the row's own names.
void TestJumperLogic::examples_data()
{
    QTest::addColumn<int>("lowestBit");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("list");
    // The address opens every other jumper from the lowest: A3, A5, A7 and A9 give 2A8. The list
    // names the lowest, the one two above it and the highest, and gets shorter when the row has
    // fewer, down to "A5" alone.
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
    // Filled by position, so the order of the fields in CardFacts matters here. The last braces
    // leave the card without one-of rows, which neither example may need.
    const CardFacts card{QStringLiteral("card"), QStringLiteral("card-setup"), {QStringLiteral("A"), lowestBit, count}, {}};
    QCOMPARE(ExampleAddress(card), address);
    QCOMPARE(ExampleJumperList(card.baseJumpers), list);
}

// Creates no application object, so the tests must not need one. The include below is required
// because the Q_OBJECT class stands in a .cpp file.
QTEST_APPLESS_MAIN(TestJumperLogic)
#include "tst_jumperlogic.moc"
