// The generic main window over a card's own: built once for each card (tests/CMakeLists.txt),
// each program with that card's window, facts and program. What holds for any card is checked
// over the card's rows as its facts give them; what a card shows in words is checked against
// the expected text of the cards named here, chosen by TheCard().name.
#include "app/TCardForm.h"
#include "jumpers/CardFacts.h"
#include "jumpers/JumperLogic.h"
#include "jumpers/MessageText.h"
#include "platform/TApplication.h"
#include "platform/TComboBox.h"
#include "setupctrls/TBoardHighlight.h"
#include "ports/MachinePorts.h"
#include "setupctrls/TTwoJumper.h"
#include "sheet/SettingsSheet.h"
#include "tests/IoportsFixture.h"
#include "tests/ParkedPointer.h"
#include "tests/PdfTools.h"
#include "tests/TestMain.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

#include <memory>

namespace {

// The expected words of one setting of a card: typed in the box and chosen in each one-of row.
struct ShownCase {
    const char* card;
    const char* typed;
    std::vector<int> entries;
    const char* copied; // before the line that says which ports are checked
    const char* baseCaps; // the sheet's pictures of the address row: C fitted, O open
    const char* firstRowCaps; // and of the first one-of row
};

const ShownCase kShown[] = {
    {"QX-7700", "2A9", {5},
     "QX-7700 jumper settings\n"
     "Base address: 2A9 as typed, set as 2A8\n"
     "A3 open\nA4 fitted\nA5 open\nA6 fitted\nA7 open\nA8 fitted\nA9 open\n"
     "A/D channel: 5\n"
     "CH0 open\nCH1 open\nCH2 open\nCH3 open\nCH4 open\nCH5 fitted\nCH6 open\nCH7 open\n",
     "OCOCOCO", "OOOOOCOO"},
    {"QX-7700", "3F8", {7},
     "QX-7700 jumper settings\n"
     "Base address: 3F8\n"
     "A3 open\nA4 open\nA5 open\nA6 open\nA7 open\nA8 open\nA9 open\n"
     "A/D channel: 7\n"
     "CH0 open\nCH1 open\nCH2 open\nCH3 open\nCH4 open\nCH5 open\nCH6 open\nCH7 fitted\n"
     "channel 7 is reserved for the card's temperature sensor\n"
     "ports 3F8-3FF overlap COM1 (3F8-3FF)\n",
     "OOOOOOO", "OOOOOOOC"},
    {"QX-7740", "2A9", {4},
     "QX-7740 jumper settings\n"
     "Base address: 2A9 as typed, set as 2A0\n"
     "A4 fitted\nA5 open\nA6 fitted\nA7 open\nA8 fitted\nA9 open\n"
     "Interrupt: 4\n"
     "IRQ3 open\nIRQ4 fitted\nIRQ5 open\nIRQ6 open\nIRQ7 open\n",
     "COCOCO", "OCOOO"},
    {"QX-7740", "300", {-1},
     "QX-7740 jumper settings\n"
     "Base address: 300\n"
     "A4 fitted\nA5 fitted\nA6 fitted\nA7 fitted\nA8 open\nA9 open\n"
     "Interrupt: 5\n"
     "IRQ3 open\nIRQ4 open\nIRQ5 fitted\nIRQ6 open\nIRQ7 open\n",
     "CCCCOO", "OOCOO"},
};

// The card's settings expected in words; -1 alone for a card that has none here.
void AddShownRows()
{
    QTest::addColumn<int>("index");
    bool any = false;
    for (std::size_t i = 0; i < std::size(kShown); ++i) {
        if (TheCard().name == QLatin1String(kShown[i].card)) {
            QTest::addRow("%s %s", kShown[i].card, kShown[i].typed) << int(i);
            any = true;
        }
    }
    if (!any)
        QTest::newRow("no expected words") << -1;
}

// Each one-of row of the card.
void AddRowRows()
{
    QTest::addColumn<int>("row");
    const auto& rows = TheCard().oneOfRows;
    for (std::size_t r = 0; r < rows.size(); ++r)
        QTest::newRow(qPrintable(rows[r].option)) << int(r);
}

// Each one-of row of the card, and each of its entries.
void AddEntryRows()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("entry");
    const auto& rows = TheCard().oneOfRows;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int n = 0; n < rows[r].jumpers.count; ++n)
            QTest::addRow("%s %d", qPrintable(rows[r].option), rows[r].jumpers.firstNumber + n) << int(r) << rows[r].jumpers.firstNumber + n;
}

QString States(const std::vector<TTwoJumper*>& jumpers)
{
    QString states;
    for (const TTwoJumper* jumper : jumpers)
        states += jumper->Closed() ? u'C' : u'O';
    return states;
}

// The row's list stands in the panel of its jumpers.
TComboBox& ListOf(const std::vector<TTwoJumper*>& jumpers)
{
    return *jumpers.front()->parentWidget()->findChild<TComboBox*>();
}

} // namespace

class TestCardWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<CardWindow> window;
    TCardForm* form = nullptr;
    QTemporaryDir folder;

    void Show(const ShownCase& shown)
    {
        window->TypeAddress(QString::fromLatin1(shown.typed));
        for (std::size_t row = 0; row < shown.entries.size(); ++row)
            if (shown.entries[row] >= 0)
                window->ChooseEntry(row, shown.entries[row]);
    }

    QString CheckedLine() const
    {
        return "Checked against the ports commonly in use and those claimed in " + Quoted(IoportsFixture("above-card.txt")) +
               ", another machine's listing";
    }

private slots:
    // A machine that claims none of the card's ports.
    void init()
    {
        ReadMachinePortClaimsFrom(IoportsFixture("above-card.txt"));
        ParkPointer();
        window = CreateCardWindow();
        form = dynamic_cast<TCardForm*>(&window->Window());
        QVERIFY(form);
    }

    void cleanup()
    {
        window.reset();
    }

    // The list and the jumpers show one entry: chosen in the list, its jumper alone is fitted;
    // a jumper clicked chooses its entry; the list's items are the row's entries.
    void oneOfRowKeepsListAndJumpersInStep_data() { AddEntryRows(); }
    void oneOfRowKeepsListAndJumpersInStep()
    {
        QFETCH(int, row);
        QFETCH(int, entry);
        const OneOfFacts& facts = TheCard().oneOfRows[std::size_t(row)];
        const std::vector<TTwoJumper*> jumpers = window->OneOfJumpers(std::size_t(row));
        QCOMPARE(int(jumpers.size()), facts.jumpers.count);
        TComboBox& list = ListOf(jumpers);
        QCOMPARE(list.count(), facts.jumpers.count);
        const int item = entry - facts.jumpers.firstNumber;
        QString alone(facts.jumpers.count, u'O');
        alone[item] = u'C';

        window->ChooseEntry(std::size_t(row), entry);
        QCOMPARE(list.ItemIndex(), item);
        QCOMPARE(States(jumpers), alone);

        const int other = (item + 1) % facts.jumpers.count;
        window->ChooseEntry(std::size_t(row), facts.jumpers.firstNumber + other);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTest::mouseClick(jumpers[std::size_t(item)], Qt::LeftButton);
        QCOMPARE(list.ItemIndex(), item);
        QCOMPARE(States(jumpers), alone);
    }

    // A digit chooses the entry of its number, whatever the row's first number; a digit of no
    // entry chooses nothing.
    void digitChoosesTheEntryOfItsNumber_data() { AddEntryRows(); }
    void digitChoosesTheEntryOfItsNumber()
    {
        QFETCH(int, row);
        QFETCH(int, entry);
        const OneOfFacts& facts = TheCard().oneOfRows[std::size_t(row)];
        if (entry > 9)
            QSKIP("no single digit names this entry");
        const std::vector<TTwoJumper*> jumpers = window->OneOfJumpers(std::size_t(row));
        TComboBox& list = ListOf(jumpers);
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        list.setFocus();
        QTest::keyClick(&list, Qt::Key(Qt::Key_0 + entry));
        QCOMPARE(list.ItemIndex(), entry - facts.jumpers.firstNumber);
        QVERIFY(jumpers[std::size_t(entry - facts.jumpers.firstNumber)]->Closed());

        const int below = facts.jumpers.firstNumber - 1;
        const int above = facts.jumpers.firstNumber + facts.jumpers.count;
        for (int none : {below, above}) {
            if (none < 0 || none > 9)
                continue;
            QTest::keyClick(&list, Qt::Key(Qt::Key_0 + none));
            QCOMPARE(list.ItemIndex(), entry - facts.jumpers.firstNumber);
        }
    }

    // The ring over a row's panel opens it with the focus in the row's list, which then shows the
    // entry whose jumper is fitted, as the description's start fits one and chooses none.
    void ringOpensTheRowAtItsFittedEntry_data() { AddRowRows(); }
    void ringOpensTheRowAtItsFittedEntry()
    {
        QFETCH(int, row);
        const std::vector<TTwoJumper*> jumpers = window->OneOfJumpers(std::size_t(row));
        TComboBox& list = ListOf(jumpers);
        TBoardHighlight* ring = nullptr;
        for (TBoardHighlight* each : form->findChildren<TBoardHighlight*>())
            if (each->RadioPanel() == jumpers.front()->parentWidget())
                ring = each;
        QVERIFY2(ring, "no ring over the row's panel");
        const auto fitted = std::find_if(jumpers.begin(), jumpers.end(), [](const TTwoJumper* jumper) { return jumper->Closed(); });
        QVERIFY(fitted != jumpers.end());
        QCOMPARE(list.ItemIndex(), -1);

        Application()->SetMainForm(form);
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        ring->OpenPinned();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&list));
        QCOMPARE(list.ItemIndex(), int(fitted - jumpers.begin()));
        Application()->SetMainForm(nullptr);
    }

    // An address typed sets the row's jumpers (fitted for a bit that is clear); a jumper
    // clicked writes the address its row then sets.
    void addressRowKeepsBoxAndJumpersInStep()
    {
        const CardFacts& card = TheCard();
        const std::vector<TTwoJumper*> jumpers = window->AddressJumpers();
        QCOMPARE(int(jumpers.size()), card.baseJumpers.count);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        for (const quint32 base : {0u, card.PortCount(), card.HighestBase() - card.PortCount(), card.HighestBase()}) {
            window->TypeAddress(Hex(base));
            for (int n = 0; n < card.baseJumpers.count; ++n)
                QCOMPARE(jumpers[std::size_t(n)]->Closed(), !(base >> (card.LowestBaseAddressBit() + n) & 1));
            const int last = card.baseJumpers.count - 1;
            QTest::mouseClick(jumpers[std::size_t(last)], Qt::LeftButton);
            QCOMPARE(window->TypedAddress(), Hex(base ^ (1u << card.HighestBaseAddressBit())));
        }
    }

    // Each jumper says what to do with it, under the name the card prints beside it.
    void jumpersSayWhatToDo()
    {
        const CardFacts& card = TheCard();
        std::vector<std::pair<QString, TTwoJumper*>> named;
        for (int n = 0; n < card.baseJumpers.count; ++n)
            named.emplace_back(JumperName(card.baseJumpers, n), window->AddressJumpers()[std::size_t(n)]);
        for (std::size_t r = 0; r < card.oneOfRows.size(); ++r) {
            window->ChooseEntry(r, card.oneOfRows[r].jumpers.firstNumber + 1);
            for (int n = 0; n < card.oneOfRows[r].jumpers.count; ++n)
                named.emplace_back(JumperName(card.oneOfRows[r].jumpers, n), window->OneOfJumpers(r)[std::size_t(n)]);
        }
        for (const auto& [name, jumper] : named) {
            const QString words = name + (jumper->Closed() ? ": fit a jumper cap" : ": leave open");
            QCOMPARE(QAccessible::queryAccessibleInterface(jumper)->text(QAccessible::Description), words);
        }
    }

    // Through the menu's key, the settings as the card's rows name them.
    void copyPutsTheSettingsOnTheClipboard_data() { AddShownRows(); }
    void copyPutsTheSettingsOnTheClipboard()
    {
        QFETCH(int, index);
        if (index < 0)
            QSKIP("no expected words for this card");
        Show(kShown[index]);
        QGuiApplication::clipboard()->clear();
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClick(form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLatin1(kShown[index].copied) + CheckedLine() + u'\n');
    }

    // The sheet names each row by its title, says its entry and each jumper in words, and
    // draws the window's own pictures of them.
    void sheetShowsEachRow_data() { AddShownRows(); }
    void sheetShowsEachRow()
    {
        QFETCH(int, index);
        if (index < 0)
            QSKIP("no expected words for this card");
        const ShownCase& shown = kShown[index];
        Show(shown);
        const QString file = folder.filePath("sheet.pdf");
        form->AskSheetFileName = [file](const QString&) { return file; };
        form->SaveSettingsSheet1Click(form);
        const QStringList lines = PdfTools::Lines(file);
        QVERIFY2(lines.contains(TheCard().name + " jumper settings"), qPrintable(lines.join(" | ")));
        QStringList expected{"Base address"};
        const QStringList copied = QString::fromLatin1(shown.copied).split(u'\n', Qt::SkipEmptyParts);
        for (const OneOfFacts& row : TheCard().oneOfRows)
            expected.append(row.title);
        for (const QString& line : copied) {
            const QStringList words = line.split(u' ');
            if (words.size() == 2 && (words[1] == u"open" || words[1] == u"fitted"))
                expected.append(words[0] + (words[1] == u"open" ? " leave open" : " fit a jumper cap"));
        }
        for (const QString& line : expected)
            QVERIFY2(lines.contains(line), qPrintable(line + " not in: " + lines.join(" | ")));

        const QImage page = PdfTools::Page(file, 144);
        QCOMPARE(PdfTools::BaseJumperStates(page), QString::fromLatin1(shown.baseCaps));
        QCOMPARE(PdfTools::ChannelJumperStates(page), QString::fromLatin1(shown.firstRowCaps));
    }

    // The card's own program draws the same sheet through its own window module, found beside it.
    void programWritesTheSheetThroughItsWindow()
    {
        const QString file = folder.filePath("program-sheet.pdf");
        QProcess program;
        program.start(QStringLiteral(QX_PROGRAM), {"--sheet", file, "--address", "300"});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.readAllStandardError(), QByteArray());
        QCOMPARE(program.exitCode(), 0);
        const QStringList lines = PdfTools::Lines(file);
        QVERIFY2(lines.contains(TheCard().name + " jumper settings"), qPrintable(lines.join(" | ")));
        for (const OneOfFacts& row : TheCard().oneOfRows)
            QVERIFY2(lines.contains(row.title), qPrintable(row.title));
    }
};

QX_TEST_MAIN(TestCardWindow)
#include "tst_cardwindow.moc"
