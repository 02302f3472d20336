// The settings sheet printed from a card's window through a CUPS scheduler of the test's own:
// built once for each card (tests/app/CMakeLists.txt), the page read back as it arrives.
#include "app/TCardForm.h"
#include "jumpers/CardFacts.h"
#include "platform/MessageBox.h"
#include "ports/MachinePorts.h"
#include "tests/CupsFixture.h"
#include "tests/IoportsFixture.h"
#include "tests/PdfTools.h"
#include "tests/TestMain.h"

#include <QPrinter>

#include <memory>

class TestCardPrint : public QObject {
    Q_OBJECT

    std::unique_ptr<CupsFixture> cups;

private slots:
    void initTestCase()
    {
        cups = std::make_unique<CupsFixture>();
        const QString fault = cups->StartWithDefaultQueue("Sheet_A4", "A4");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        ReadMachinePortClaimsFrom(IoportsFixture("above-card.txt"));
    }

    void cleanupTestCase() { cups.reset(); }

    // One page, with each of the card's rows by its title and its last entry's jumper fitted, on
    // the printer the dialog offers.
    void printedPageShowsEachRow()
    {
        const CardFacts& card = TheCard();
        const std::unique_ptr<CardWindow> window = CreateCardWindow();
        auto* form = dynamic_cast<TCardForm*>(&window->Window());
        QVERIFY(form);
        QStringList expected{card.name + " jumper settings", "Base address"};
        for (std::size_t row = 0; row < card.oneOfRows.size(); ++row) {
            const JumperRow& jumpers = card.oneOfRows[row].jumpers;
            window->ChooseEntry(row, jumpers.firstNumber + jumpers.count - 1);
            expected << card.oneOfRows[row].title << JumperName(jumpers, jumpers.count - 1) + " fit a jumper cap"
                     << JumperName(jumpers, 0) + " leave open";
        }
        QString message;
        SetMessageBoxHandler([&message](const QString& text, const QString&, unsigned) {
            message = text;
            return IDOK;
        });
        form->AskPrinter = [](QPrinter&) { return true; };
        const int before = cups->CompletedJobs("Sheet_A4");
        form->PrintSettingsSheet1Click(form);
        SetMessageBoxHandler({});
        QCOMPARE(message, QString());
        QVERIFY2(cups->WaitForJob("Sheet_A4", before), qPrintable(cups->Log()));

        const QString page = cups->Arrived("Sheet_A4");
        QCOMPARE(PdfTools::Pages(page), 1);
        const QStringList lines = PdfTools::Lines(page);
        for (const QString& text : expected)
            QVERIFY2(lines.contains(text), qPrintable(text + " not in: " + lines.join(" | ")));
    }
};

QX_TEST_MAIN(TestCardPrint)
#include "tst_cardprint.moc"
