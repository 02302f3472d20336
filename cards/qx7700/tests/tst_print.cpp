#include "cards/qx7700/TMainForm.h"
#include "platform/MessageBox.h"
#include "ports/MachinePorts.h"
#include "sheet/SettingsSheet.h"
#include "tests/CupsFixture.h"
#include "tests/IoportsFixture.h"
#include "tests/PdfTools.h"
#include "tests/TestMain.h"

#include <QElapsedTimer>
#include <QPrinter>
#include <memory>

namespace {

// The box around what is not paper-white in the rows from top to bottom, right of column left.
QRect Ink(const QImage& image, int top, int bottom, int left = 0)
{
    QRect ink;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 235)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The last block of rows with ink right of column left above row end, up to the white row above it.
QRect LastInkBlock(const QImage& page, int end, int left)
{
    int bottom = end;
    while (bottom > 0 && Ink(page, bottom - 1, bottom, left).isEmpty())
        --bottom;
    int top = bottom;
    while (top > 0 && !Ink(page, top - 1, top, left).isEmpty())
        --top;
    return Ink(page, top, bottom, left);
}

// The lowest block of ink taller than minimum right of column left: below the photograph stand
// only lines of text.
QRect LowestTallInkBlock(const QImage& page, int minimum, int left)
{
    QRect block = LastInkBlock(page, page.height(), left);
    while (!block.isEmpty() && block.height() <= minimum)
        block = LastInkBlock(page, block.top(), left);
    return block;
}

// The mean difference of two pictures of one size, in levels a colour channel.
double MeanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

// The person's choices in the dialog: a printer other than the one it offers first (the
// server's default), a paper, and which way round.
struct Choices {
    QString printer;
    QString paper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int copies = 1;
};

} // namespace

// The sheet printed as a desktop prints: the program's print path, a real CUPS scheduler and
// its filters, and the page read back as it arrives at the printer.
class TestPrint : public QObject {
    Q_OBJECT

    std::unique_ptr<CupsFixture> cups;
    std::unique_ptr<TMainForm> form;
    QString message;
    int asked = 0;

    void Print(const Choices& choices = {})
    {
        form->AskPrinter = [=, this](QPrinter& printer) {
            ++asked;
            if (!choices.printer.isEmpty())
                printer.setPrinterName(choices.printer);
            if (choices.paper == "A4")
                printer.setPageSize(QPageSize(QPageSize::A4));
            else if (choices.paper == "Letter")
                printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setPageOrientation(choices.orientation);
            printer.setCopyCount(choices.copies);
            return true;
        };
        form->PrintSettingsSheet1->Click();
    }

    static void MakeDefault(const QString& queue) { QCOMPARE(QProcess::execute("lpadmin", {"-d", queue}), 0); }

    void AddQueues()
    {
        for (const char* paper : {"A4", "Letter"}) {
            const QString added = cups->AddQueue(QStringLiteral("Sheet_") + paper, paper);
            QVERIFY2(added.isEmpty(), qPrintable(added));
        }
    }

    void Type(const QString& address, int channel)
    {
        form->BaseEdit->SetText(address);
        form->ChooseEntry(0, channel);
    }

private slots:
    // One scheduler for every function, with a queue for each paper; a machine where it
    // cannot start fails here, with the reason.
    void initTestCase()
    {
        cups = std::make_unique<CupsFixture>();
        const QString fault = cups->Start();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        AddQueues();
    }

    void cleanupTestCase() { cups.reset(); }

    // A machine that claims none of the card's ports.
    void init()
    {
        ReadMachinePortClaimsFrom(IoportsFixture("above-card.txt"));
        form = std::make_unique<TMainForm>(nullptr);
        message.clear();
        asked = 0;
        SetMessageBoxHandler([this](const QString& text, const QString&, unsigned) {
            message = text;
            return IDOK;
        });
    }

    void cleanup()
    {
        form.reset();
        SetMessageBoxHandler({});
    }

    void printedPageArrives_data()
    {
        QTest::addColumn<QString>("defaultQueue");
        QTest::addColumn<QString>("chosenQueue");
        QTest::addColumn<QString>("chosenPaper");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("pageSize");
        QTest::addColumn<int>("turn"); // degrees that bring the page as it arrives upright
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("baseJumpers");
        QTest::addColumn<QString>("channelJumpers");
        const auto portrait = QPageLayout::Portrait;
        QTest::newRow("the default printer's A4") << "Sheet_A4" << "" << "" << portrait << "2A8" << 5 << "595 x 842" << 0
                                                  << QStringList{"2A8", "5", "A3 leave open", "A4 fit a jumper cap", "CH5 fit a jumper cap", "CH0 leave open"}
                                                  << "OCOCOCO" << "OOOOOCOO";
        QTest::newRow("the default printer's Letter") << "Sheet_Letter" << "" << "" << portrait << "300" << 2 << "612 x 792" << 0
                                                      << QStringList{"300", "2", "A3 fit a jumper cap", "A9 leave open", "CH2 fit a jumper cap"}
                                                      << "CCCCCOO" << "OOCOOOOO";
        QTest::newRow("another printer, its A4") << "Sheet_Letter" << "Sheet_A4" << "A4" << portrait << "208" << 0 << "595 x 842" << 0
                                                 << QStringList{"208", "0", "A3 leave open", "A4 fit a jumper cap", "A9 leave open", "CH0 fit a jumper cap"}
                                                 << "OCCCCCO" << "COOOOOOO";
        QTest::newRow("Letter on an A4 printer") << "Sheet_A4" << "" << "Letter" << portrait << "2A9" << 3 << "612 x 792" << 0
                                                 << QStringList{"2A9 as typed, set as 2A8", "3", "CH3 fit a jumper cap"}
                                                 << "OCOCOCO" << "OOOCOOOO";
        QTest::newRow("A4 landscape") << "Sheet_A4" << "" << "" << QPageLayout::Landscape << "3F8" << 7 << "595 x 842" << 90
                                      << QStringList{"3F8", "7", "A9 leave open", "CH7 fit a jumper cap"}
                                      << "OOOOOOO" << "OOOOOOOC";
    }

    // One page of the paper chosen, with the card's texts, the jumpers for what was typed and
    // the photograph whole on it.
    void printedPageArrives()
    {
        QFETCH(QString, defaultQueue);
        QFETCH(QString, chosenQueue);
        QFETCH(QString, chosenPaper);
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(QString, address);
        QFETCH(int, channel);
        QFETCH(QString, pageSize);
        QFETCH(int, turn);
        QFETCH(QStringList, texts);
        QFETCH(QString, baseJumpers);
        QFETCH(QString, channelJumpers);
        MakeDefault(defaultQueue);
        const QString queue = chosenQueue.isEmpty() ? defaultQueue : chosenQueue;
        Type(address, channel);
        const int before = cups->CompletedJobs(queue);
        Print({.printer = chosenQueue, .paper = chosenPaper, .orientation = orientation});
        QCOMPARE(message, QString());
        QVERIFY2(cups->WaitForJob(queue, before), qPrintable(cups->Log()));

        const QString page = cups->Arrived(queue);
        QCOMPARE(PdfTools::Pages(page), 1);
        const QString info = PdfTools::Run("pdfinfo", {page});
        QVERIFY2(info.contains(QRegularExpression("Page size: +" + pageSize + " pts")), qPrintable(info));
        // A page turned on the paper reads a word a line.
        const QStringList lines = PdfTools::Lines(page);
        const QString words = lines.join(u' ');
        for (const QString& text : QStringList{"QX-7700 jumper settings", "Base address", "A/D channel"} + texts)
            QVERIFY2(turn == 0 ? lines.contains(text) : words.contains(text), qPrintable(text + " not in: " + lines.join(" | ")));

        const QImage drawn = PdfTools::Page(page, 144).transformed(QTransform().rotate(turn));
        QCOMPARE(PdfTools::BaseJumperStates(drawn), baseJumpers);
        QCOMPARE(PdfTools::ChannelJumperStates(drawn), channelJumpers);

        // Below the jumpers, or beside them on a page turned landscape, the photograph, the sheet's
        // own, scaled, within the margins; below it only its note.
        const QImage board = RenderSheetPictures(*form, ReadShownSettings(*form)).board;
        const QRect boardInk = Ink(board, 0, board.height());
        const int besideColumns = (48 + 2 * 240 + 2 * 19) * 2;
        const QRect photograph = LowestTallInkBlock(drawn, 100 * 2, turn == 0 ? 0 : besideColumns);
        QVERIFY(!photograph.isEmpty());
        QVERIFY(photograph.bottom() < drawn.height() - 48 * 2);
        QVERIFY(std::abs(photograph.width() / double(photograph.height()) - boardInk.width() / double(boardInk.height())) < 0.03);
        const QImage expected = board.copy(boardInk).scaled(photograph.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(MeanDifference(drawn.copy(photograph), expected.convertToFormat(QImage::Format_RGB32)) < 12);
    }

    // The copies chosen arrive as pages of the job.
    void copiesArrive()
    {
        const int before = cups->CompletedJobs("Sheet_A4");
        Print({.printer = "Sheet_A4", .paper = "A4", .copies = 2});
        QVERIFY2(cups->WaitForJob("Sheet_A4", before), qPrintable(cups->Log()));
        QCOMPARE(PdfTools::Pages(cups->Arrived("Sheet_A4")), 2);
    }

    // As Save does: no sheet of a stale pattern, and the reason.
    void boxWithoutAnAddressPrintsNothing()
    {
        const int before = cups->CompletedJobs("Sheet_A4");
        Type("3G0", 1);
        Print();
        QCOMPARE(asked, 0);
        QVERIFY2(message.startsWith("The settings sheet is not printed, as the Base Address box holds no address: \"3G0\""),
                 qPrintable(message));
        QCOMPARE(cups->CompletedJobs("Sheet_A4"), before);
        QCOMPARE(cups->Tool("lpstat", {"-o"}), QString());
    }

    // The command line's sheet, piped to lp as the manual page says, arrives as it is.
    void sheetOnStandardOutputPrintsThroughLp()
    {
        const int before = cups->CompletedJobs("Sheet_A4");
        QProcess program;
        QProcess lp;
        program.setStandardOutputProcess(&lp);
        program.start(QX_PROGRAM, {"--sheet", "-", "--address", "2A8", "--channel", "5"});
        lp.start("lp", {"-d", "Sheet_A4"});
        QVERIFY(program.waitForFinished());
        QVERIFY(lp.waitForFinished());
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(lp.exitCode(), 0);
        QVERIFY2(cups->WaitForJob("Sheet_A4", before), qPrintable(cups->Log()));
        const QString page = cups->Arrived("Sheet_A4");
        QCOMPARE(PdfTools::Pages(page), 1);
        QCOMPARE(PdfTools::BaseJumperStates(PdfTools::Page(page, 144)), QString("OCOCOCO"));
    }

    // A server that has ended, or hangs without answering, is tried briefly and named: the
    // window waits seconds, never minutes, and no dialog opens on nothing.
    void serverThatDoesNotAnswerIsReported_data()
    {
        QTest::addColumn<bool>("hung");
        QTest::newRow("stopped") << false;
        QTest::newRow("hung") << true;
    }

    void serverThatDoesNotAnswerIsReported()
    {
        QFETCH(bool, hung);
        if (hung)
            cups->Freeze();
        else
            cups->Stop();
        QElapsedTimer clock;
        clock.start();
        Print();
        const qint64 waited = clock.elapsed();
        if (hung)
            cups->Thaw();
        else
            QVERIFY(cups->Start().isEmpty());
        QCOMPARE(asked, 0);
        QVERIFY2(message.contains("the print server " + cups->Socket() + " does not answer"), qPrintable(message));
        QVERIFY2(message.contains("Start the printing service"), qPrintable(message));
        QVERIFY2(waited < 20000, qPrintable(QString::number(waited)));
    }

    // A server without printers: said plainly, and no dialog with nothing to choose.
    void noPrinterIsReported()
    {
        for (const char* queue : {"Sheet_A4", "Sheet_Letter"})
            QCOMPARE(QProcess::execute("lpadmin", {"-x", queue}), 0);
        Print();
        AddQueues();
        QCOMPARE(asked, 0);
        QVERIFY2(message.contains("no printer is installed"), qPrintable(message));
    }
};

QX_TEST_MAIN(TestPrint)
#include "tst_print.moc"
