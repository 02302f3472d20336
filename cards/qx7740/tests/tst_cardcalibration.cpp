// The QX-7740's window calibrates as its data says: the ring over the A/D converter opens a
// popup whose Start reads every channel of the card at the address typed, through the driver
// library, and the supporter lists the cards the driver knows. Run once with the stand-in
// driver that answers on the loader's path, once with none.
#include "platform/MessageBox.h"
#include "platform/TButton.h"
#include "platform/TLabel.h"
#include "platform/TListBox.h"
#include "platform/TMainMenu.h"
#include "setupctrls/SetupCtrls.h"
#include "tests/AnsweredMessageBoxes.h"
#include "tests/TestMain.h"
#include "window/CardWindow.h"

#include <memory>

namespace {

bool DriverOnPath()
{
    return qgetenv("QX_STANDIN_DRIVER") == "complete";
}

QStringList Results(const std::function<QString(int channel)>& text)
{
    QStringList results;
    for (int channel = 0; channel < 8; ++channel)
        results << QString("Channel %1\t%2").arg(channel).arg(text(channel));
    return results;
}

} // namespace

class TestCardCalibration : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window_ = CreateCardWindow();
        window_->Window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window_->Window()));
    }

    void cleanup() { window_.reset(); }

    // The stand-in's first card answers at 300, each channel ten counts above the one before;
    // without a driver every channel says so and the run ends in the failure box, whose Cancel
    // turns the Stop button back into Start.
    void startReadsEveryChannelAtTheTypedAddress()
    {
        QStringList boxes;
        const AnsweredMessageBoxes answered([&](const QString& text, const QString&, unsigned) {
            boxes << text;
            return int(IDCANCEL);
        });
        window_->TypeAddress("300");
        auto* ring = window_->Window().Find<TBoardHighlight>(u"CalibHighlight");
        auto* button = window_->Window().Find<TButton>(u"CalibButton");
        auto* list = window_->Window().Find<TListBox>(u"CalibList");
        QVERIFY(ring && button && list);
        QCOMPARE(ring->HighlightType(), htCalibration);
        ring->OpenPinned();
        QVERIFY(QTest::qWaitForWindowExposed(ring->Popup()));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->Caption(), QString("Stop"));

        if (DriverOnPath()) {
            QTRY_COMPARE(list->Items(), Results([](int channel) { return QString("%1 counts").arg(1000 + 10 * channel); }));
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(boxes.isEmpty());
        } else {
            QTRY_COMPARE(list->Items(), Results([](int) { return QString("No driver"); }));
            QTRY_COMPARE(boxes.size(), 1);
            QVERIFY(boxes.front().startsWith("Total A/D failure."));
        }
        QCOMPARE(button->Caption(), QString("Start"));
    }

    // The supporter lists the cards the driver knows as it builds its windows, which the
    // program's first idle pass asks of it; the File menu reopens the list.
    void installedCardsAreListed()
    {
        auto* supporter = window_->Window().Find<TSetupSupporter>(u"SetSup");
        QVERIFY(supporter);
        supporter->CreateSupportWindows();
        QVERIFY(supporter->PCIForm());
        const QStringList listed = DriverOnPath()
            ? QStringList{"Card 1 at I/O 0x300", "Card 2 at I/O 0x320", "Card 3 at I/O 0x340"}
            : QStringList{"No Card Found"};
        QCOMPARE(supporter->PCIForm()->PCIMemo()->Lines(), listed);
        TMenuItem* file = window_->Window().Menu()->Items()->Items(0);
        QCOMPARE(file->Items(0)->Caption(), QString("Display QX-7740 Cards Installed"));
    }

private:
    std::unique_ptr<CardWindow> window_;
};

QX_TEST_MAIN(TestCardCalibration)
#include "tst_cardcalibration.moc"
