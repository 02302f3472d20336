#include "IoportsFixture.h"
#include "MachinePorts.h"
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

} // namespace

// The base-address box warns, in its tool tip and accessible description, of ports in use, and
// names the free addresses nearby.
class TestBaseAddressTip : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

    void CompareTip(const QString& tip)
    {
        QCOMPARE(form->BaseEdit->toolTip(), tip);
        QCOMPARE(form->BaseEdit->accessibleDescription(), tip);
    }

private slots:
    // A machine that claims none of the card's ports, unless a test names another.
    void init()
    {
        ReadMachinePortClaimsFrom(IoportsFixture("above-card.txt"));
        QCursor::setPos(QPoint(3000, 3000));
        form = std::make_unique<TMainForm>(nullptr);
    }

    void cleanup()
    {
        form.reset();
    }

    void noWarningForTheStartAddress()
    {
        CompareTip(QString());
    }

    void followsTypedAddresses_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("tip");

        const QString com1 = "ports 3F8-3FF overlap COM1 (3F8-3FF)\nnearest free address: 3E0 below";
        QTest::newRow("overlap") << QStringList{"3F8"} << com1;
        QTest::newRow("the address the card takes counts") << QStringList{"3FF"} << com1;
        QTest::newRow("two ranges") << QStringList{"3F0"}
                                    << "ports 3F0-3F7 overlap floppy controller (3F0-3F7) and primary IDE "
                                       "controller (3F6-3F7)\nnearest free address: 3E0 below";
        QTest::newRow("free on both sides") << QStringList{"170"}
                                            << "ports 170-177 overlap secondary IDE controller (170-177)\n"
                                               "nearest free addresses: 168 below, 178 above";
        QTest::newRow("none free below") << QStringList{"0"}
                                         << "ports 0-7 overlap system board (0-FF)\nnearest free address: 100 above";
        QTest::newRow("invalid text keeps the last warning") << QStringList{"3F8", "3G0"} << com1;
        QTest::newRow("free ports clear it") << QStringList{"3F8", "300"} << "";
        QTest::newRow("invalid text after free ports") << QStringList{"3F8", "300", "0x3F8"} << "";
    }

    void followsTypedAddresses()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, tip);
        for (const QString& text : typed)
            Paste(form->BaseEdit, text);
        CompareTip(tip);
    }

    void followsClickedJumpers()
    {
        Paste(form->BaseEdit, "3F0");
        QTest::mouseClick(form->BaseJumper3, Qt::LeftButton);
        QCOMPARE(form->BaseEdit->Text(), QString("3F8"));
        CompareTip("ports 3F8-3FF overlap COM1 (3F8-3FF)\nnearest free address: 3E0 below");
    }

    void namesPortsClaimedOnTheMachine_data()
    {
        QTest::addColumn<QString>("listing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tip");

        const QString hiddenNotice = IoportsFixture("hidden.txt") +
                                     " gives every range as 0000-0000, as the kernel does for users other than root; "
                                     "only the ports machines commonly use are checked";
        QTest::newRow("claimed only") << "nested.txt" << "2A8"
                                      << "ports 2A8-2AF overlap serial (2A8-2AF), claimed on this machine\n"
                                         "nearest free addresses: 2A0 below, 2B0 above";
        QTest::newRow("claimed and common") << "nested.txt" << "3F8"
                                            << "ports 3F8-3FF overlap COM1 (3F8-3FF) and serial (3F8-3FF), claimed on "
                                               "this machine\nnearest free address: 3E0 below";
        QTest::newRow("nearest free skips a claimed block")
            << "nested.txt" << "F8"
            << "ports F8-FF overlap system board (0-FF) and fpu (F0-FF), claimed on this machine\n"
               "nearest free address: 108 above";
        QTest::newRow("hidden addresses, free address") << "hidden.txt" << "300" << hiddenNotice;
        QTest::newRow("hidden addresses, common range")
            << "hidden.txt" << "3F8" << "ports 3F8-3FF overlap COM1 (3F8-3FF)\nnearest free address: 3E0 below\n" +
                                            hiddenNotice;
        QTest::newRow("not text") << "binary.txt" << "300"
                                  << IoportsFixture("binary.txt") + " is not a text file, so it is no list of I/O ports";
    }

    void namesPortsClaimedOnTheMachine()
    {
        QFETCH(QString, listing);
        QFETCH(QString, typed);
        QFETCH(QString, tip);
        ReadMachinePortClaimsFrom(IoportsFixture(qPrintable(listing)));
        Paste(form->BaseEdit, typed);
        CompareTip(tip);
    }
};

QX_TEST_MAIN(TestBaseAddressTip)
#include "tst_baseaddresstip.moc"
