/*
 * Pastes addresses into the main form's base-address box, or clicks a jumper, and compares the
 * tool tips, accessible descriptions and captions that follow. Every row works on a fresh form,
 * made in init() and destroyed in cleanup(). Where a test is about text going away or staying, it
 * first pastes an address that brings the text up, and only then the one under test.
 */
#include "TMainForm.h"
#include "TestMain.h"

#include <memory>

namespace {

// Replaces the whole text in one edit, as pasting does, so no prefix of it is decoded on the way.
void Paste(TEdit* edit, const QString& text)
{
    edit->selectAll();
    edit->insert(text);
}

// A failed QCOMPARE returns from this helper alone: the calling test is marked as failed but
// carries on with its next line.
void CompareHint(const QWidget* widget, const QString& hint)
{
    QCOMPARE(widget->toolTip(), hint);
    QCOMPARE(widget->accessibleDescription(), hint);
}

const QString kCom1 = "ports 3F8-3FF overlap COM1 (3F8-3FF)";
// Begins with a semicolon because it is appended directly to the reason, as in "3G0" is not
// hexadecimal; give the base address and so on.
const QString kHowToType = "; give the base address in hexadecimal: digits 0-9 and A-F, no prefix or sign, at most 8 "
                           "digits after any leading zeros, such as 2A8";

} // namespace

// The words around the base-address box: what its tool tip, the "Actual:" note's and the
// overlap line say, also to a screen reader.
class TestBaseAddressTip : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

private slots:
    // Qt Test calls this before each data row too, so no row sees an address left by the one
    // before.
    void init()
    {
        QCursor::setPos(QPoint(3000, 3000));
        form = std::make_unique<TMainForm>(nullptr);
    }

    void cleanup()
    {
        // Without this, the assignment in init() would build the next form while the old one still
        // existed.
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
        QTest::addColumn<QString>("sentence");

        QTest::newRow("overlap") << QStringList{"3F8"} << "Overlaps COM1" << kCom1;
        // 3FF is taken as 3F8, the multiple of 8 below it, so the ports named start at 3F8 and not
        // at the typed address.
        QTest::newRow("the address the card takes counts") << QStringList{"3FF"} << "Overlaps COM1" << kCom1;
        // Ports 3F6-3F7 belong to both ranges. The line names the first range and counts the
        // other; the sentence names both.
        QTest::newRow("two ranges") << QStringList{"3F0"} << "Overlaps floppy controller and 1 more"
                                    << "ports 3F0-3F7 overlap floppy controller (3F0-3F7) and primary IDE "
                                       "controller (3F6-3F7)";
        // The first address raises the warning, so the empty texts show that the second one
        // removed it.
        QTest::newRow("free ports clear it") << QStringList{"3F8", "300"} << "" << "";
    }

    void overlapFollowsTypedAddresses()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, line);
        QFETCH(QString, sentence);
        for (const QString& text : typed)
            Paste(form->BaseEdit, text);
        CompareHint(form->BaseEdit, sentence);
        QCOMPARE(form->BaseLabelOverlap->Caption(), line);
        CompareHint(form->BaseLabelOverlap, sentence);
    }

    void overlapFollowsClickedJumpers()
    {
        Paste(form->BaseEdit, "3F0");
        // This jumper stands for the address bit worth 8, so one click turns 3F0 into 3F8 and
        // moves the card from the floppy controller's ports to COM1's.
        QTest::mouseClick(form->BaseJumper3, Qt::LeftButton);
        QCOMPARE(form->BaseEdit->Text(), QString("3F8"));
        CompareHint(form->BaseEdit, kCom1);
        QCOMPARE(form->BaseLabelOverlap->Caption(), QString("Overlaps COM1"));
    }

    // The box says why; the note and the overlap line, like the jumpers, stay with the last address.
    void invalidTextSaysWhyAndKeepsTheRest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why");

        QTest::newRow("not hexadecimal") << "3G0" << R"("3G0" is not hexadecimal)";
        QTest::newRow("prefix") << "0x3FF" << R"("0x3FF" is not hexadecimal)";
        QTest::newRow("blank") << "3FF " << R"("3FF " is not hexadecimal)";
        QTest::newRow("empty") << "" << R"("" is empty)";
        QTest::newRow("too long") << "100000000" << R"("100000000" is too long)";
    }

    void invalidTextSaysWhyAndKeepsTheRest()
    {
        QFETCH(QString, text);
        QFETCH(QString, why);
        // 3FF brings up both the note and the overlap line, so there is something to keep when the
        // invalid text arrives.
        Paste(form->BaseEdit, "3FF");
        const QString note = form->BaseLabelFeedback->toolTip();
        Paste(form->BaseEdit, text);
        if (text.isEmpty())
            QTest::keyClick(form->BaseEdit, Qt::Key_Backspace);
        QCOMPARE(form->BaseEdit->Text(), text);
        CompareHint(form->BaseEdit, why + kHowToType);
        QCOMPARE(form->BaseLabelFeedback->Caption(), QString("Actual: 3F8"));
        CompareHint(form->BaseLabelFeedback, note);
        QCOMPARE(form->BaseLabelOverlap->Caption(), QString("Overlaps COM1"));
        CompareHint(form->BaseLabelOverlap, kCom1);

        Paste(form->BaseEdit, "300");
        CompareHint(form->BaseEdit, QString());
    }

    // The note says why the card takes another address than the one typed.
    void actualNoteExplainsItself_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("explanation");

        const QString steps = "The card decodes addresses in steps of 8, from 0 to 3F8";
        // The card keeps only the address bits worth 8 to 200 hexadecimal: 2A9 loses its 1 and
        // becomes 2A8, 7FF becomes 3F8, and 400 has none of those bits and becomes 0.
        QTest::newRow("between two steps") << "2A9" << steps + ", so 2A9 is set as 2A8.";
        QTest::newRow("leading zeros and lower case") << "002a9" << steps + ", so 2A9 is set as 2A8.";
        QTest::newRow("beyond the last step") << "7FF" << steps + ", so 7FF is set as 3F8.";
        QTest::newRow("beyond the address bits") << "400" << steps + ", so 400 is set as 0.";
        QTest::newRow("zero, which the note shows") << "000" << steps + "; 0 is one of them.";
        QTest::newRow("a step needs no note") << "2A8" << "";
    }

    void actualNoteExplainsItself()
    {
        QFETCH(QString, typed);
        QFETCH(QString, explanation);
        // 301 is not a multiple of 8, so a note is already showing; the 2A8 row then proves that
        // it is cleared.
        Paste(form->BaseEdit, "301");
        Paste(form->BaseEdit, typed);
        CompareHint(form->BaseLabelFeedback, explanation);
    }
};

QX_TEST_MAIN(TestBaseAddressTip)
#include "tst_baseaddresstip.moc"
