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

// The base-address box warns, in its tool tip and accessible description, of ports in use.
class TestBaseAddressTip : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

    void CompareWarning(const QString& warning)
    {
        QCOMPARE(form->BaseEdit->toolTip(), warning);
        QCOMPARE(form->BaseEdit->accessibleDescription(), warning);
    }

private slots:
    void init()
    {
        QCursor::setPos(QPoint(3000, 3000));
        form = std::make_unique<TMainForm>(nullptr);
    }

    void cleanup()
    {
        form.reset();
    }

    void noWarningForTheStartAddress()
    {
        CompareWarning(QString());
    }

    void followsTypedAddresses_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("warning");

        const QString com1 = "ports 3F8-3FF overlap COM1 (3F8-3FF)";
        QTest::newRow("overlap") << QStringList{"3F8"} << com1;
        QTest::newRow("the address the card takes counts") << QStringList{"3FF"} << com1;
        QTest::newRow("two ranges") << QStringList{"3F0"}
                                    << "ports 3F0-3F7 overlap floppy controller (3F0-3F7) and primary IDE "
                                       "controller (3F6-3F7)";
        QTest::newRow("invalid text keeps the last warning") << QStringList{"3F8", "3G0"} << com1;
        QTest::newRow("free ports clear it") << QStringList{"3F8", "300"} << "";
        QTest::newRow("invalid text after free ports") << QStringList{"3F8", "300", "0x3F8"} << "";
    }

    void followsTypedAddresses()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, warning);
        for (const QString& text : typed)
            Paste(form->BaseEdit, text);
        CompareWarning(warning);
    }

    void followsClickedJumpers()
    {
        Paste(form->BaseEdit, "3F0");
        QTest::mouseClick(form->BaseJumper3, Qt::LeftButton);
        QCOMPARE(form->BaseEdit->Text(), QString("3F8"));
        CompareWarning("ports 3F8-3FF overlap COM1 (3F8-3FF)");
    }
};

QX_TEST_MAIN(TestBaseAddressTip)
#include "tst_baseaddresstip.moc"
