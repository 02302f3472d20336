/*
 * Checks ViewBaseAddress by tables: each row names a card, a typed text and a machine, followed by
 * what the resulting view must say. Machine() turns the machine's name into port claims, and the
 * test function compares the fields of the view with the row, word for word. One table covers the
 * decoded address, the jumpers, the box's tip and the overlap; the other covers the lines about
 * whose ports were checked and which addresses are free. The constants at the top are pieces of
 * expected messages that the rows join, so a change of wording in the program has to be made here
 * too.
 */
#include "answers/BaseAddressView.h"
#include "answers/BaseAddressView.h"
#include "tests/CardsUnderTest.h"
#include "tests/RejectedAddresses.h"

#include <QtTest>

namespace {

const QString kClaimedIn = "\"ports.txt\"";
// Defined before kNotice, which is built from it: constants in one source file are initialised
// from top to bottom.
const QString kUnused = "\"ports.txt\" gives every range as 0000-0000";
const QString kNotice = kUnused + "; only the ports machines commonly use are checked";
const QString kRefusal = "\"ports.txt\" is not a text file, so it is no list of I/O ports";

// The machines a row runs on, by name: what their listings claim and why they could not be used.
MachinePortClaims Machine(const QString& name)
{
    MachinePortClaims claims;
    // Set for every name. A name that matches none of the cases below, the empty one included,
    // gives claims with nothing but this source, so only the commonly used ports can overlap.
    // portsLines() starts from that for "this machine" and "bench" and fills in the rest itself.
    claims.source = kClaimedIn;
    if (name == "claims")
        claims.claimed = {{0x2A8, 0x2AF, "serial", kClaimedIn}, {0x3F8, 0x3FF, "serial", kClaimedIn}};
    if (name == "claims everything")
        claims.claimed = {{0x000, 0x3FF, "everything", kClaimedIn}};
    if (name == "hides its addresses") {
        // The two texts surface in different places: the notice ends the box's tip, while unused
        // gives the reason in the sentence on what was checked.
        claims.notice = kNotice;
        claims.unused = kUnused;
    }
    if (name == "no listing")
        claims.refusal = kRefusal;
    return claims;
}

// 'C' for a fitted jumper, 'O' for an open one, A3 first.
QString Pattern(const BaseJumperStates& closed)
{
    QString pattern;
    // An open jumper stands for a 1 in the address and a fitted one for a 0. 2A8 is 10 1010 1000
    // in binary; read from bit 3 up to bit 9 that is 1010101, hence OCOCOCO.
    for (bool fitted : closed)
        pattern += fitted ? u'C' : u'O';
    return pattern;
}

QStringList Names(const std::vector<PortRange>& ranges)
{
    // Keeps the order of the ranges, so comparing the names also checks the order in which the
    // overlaps are reported.
    QStringList names;
    for (const PortRange& range : ranges)
        names.append(range.name);
    return names;
}

// Only the start of a tip: the rows add either what became of the typed address or, for zero, "; 0
// is one of them."
const QString kBits = "The card decodes address bits 3 to 9 only, so it takes multiples of 8 from 0 to 3F8";
const QString kCom1 = "ports 3F8-3FF overlap COM1 (3F8-3FF)";
const QString kNoAddress = "Not an address: the jumpers show the last one";

} // namespace

// Everything said of one typed base address, from its text and the machine's port claims alone.
class TestBaseAddressView : public QObject {
    Q_OBJECT

private slots:
    void everyFieldOfTheView_data()
    {
        // Qt Test calls this function first and then runs everyFieldOfTheView() once for each row.
        // The values of a row must follow the order of these columns. All but the last are
        // strings, so two values swapped by mistake still compile and show up only as a failed
        // comparison.
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("address"); // empty for a text that is no address
        QTest::addColumn<QString>("jumpers");
        QTest::addColumn<QString>("boxTip");
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("actualTip");
        QTest::addColumn<QString>("overlapLine");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QStringList>("overlaps");

        QTest::newRow("QX-7700: nothing to say") << "QX-7700" << "300" << "" << "300" << "CCCCCOO" << "" << "" << "" << "" << "" << QStringList();
        // Lower case and leading zeros are accepted. The card ignores bits 0 to 2, so 2A9 becomes
        // 2A8; the label and its tip appear because the address set differs from the one typed.
        QTest::newRow("QX-7700: set as the step below") << "QX-7700" << "002a9" << "" << "2A8" << "OCOCOCO" << ""
                                               << "Actual: 2A8" << kBits + ", and 2A9 is set as 2A8." << "" << ""
                                               << QStringList();
        // 7FF has bit 10 set, which the card does not decode: without it 3FF is left, and clearing
        // the low three bits gives 3F8. No free address above is named, since 3F8 is the highest
        // the card can take.
        QTest::newRow("QX-7700: wraps, then rounds down") << "QX-7700"
            << "7FF" << "" << "3F8" << "OOOOOOO" << kCom1 + "\nnearest free address: 3E0 below"
            << "Actual: 3F8" << kBits + ", and 7FF wraps to 3F8." << "Overlaps COM1" << kCom1 << QStringList{"COM1"};
        // Eight digits are the longest number taken, and FFFFFFFF fills all 32 bits; bits 3 to 9
        // of it still give 3F8. Nine digits are refused in the "too long" row.
        QTest::newRow("QX-7700: 32 bits wrap") << "QX-7700" << "FFFFFFFF" << "" << "3F8" << "OOOOOOO" << kCom1 + "\nnearest free address: 3E0 below"
                                      << "Actual: 3F8" << kBits + ", and FFFFFFFF wraps to 3F8." << "Overlaps COM1" << kCom1
                                      << QStringList{"COM1"};
        // Zero is a valid multiple of 8, yet the label is expected here, unlike for 300, where
        // typed and set address also agree. The system board holds 0 to FF, so the first free
        // address is 100, and there is nothing below.
        QTest::newRow("QX-7700: zero, which the note shows") << "QX-7700"
            << "000" << "" << "0" << "CCCCCCC" << "ports 0-7 overlap system board (0-FF)\nnearest free address: 100 above"
            << "Actual: 0" << kBits + "; 0 is one of them." << "Overlaps system board"
            << "ports 0-7 overlap system board (0-FF)" << QStringList{"system board"};
        // The short line names the first range and counts the others; the tip and the sentence
        // name them all.
        QTest::newRow("QX-7700: two ranges") << "QX-7700" << "3F0" << "" << "3F0" << "COOOOOO"
                                    << "ports 3F0-3F7 overlap floppy controller (3F0-3F7) and primary IDE controller "
                                       "(3F6-3F7)\nnearest free address: 3E0 below"
                                    << "" << "" << "Overlaps floppy controller and 1 more"
                                    << "ports 3F0-3F7 overlap floppy controller (3F0-3F7) and primary IDE controller (3F6-3F7)"
                                    << QStringList{"floppy controller", "primary IDE controller"};
        QTest::newRow("QX-7700: claimed only") << "QX-7700" << "2A8" << "claims" << "2A8" << "OCOCOCO"
                                      << "ports 2A8-2AF overlap serial (2A8-2AF), claimed in " + kClaimedIn +
                                             "\nnearest free addresses: 2A0 below, 2B0 above"
                                      << "" << "" << "Overlaps serial"
                                      << "ports 2A8-2AF overlap serial (2A8-2AF), claimed in " + kClaimedIn
                                      << QStringList{"serial"};
        // The machine claims exactly the range of COM1 under the name "serial". The two are
        // reported as one overlap, under the common name with the claim added, so the list holds
        // COM1 alone.
        QTest::newRow("QX-7700: a common range, claimed") << "QX-7700" << "3F8" << "claims" << "3F8" << "OOOOOOO"
                                                 << kCom1 + ", claimed in " + kClaimedIn + "\nnearest free address: 3E0 below"
                                                 << "" << "" << "Overlaps COM1" << kCom1 + ", claimed in " + kClaimedIn
                                                 << QStringList{"COM1"};
        // This claim has other bounds than COM1, so it stays an overlap of its own, listed after
        // the common one.
        QTest::newRow("QX-7700: no free address left") << "QX-7700"
            << "3F8" << "claims everything" << "3F8" << "OOOOOOO"
            << kCom1 + " and everything (0-3FF), claimed in " + kClaimedIn + "\nno free address is left" << "" << ""
            << "Overlaps COM1 and 1 more" << kCom1 + " and everything (0-3FF), claimed in " + kClaimedIn
            << QStringList{"COM1", "everything"};
        QTest::newRow("QX-7700: unchecked machine, free address") << "QX-7700"
            << "300" << "hides its addresses" << "300" << "CCCCCOO" << kNotice << "" << "" << "" << "" << QStringList();
        // With an overlap the notice comes last in the tip, after the free address. It is not part
        // of the overlap sentence.
        QTest::newRow("QX-7700: unchecked machine, overlap") << "QX-7700"
            << "3F8" << "hides its addresses" << "3F8" << "OOOOOOO" << kCom1 + "\nnearest free address: 3E0 below\n" + kNotice
            << "" << "" << "Overlaps COM1" << kCom1 << QStringList{"COM1"};
        QTest::newRow("QX-7700: no listing") << "QX-7700" << "300" << "no listing" << "300" << "CCCCCOO" << kRefusal << "" << "" << ""
                                    << "" << QStringList();
        // A text that is no address says why, whatever the machine, and the overlap line that the
        // jumpers beside it show the last address the box held.
        QTest::newRow("QX-7700: not hexadecimal") << "QX-7700" << "3G0" << "claims" << "" << "" << R"("3G0" is not hexadecimal)" + kHowToType
                                         << "" << "" << kNoAddress << "" << QStringList();
        QTest::newRow("QX-7700: letter O for zero") << "QX-7700" << "3FO" << "" << "" << "" << R"("3FO" is not hexadecimal)" + kHowToType
                                           << "" << "" << kNoAddress << "" << QStringList();
        QTest::newRow("QX-7700: prefix") << "QX-7700" << "0x3F8" << "" << "" << "" << R"("0x3F8" is not hexadecimal)" + kHowToType << ""
                                << "" << kNoAddress << "" << QStringList();
        // The machine's notice is left out here: without an address nothing was checked, so the
        // tip holds only what is wrong with the text.
        QTest::newRow("QX-7700: empty") << "QX-7700" << "" << "hides its addresses" << "" << "" << R"("" is empty)" + kHowToType << "" << ""
                               << kNoAddress << "" << QStringList();
        QTest::newRow("QX-7700: too long") << "QX-7700" << "123456789" << "no listing" << "" << "" << R"("123456789" is too long)" + kHowToType
                                  << "" << "" << kNoAddress << "" << QStringList();

        // Sixteen ports a block, from A4: other steps, other neighbours, another example.
        const QString bits16 = "The card decodes address bits 4 to 9 only, so it takes multiples of 16 from 0 to 3F0";
        // Listed by first port. The 16 ports from 3F0 reach into COM1, which the 8 ports of the
        // other card at the same address do not.
        const QString top = "ports 3F0-3FF overlap floppy controller (3F0-3F7), primary IDE controller (3F6-3F7) and COM1 (3F8-3FF)";
        QTest::newRow("QX-7740: nothing to say") << "QX-7740" << "300" << "" << "300" << "CCCCOO" << "" << "" << "" << ""
                                                 << "" << QStringList();
        QTest::newRow("QX-7740: set as the step below") << "QX-7740" << "2a8" << "" << "2A0" << "COCOCO" << ""
                                                        << "Actual: 2A0" << bits16 + ", and 2A8 is set as 2A0." << ""
                                                        << "" << QStringList();
        // 3E0 is free for the card with 8 ports but not for this one, whose block would run on to
        // 3EF; the nearest block of 16 that is free starts at 3A0.
        QTest::newRow("QX-7740: wraps, overlapping three") << "QX-7740" << "7FF" << "" << "3F0" << "OOOOOO"
                                                           << top + "\nnearest free address: 3A0 below" << "Actual: 3F0"
                                                           << bits16 + ", and 7FF wraps to 3F0." << "Overlaps floppy controller and 2 more"
                                                           << top << QStringList{"floppy controller", "primary IDE controller", "COM1"};
        QTest::newRow("QX-7740: zero") << "QX-7740" << "0" << "" << "0" << "CCCCCC"
                                       << "ports 0-F overlap system board (0-FF)\nnearest free address: 100 above"
                                       << "Actual: 0" << bits16 + "; 0 is one of them." << "Overlaps system board"
                                       << "ports 0-F overlap system board (0-FF)" << QStringList{"system board"};
        // The block 2A0 to 2AF meets the claim only in its upper half, which is enough for an
        // overlap. The free neighbours are one step of 16 away on either side.
        QTest::newRow("QX-7740: claimed") << "QX-7740" << "2A0" << "claims" << "2A0" << "COCOCO"
                                          << "ports 2A0-2AF overlap serial (2A8-2AF), claimed in " + kClaimedIn +
                                                 "\nnearest free addresses: 290 below, 2B0 above"
                                          << "" << "" << "Overlaps serial"
                                          << "ports 2A0-2AF overlap serial (2A8-2AF), claimed in " + kClaimedIn
                                          << QStringList{"serial"};
        // Written out instead of using kHowToType, because the example differs: 2A8 is no multiple
        // of 16, while 150 is.
        QTest::newRow("QX-7740: not hexadecimal")
            << "QX-7740" << "3G0" << "" << "" << ""
            << R"("3G0" is not hexadecimal; give the base address in hexadecimal: digits 0-9 and A-F, no prefix or sign, )"
               "at most 8 digits after any leading zeros, such as 150"
            << "" << "" << kNoAddress << "" << QStringList();
    }

    void everyFieldOfTheView()
    {
        QFETCH(QString, card);
        QFETCH(QString, text);
        QFETCH(QString, machine);
        QFETCH(QString, address);
        QFETCH(QString, jumpers);
        QFETCH(QString, boxTip);
        QFETCH(QString, actual);
        QFETCH(QString, actualTip);
        QFETCH(QString, overlapLine);
        QFETCH(QString, sentence);
        QFETCH(QStringList, overlaps);

        const BaseAddressView view = ViewBaseAddress(CardUnderTest(card), text, Machine(machine));
        // An empty address column means that the text must not decode; the jumpers column is then
        // not compared.
        QCOMPARE(view.decoded.has_value(), !address.isEmpty());
        if (view.decoded) {
            // The address is compared as Hex() writes it, in capitals and without leading zeros:
            // 002a9 is expected as 2A8, and 000 as 0.
            QCOMPARE(Hex(view.decoded->address), address);
            QCOMPARE(Pattern(view.decoded->closed), jumpers);
        }
        QCOMPARE(view.boxTip, boxTip);
        QCOMPARE(view.actual.caption, actual);
        QCOMPARE(view.actual.tip, actualTip);
        QCOMPARE(view.overlap.caption, overlapLine);
        // The overlap line's tool tip says in full what the line says in short: the box's words.
        QCOMPARE(view.overlap.tip, boxTip);
        QCOMPARE(view.overlapSentence, sentence);
        QCOMPARE(Names(view.overlaps), overlaps);
    }

    // Whose ports were checked, and the nearest free addresses, as the panel, its tool tip and
    // what is kept of the settings say them.
    void portsLines_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("listingLine");
        QTest::addColumn<QString>("freeLine");
        QTest::addColumn<QString>("portsTip");
        QTest::addColumn<QString>("checked");

        // Neither sentence ends in a full stop, as the view gives them; the tip for another
        // machine adds one before it goes on.
        const QString mine = "Checked against the ports commonly in use and those claimed in this machine's /proc/ioports";
        const QString bench = "Checked against the ports commonly in use and those claimed in \"/srv/bench-pc.txt\", "
                              "another machine's listing";
        // For the machine itself the panel and its tip do not say whose ports were checked, so
        // both are empty while the address is free. Only the sentence kept with the settings says
        // it.
        QTest::newRow("QX-7700: this machine, free") << "QX-7700" << "300" << "this machine" << "" << "" << "" << mine;
        QTest::newRow("QX-7700: this machine, overlap, free only below") << "QX-7700"
            << "3F8" << "this machine" << "" << "Free: 3E0 below" << "Nearest free address: 3E0 below." << mine;
        // Another machine's listing is named on the panel even when nothing overlaps, by its file
        // name alone; the tip gives the whole path.
        QTest::newRow("QX-7700: another machine, free") << "QX-7700" << "300" << "bench" << "For bench-pc.txt" << "" << bench + "." << bench;
        QTest::newRow("QX-7700: another machine, claimed there, free on both sides") << "QX-7700"
            << "2A8" << "bench" << "For bench-pc.txt" << "Free: 2A0 below, 2B0 above"
            << bench + ".\nNearest free addresses: 2A0 below, 2B0 above." << bench;
        QTest::newRow("QX-7700: nothing free") << "QX-7700" << "3F8" << "claims everything" << "" << "No address is free"
                                      << "No free address is left." << "Checked against the ports commonly in use and "
                                                                       "those claimed in \"ports.txt\"";
        // The claims could not be used, so the sentence says "only" and why, instead of naming a
        // source. Free addresses are still offered, judged by the common ports.
        QTest::newRow("QX-7700: listing that hides its addresses") << "QX-7700"
            << "3F8" << "hides its addresses" << "" << "Free: 3E0 below" << "Nearest free address: 3E0 below."
            << "Checked against the ports commonly in use only, as \"ports.txt\" gives every range as 0000-0000";
        QTest::newRow("QX-7740: this machine, overlap, free only below")
            << "QX-7740" << "3F0" << "this machine" << "" << "Free: 3A0 below" << "Nearest free address: 3A0 below." << mine;
        QTest::newRow("QX-7740: another machine, claimed there, free on both sides")
            << "QX-7740" << "2A0" << "bench" << "For bench-pc.txt" << "Free: 290 below, 2B0 above"
            << bench + ".\nNearest free addresses: 290 below, 2B0 above." << bench;
    }

    void portsLines()
    {
        QFETCH(QString, card);
        QFETCH(QString, text);
        QFETCH(QString, machine);
        QFETCH(QString, listingLine);
        QFETCH(QString, freeLine);
        QFETCH(QString, portsTip);
        QFETCH(QString, checked);

        MachinePortClaims claims = Machine(machine);
        if (machine == "this machine") {
            // Claims stay empty here, so 3F8 overlaps through the common ports alone.
            claims.source = "this machine's /proc/ioports";
        } else if (machine == "bench") {
            claims.claimed = {{0x2A8, 0x2AF, "serial", "\"/srv/bench-pc.txt\""}};
            claims.source = "\"/srv/bench-pc.txt\"";
            // A name here is what makes the view speak of another machine; it stays empty in the
            // other cases.
            claims.otherMachine = "bench-pc.txt";
        }
        const BaseAddressView view = ViewBaseAddress(CardUnderTest(card), text, claims);
        QCOMPARE(view.listingLine, listingLine);
        QCOMPARE(view.freeLine, freeLine);
        QCOMPARE(view.portsTip, portsTip);
        QCOMPARE(view.checkedSentence, checked);
    }
};

// Runs without an application object, so ViewBaseAddress must go on working without one: anything
// in it that needs a widget or an event loop would break this test.
QTEST_APPLESS_MAIN(TestBaseAddressView)
#include "tst_baseaddressview.moc"
