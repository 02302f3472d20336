// A card's calibration and its list of installed cards, read through the driver library by
// the handlers its description binds. CTest runs this program three times: with the stand-in
// driver whose cards answer, with the one whose cards answer no read (both on the loader's
// path, named by QX_STANDIN_DRIVER), and with no driver at all. Each row says for which
// driver it holds; the others skip it.
#include "description/DescriptionFile.h"
#include "description/DescriptionReader.h"
#include "platform/MessageBox.h"
#include "platform/TButton.h"
#include "platform/TLabel.h"
#include "platform/TListBox.h"
#include "platform/TMainMenu.h"
#include "setupctrls/SetupCtrls.h"
#include "tests/AnsweredMessageBoxes.h"
#include "tests/TestMain.h"
#include "window/CardWindow.h"
#include "window/DriverCalibration.h"

#include <QFile>
#include <memory>
#include <optional>

namespace {

enum class Driver { Answering, Silent, None };

Driver DriverOnPath()
{
    const QByteArray named = qgetenv("QX_STANDIN_DRIVER");
    if (named == "complete")
        return Driver::Answering;
    if (named == "silent")
        return Driver::Silent;
    return Driver::None;
}

struct Box {
    QString text;
    QString caption;
    unsigned flags;
    QString buttonCaption; // the run button's as the box opened
    bool operator==(const Box&) const = default;
};

const Box TotalFailure{"Total A/D failure. The card may not be installed, or it may be installed at a different base address.",
                       "Total A/D failure", 0x50135, "Stop"};

std::vector<DescriptionEntry> CalibratingDescription()
{
    QFile file(QX_FIXTURES "/description/calibrating.json");
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the calibrating card's description is missing");
    return ParseDescription(file.readAll());
}

// The window of a card that calibrates, read from its description with the calibration's
// handlers, its base address as the test sets it.
class CalibratingWindow {
public:
    std::optional<quint32> baseAddress = 0x300;
    QList<int> answers; // to the boxes in turn
    QList<Box> boxes;

    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TSetupSupporter* supporter = nullptr;
    TBoardHighlight* ring = nullptr;
    TListBox* list = nullptr;
    TButton* button = nullptr;
    TLabel* note = nullptr;

    CalibratingWindow()
    {
        form->SetName("MainForm");
        const CalibrationNames names{"SetSup", {{"CalibList", "CalibButton", "CalibNote"}}};
        DescriptionReader(*form, DriverCalibrationHandlers(*form, names, [this] { return baseAddress; }))
            .Read(CalibratingDescription());
        supporter = form->Find<TSetupSupporter>(u"SetSup");
        ring = form->Find<TBoardHighlight>(u"CalibHighlight");
        list = form->Find<TListBox>(u"CalibList");
        button = form->Find<TButton>(u"CalibButton");
        note = form->Find<TLabel>(u"CalibNote");
        form->show();
    }

    // As a person would: the ring's popup opened for good, then its Start button clicked.
    void PressRunButton()
    {
        ring->OpenPinned();
        QVERIFY(QTest::qWaitForWindowExposed(ring->Popup()));
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }

private:
    AnsweredMessageBoxes answered_{[this](const QString& text, const QString& caption, unsigned flags) {
        boxes << Box{text, caption, flags, button->Caption()};
        return answers.isEmpty() ? int(IDCANCEL) : answers.takeFirst();
    }};
};

QStringList Results(const std::function<QString(int channel)>& text)
{
    QStringList results;
    for (int channel = 0; channel < 8; ++channel)
        results << QString("Channel %1\t%2").arg(channel).arg(text(channel));
    return results;
}

QStringList Counts(int first)
{
    return Results([first](int channel) { return QString("%1 counts").arg(first + 10 * channel); });
}

QStringList Said(const QString& text)
{
    return Results([text](int) { return text; });
}

} // namespace

Q_DECLARE_METATYPE(Driver)
Q_DECLARE_METATYPE(std::optional<quint32>)

class TestDriverCalibration : public QObject {
    Q_OBJECT

private slots:
    void run_data()
    {
        QTest::addColumn<Driver>("driver");
        QTest::addColumn<std::optional<quint32>>("baseAddress");
        QTest::addColumn<QList<int>>("answers"); // none: the run goes on
        QTest::addColumn<QStringList>("results");

        const std::optional<quint32> none;
        const QList<int> cancel{IDCANCEL};
        const QList<int> retryThenCancel{IDRETRY, IDCANCEL};
        QTest::newRow("first card") << Driver::Answering << std::optional<quint32>(0x300) << QList<int>() << Counts(1000);
        QTest::newRow("second card") << Driver::Answering << std::optional<quint32>(0x320) << QList<int>() << Counts(2000);
        QTest::newRow("no card at the address") << Driver::Answering << std::optional<quint32>(0x3A0) << cancel << Said("No reading");
        QTest::newRow("no card at the address, Retry") << Driver::Answering << std::optional<quint32>(0x3A0) << retryThenCancel
                                                       << Said("No reading");
        QTest::newRow("no address set") << Driver::Answering << none << cancel << Said("No base address");
        QTest::newRow("silent cards") << Driver::Silent << std::optional<quint32>(0x300) << cancel << Said("No reading");
        QTest::newRow("silent cards, Retry") << Driver::Silent << std::optional<quint32>(0x300) << retryThenCancel << Said("No reading");
        QTest::newRow("no driver") << Driver::None << std::optional<quint32>(0x300) << cancel << Said("No driver");
        QTest::newRow("no driver, Retry") << Driver::None << std::optional<quint32>(0x300) << retryThenCancel << Said("No driver");
    }

    // A failed pass asks whether to retry: Retry leaves the Stop button and reads again one
    // period later, Cancel turns the button back into Start. A good pass asks nothing, and the
    // Stop button ends the run.
    void run()
    {
        QFETCH(Driver, driver);
        if (driver != DriverOnPath())
            QSKIP("for another driver");
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, results);
        CalibratingWindow window;
        QFETCH(std::optional<quint32>, baseAddress);
        window.baseAddress = baseAddress;
        window.answers = answers;

        window.PressRunButton();
        QVERIFY(window.supporter->Calibrating());
        QCOMPARE(window.button->Caption(), QString("Stop"));
        QTRY_COMPARE(window.list->Items(), results);
        QVERIFY(window.note->isHidden());

        if (answers.isEmpty()) {
            QVERIFY(window.boxes.isEmpty());
            QVERIFY(window.supporter->Calibrating());
            QTest::mouseClick(window.button, Qt::LeftButton);
        } else {
            QTRY_COMPARE(window.boxes, QList<Box>(answers.size(), TotalFailure));
        }
        QVERIFY(!window.supporter->Calibrating());
        QCOMPARE(window.button->Caption(), QString("Start"));

        // The Start button it has become starts a run again.
        QTest::mouseClick(window.button, Qt::LeftButton);
        QVERIFY(window.supporter->Calibrating());
        QCOMPARE(window.button->Caption(), QString("Stop"));
    }

    // The readings follow the address the person types, as the card's jumpers would take it.
    void jumperedBaseAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<quint32>>("address");

        QTest::newRow("as typed") << "2A8" << std::optional<quint32>(0x2A8);
        QTest::newRow("bits the card cannot set") << "2AF" << std::optional<quint32>(0x2A8);
        QTest::newRow("no address") << "2G0" << std::optional<quint32>();
        QTest::newRow("empty") << "" << std::optional<quint32>();
    }

    void jumperedBaseAddress()
    {
        const std::unique_ptr<CardWindow> window = CreateCardWindow();
        const CardBaseAddress baseAddress = JumperedBaseAddress(*window);
        QCOMPARE(baseAddress(), std::optional<quint32>(0x300));
        QFETCH(QString, typed);
        window->TypeAddress(typed);
        QTEST(baseAddress(), "address");
    }

    void installedCards_data()
    {
        QTest::addColumn<Driver>("driver");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("header");

        const QStringList cards{"Card 1 at I/O 0x300", "Card 2 at I/O 0x320", "Card 3 at I/O 0x340"};
        QTest::newRow("answering cards") << Driver::Answering << cards << "QX-7740 Series Settings Program";
        QTest::newRow("silent cards") << Driver::Silent << cards << "QX-7740 Series Settings Program";
        QTest::newRow("no driver") << Driver::None << QStringList{"No Card Found"} << "No QX-7740 Series Card Found";
    }

    // The supporter builds the list the first time the program is idle, with the File menu's
    // item that reopens it.
    void installedCards()
    {
        QFETCH(Driver, driver);
        if (driver != DriverOnPath())
            QSKIP("for another driver");
        CalibratingWindow window;
        window.supporter->CreateSupportWindows();

        TPCIForm* cards = window.supporter->PCIForm();
        QVERIFY(cards && cards->isVisible());
        QTEST(cards->PCIMemo()->Lines(), "listed");
        QTEST(window.supporter->HeaderLabel()->Caption(), "header");
        TMenuItem* file = window.form->Menu()->Items()->Items(0);
        QCOMPARE(file->Items(0)->Caption(), QString("Display QX-7740 Cards Installed"));
    }
};

QX_TEST_MAIN(TestDriverCalibration)
#include "tst_drivercalibration.moc"
