/*
 * Drives the main form's base-address box and checks the hints it produces. A form is built for
 * every test row against a listing of claimed ports, addresses are pasted or jumpers clicked, and
 * the box's tool tip, the overlap line and the "Actual:" note are compared with exact text. The
 * claims live outside the form and outlast a test, so init() reads its own listing again each
 * time. The slots ending in _data supply the rows that the slot of the same name fetches by column
 * name.
 */
#include "cards/qx7700/TMainForm.h"
#include "ports/MachinePorts.h"
#include "tests/IoportsFixture.h"
#include "tests/ParkedPointer.h"
#include "tests/RejectedAddresses.h"
#include "tests/TestMain.h"

#include <memory>

namespace {

// Replaces the whole text in one edit, as pasting does, so no prefix of it is decoded on the way.
void Paste(TEdit* edit, const QString& text)
{
    // The selection is what makes insert() replace: without it a second paste would land beside
    // the old text instead of taking its place.
    edit->selectAll();
    edit->insert(text);
}

// An empty hint means that neither text may be set. A failed QCOMPARE returns from this helper
// only, so the calling test is marked failed but runs on to its next line.
void CompareHint(const QWidget* widget, const QString& hint)
{
    QCOMPARE(widget->toolTip(), hint);
    QCOMPARE(widget->accessibleDescription(), hint);
}

// 3F8 is the highest address the card takes, so no free address can be named above it. Below it,
// 3F0 is taken and 3E8 is passed over as well, which leaves 3E0.
const QString kCom1Tip = "ports 3F8-3FF overlap COM1 (3F8-3FF)\nnearest free address: 3E0 below";

} // namespace

// The words around the base-address box: what its tool tip, the "Actual:" note's and the
// overlap line say, also to a screen reader, with the ports in use and the free addresses nearby.
class TestBaseAddressTip : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

private slots:
    // A machine that claims none of the card's ports, unless a test names another.
    void init()
    {
        ReadMachinePortClaimsFrom(IoportsFixture("above-card.txt"));
        ParkPointer();
        form = std::make_unique<TMainForm>(nullptr);
    }

    void cleanup()
    {
        // Runs after each row, even a failed one, so no form carries its typed text into the next.
        form.reset();
    }

    void nothingToSayForTheStartAddress()
    {
        CompareHint(form->BaseEdit, QString());
        QCOMPARE(form->BaseLabelOverlap->Caption(), QString());
        CompareHint(form->BaseLabelOverlap, QString());
    }

    // The box says in full what the overlap line says in short.
    void overlapFollowsTypedAddresses_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("tip");

        QTest::newRow("overlap") << QStringList{"3F8"} << "Overlaps COM1" << kCom1Tip;
        // The card drops the low three bits, so 3FF becomes 3F8 and the eight ports checked are
        // 3F8-3FF, not 3FF-406.
        QTest::newRow("the address the card takes counts") << QStringList{"3FF"} << "Overlaps COM1" << kCom1Tip;
        // The short line names the first range and counts the others; the tip lists both.
        QTest::newRow("two ranges") << QStringList{"3F0"} << "Overlaps floppy controller and 1 more"
                                    << "ports 3F0-3F7 overlap floppy controller (3F0-3F7) and primary IDE "
                                       "controller (3F6-3F7)\nnearest free address: 3E0 below";
        QTest::newRow("free on both sides") << QStringList{"170"} << "Overlaps secondary IDE controller"
                                            << "ports 170-177 overlap secondary IDE controller (170-177)\n"
                                               "nearest free addresses: 168 below, 178 above";
        QTest::newRow("none free below") << QStringList{"0"} << "Overlaps system board"
                                         << "ports 0-7 overlap system board (0-FF)\nnearest free address: 100 above";
        // Overlap first, then a free address: both texts must go back to empty, not keep what 3F8
        // left there.
        QTest::newRow("free ports clear it") << QStringList{"3F8", "300"} << "" << "";
    }

    void overlapFollowsTypedAddresses()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, line);
        QFETCH(QString, tip);
        // Only the state after the last address is compared; the earlier ones set up what it has
        // to replace.
        for (const QString& text : typed)
            Paste(form->BaseEdit, text);
        CompareHint(form->BaseEdit, tip);
        QCOMPARE(form->BaseLabelOverlap->Caption(), line);
        CompareHint(form->BaseLabelOverlap, tip);
    }

    void overlapFollowsClickedJumpers()
    {
        Paste(form->BaseEdit, "3F0");
        // Jumper 3 stands for address bit 3, worth 8, so one click turns 3F0 into 3F8.
        QTest::mouseClick(form->BaseJumper3, Qt::LeftButton);
        QCOMPARE(form->BaseEdit->Text(), QString("3F8"));
        CompareHint(form->BaseEdit, kCom1Tip);
        QCOMPARE(form->BaseLabelOverlap->Caption(), QString("Overlaps COM1"));
    }

    void namesPortsClaimedOnTheMachine_data()
    {
        QTest::addColumn<QString>("listing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tip");

        const QString hiddenNotice = '"' + IoportsFixture("hidden.txt") +
                                     "\" gives every range as 0000-0000, as the kernel does for users other than root; "
                                     "only the ports machines commonly use are checked";
        const QString nested = '"' + IoportsFixture("nested.txt") + '"';
        QTest::newRow("claimed only") << "nested.txt" << "2A8"
                                      << "ports 2A8-2AF overlap serial (2A8-2AF), claimed in " + nested +
                                             "\nnearest free addresses: 2A0 below, 2B0 above";
        QTest::newRow("a common range, claimed") << "nested.txt" << "3F8"
                                                 << "ports 3F8-3FF overlap COM1 (3F8-3FF), claimed in " + nested +
                                                        "\nnearest free address: 3E0 below";
        // The block from F8 lies in two ranges at once, and the source is named once after both.
        // The search upwards passes over 100 and stops at 108; everything below is system board.
        QTest::newRow("nearest free skips a claimed block")
            << "nested.txt" << "F8"
            << "ports F8-FF overlap system board (0-FF) and fpu (F0-FF), claimed in " + nested +
                   "\nnearest free address: 108 above";
        QTest::newRow("hidden addresses, free address") << "hidden.txt" << "300" << hiddenNotice;
        // The notice about hidden addresses follows the overlap as a last line; for a free address
        // it is the whole tip.
        QTest::newRow("hidden addresses, common range")
            << "hidden.txt" << "3F8" << "ports 3F8-3FF overlap COM1 (3F8-3FF)\nnearest free address: 3E0 below\n" +
                                            hiddenNotice;
        QTest::newRow("not text") << "binary.txt" << "300"
                                  << '"' + IoportsFixture("binary.txt") + "\" is not a text file, so it is no list of I/O ports";
    }

    void namesPortsClaimedOnTheMachine()
    {
        QFETCH(QString, listing);
        QFETCH(QString, typed);
        QFETCH(QString, tip);
        ReadMachinePortClaimsFrom(IoportsFixture(qPrintable(listing)));
        // The listing was changed while the form already existed, so the address is pasted after
        // it, for the tip to be worked out from the new claims.
        Paste(form->BaseEdit, typed);
        CompareHint(form->BaseEdit, tip);
        CompareHint(form->BaseLabelOverlap, tip);
    }

    // A claim on exactly a range machines commonly use is one overlap, not that range and one more.
    void claimOnACommonRangeIsOneOverlap()
    {
        ReadMachinePortClaimsFrom(IoportsFixture("nested.txt"));
        Paste(form->BaseEdit, "3F8");
        // Counted twice, the range would read "Overlaps COM1 and 1 more".
        QCOMPARE(form->BaseLabelOverlap->Caption(), QString("Overlaps COM1"));
    }

    // The box says why, and the overlap line in words that the jumpers, like the note, stay with
    // the last address; the next address brings the overlap line back.
    void invalidTextSaysWhyAndKeepsTheRest_data()
    {
        // The shared rows must provide the columns "text" and "why", which the test fetches by
        // name.
        AddRejectedAddressRows();
    }

    void invalidTextSaysWhyAndKeepsTheRest()
    {
        QFETCH(QString, text);
        QFETCH(QString, why);
        Paste(form->BaseEdit, "3FF");
        // 3FF is set as 3F8, so there is a note to keep; it is saved here and compared after the
        // invalid text.
        const QString note = form->BaseLabelFeedback->toolTip();
        Paste(form->BaseEdit, text);
        if (text.isEmpty())
            QTest::keyClick(form->BaseEdit, Qt::Key_Backspace);
        QCOMPARE(form->BaseEdit->Text(), text);
        CompareHint(form->BaseEdit, why + kHowToType);
        QCOMPARE(form->BaseLabelFeedback->Caption(), QString("Actual: 3F8"));
        CompareHint(form->BaseLabelFeedback, note);
        QCOMPARE(form->BaseLabelOverlap->Caption(), QString("Not an address: the jumpers show the last one"));
        CompareHint(form->BaseLabelOverlap, why + kHowToType);
        // 3F8 has bit 3 set, which is an open jumper, so it must still be open.
        QCOMPARE(form->BaseJumper3->Closed(), false);

        Paste(form->BaseEdit, "3F8");
        QCOMPARE(form->BaseLabelOverlap->Caption(), QString("Overlaps COM1"));
        CompareHint(form->BaseLabelOverlap, kCom1Tip);
        Paste(form->BaseEdit, "300");
        CompareHint(form->BaseEdit, QString());
    }

    // The note says why the card takes another address than the one typed.
    void actualNoteExplainsItself_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("explanation");

        // Bits 3 to 9 make the mask 3F8: an address keeps those bits and loses the rest.
        const QString bits = "The card decodes address bits 3 to 9 only, so it takes multiples of 8 from 0 to 3F8";
        QTest::newRow("between two multiples") << "2A9" << bits + ", and 2A9 is set as 2A8.";
        QTest::newRow("leading zeros and lower case") << "002a9" << bits + ", and 2A9 is set as 2A8.";
        QTest::newRow("the last port below the wrap") << "3FF" << bits + ", and 3FF is set as 3F8.";
        QTest::newRow("the first address that wraps") << "400" << bits + ", and 400 wraps to 0.";
        QTest::newRow("wraps, then rounds down") << "7FF" << bits + ", and 7FF wraps to 3F8.";
        // The last three digits, 678, lose bit 10 and become 278, already a multiple of 8.
        QTest::newRow("a long address wraps") << "12345678" << bits + ", and 12345678 wraps to 278.";
        QTest::newRow("zero, which the note shows") << "000" << bits + "; 0 is one of them.";
        QTest::newRow("a step needs no note") << "2A8" << "";
    }

    void actualNoteExplainsItself()
    {
        QFETCH(QString, typed);
        QFETCH(QString, explanation);
        // 301 is set as 300 and so puts up an explanation first; the row expecting none then shows
        // that it is cleared.
        Paste(form->BaseEdit, "301");
        Paste(form->BaseEdit, typed);
        CompareHint(form->BaseLabelFeedback, explanation);
    }
};

QX_TEST_MAIN(TestBaseAddressTip)
#include "tst_baseaddresstip.moc"
