/*
 * Checks how a TSetupSupporter builds its header and its help, support and card-list windows, what
 * they show, and how idle moments, timers, menu items and keys open and close them. The tests
 * mostly make a small MainWindow, set the supporter's fields and handlers, and only then call
 * CreateSupportWindows, because the texts and the menu item come from those values; a few leave
 * the build to the idle handler. The idle handler, the main form, the simulated timer shortage and
 * GetNumCards are shared by the whole process, so cleanup or a guard object resets them after use.
 */
#include "cards/qx7700/TMainForm.h"
#include "driver/DriverBinding.h"
#include "platform/Contrast.h"
#include "platform/Exceptions.h"
#include "platform/InstalledFace.h"
#include "platform/MessageBox.h"
#include "platform/TRichEdit.h"
#include "platform/TScreen.h"
#include "setupctrls/SetupCtrls.h"
#include "setupctrls/TPopupForm.h"
#include "tests/AnsweredMessageBoxes.h"
#include "tests/ParkedPointer.h"
#include "tests/TestMain.h"
#include "tests/TextRuns.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <memory>

namespace {

// A main window as a description makes it: a File menu with one item, a Help menu, and
// the supporter with the present card's settings.
struct MainWindow {
    // Must stay the first member: the initialisers below use it, and members are initialised in
    // the order of their declaration.
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TMainMenu* menu = new TMainMenu(form.get());
    TMenuItem* file = new TMenuItem(menu);
    TSetupSupporter* supporter = new TSetupSupporter(form.get());

    // Without withMenu the menu and its items are still built but not attached to the form, so
    // file can be inspected in either case.
    explicit MainWindow(bool withMenu = true)
    {
        form->SetName("MainForm");
        supporter->SetName("SetSup");
        supporter->CompanyName = "Kestrane";
        supporter->CardNameA = "QX-7700";
        supporter->CardNameB = "QX-7710";
        // The support text puts this straight after "You can call us", so the value brings its own
        // "at".
        supporter->CallHow = "at 555-0100";
        file->SetCaption("&File");
        auto* exit = new TMenuItem(file);
        exit->SetCaption("&Exit");
        file->Add(exit);
        menu->Items()->Add(file);
        auto* help = new TMenuItem(menu);
        help->SetCaption("&Help");
        menu->Items()->Add(help);
        if (withMenu)
            form->SetMenu(menu);
    }

    QStringList FileMenu() const
    {
        QStringList captions;
        for (int index = 0; index < file->Count(); ++index)
            captions << file->Items(index)->Caption();
        return captions;
    }

    // Adds 1 for each component of that name. A result of 1 shows both that the component was made
    // and that no later step made a second.
    int ComponentsNamed(const QString& name) const
    {
        int count = 0;
        for (int index = 0; index < form->ComponentCount(); ++index)
            count += form->Components(index)->Name() == name;
        return count;
    }
};

// The client area without the window's frame, placed at the origin, so sizes can be compared
// whatever the window manager adds.
QRect ClientRect(const TForm* form)
{
    return QRect(0, 0, form->ClientWidth(), form->ClientHeight());
}

// The driver's card count for one test; GetNumCards is what the binding would have found.
class InjectedCardCount {
public:
    // An empty optional clears the pointer, which is the case of no driver library; 0 is a library
    // that finds no card. Create it before the supporter builds its windows.
    explicit InjectedCardCount(std::optional<qint32> cards)
    {
        count = cards.value_or(0);
        GetNumCards = cards ? &Count : nullptr;
    }
    ~InjectedCardCount() { GetNumCards = nullptr; }

private:
    // GetNumCards is a plain function pointer and carries no object, so the count has to be
    // static. Two of these alive at once would share it, and the first to go would clear the
    // pointer for both.
    static qint32 Count() { return count; }
    static inline qint32 count = 0;
};

// Collects every message box instead of showing it.
struct Reports {
    QStringList texts;
    // The handler writes to texts through this, so texts is declared first and outlives it, and a
    // Reports must stay where it was made.
    AnsweredMessageBoxes answered{[this](const QString& text, const QString&, unsigned) {
        texts << text;
        return IDOK;
    }};
};

// Runs an event loop of the application's own, which is idle whenever it waits, until the
// condition holds or the time is up.
bool RunUntil(const std::function<bool()>& condition, int timeout = 5000)
{
    // Polls the condition every 5 ms. The time-out is tied to the loop as its context, so it is
    // dropped with the loop when the condition holds early.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    poll.start(5);
    loop.exec();
    // Asked once more after the loop, so the result tells whether the condition holds now, not
    // which of the two timers ended the wait.
    return condition();
}

// The condition never holds, so the loop runs for the whole time. This suits checks that something
// does not happen.
void RunFor(int milliseconds)
{
    RunUntil([] { return false; }, milliseconds);
}

} // namespace

// QTest needs this to carry the optional card count in a data column. It has to stand outside any
// namespace and before its first use.
Q_DECLARE_METATYPE(std::optional<qint32>)

class TestSupporter : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        ParkPointer();
    }

    // Runs after a failed test too. An idle handler set by a test refers to that test's local
    // variables, so it must not outlive them.
    void cleanup()
    {
        Application()->OnIdle = nullptr;
        Application()->SetMainForm(nullptr);
        THiddenWindow::SimulateTimerShortage(false);
    }

    void buildsOnceAndOpensTheHelpOnceAfterOnePeriod()
    {
        MainWindow main;
        TSetupSupporter* supporter = main.supporter;
        QVERIFY(!supporter->HelpForm() && !supporter->TechForm() && !supporter->HeaderLabel());
        QVERIFY(!supporter->TimerRunning());

        QElapsedTimer sinceBuild;
        int builds = 0;
        // Wraps AppIdle to count its calls. The clock starts before the build and so before the
        // help timer, which makes the later comparison with TimerPeriod hold for the timer's full
        // period.
        Application()->OnIdle = [&](TComponent* sender, bool& done) {
            ++builds;
            sinceBuild.start();
            supporter->AppIdle(sender, done);
        };
        int idleMoments = 0;
        // aboutToBlock comes each time the event loop is about to wait. Five such moments with a
        // single build show that the handler takes itself out after its first call.
        const auto counter = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                                     [&] { ++idleMoments; });
        QVERIFY(RunUntil([&] { return idleMoments >= 5; }));
        disconnect(counter);
        QCOMPARE(builds, 1);
        QVERIFY(!Application()->OnIdle);
        for (const char* name : {"HeaderLabel", "HelpForm", "TechForm"})
            QCOMPARE(main.ComponentsNamed(name), 1);
        QVERIFY(!supporter->PCIForm());
        // The windows exist by now, but the help window waits for the timer and is not shown yet.
        QVERIFY(supporter->HelpPending());

        QVERIFY(RunUntil([&] { return supporter->HelpForm()->isVisible(); }));
        QVERIFY(sinceBuild.elapsed() >= TSetupSupporter::TimerPeriod);
        QVERIFY(!supporter->HelpPending());
        QVERIFY(!supporter->TimerRunning());
        QVERIFY(!supporter->TechForm()->isVisible());

        supporter->HelpForm()->hide();
        // Three further periods are time enough for a repeating timer to bring the hidden window
        // back; it has to stay hidden.
        RunFor(3 * TSetupSupporter::TimerPeriod);
        QVERIFY(!supporter->HelpForm()->isVisible());
        QCOMPARE(main.ComponentsNamed("HelpForm"), 1);
    }

    void helpAndSupportWindowsAsBuilt()
    {
        // The help window grows only when the screen exceeds both limits, so either one within its
        // limit keeps the 305 by 138 checked below.
        if (TScreen::Width() > 800 && TScreen::Height() > 450)
            QSKIP("The sizes below are those of a screen that does not scale the help window");
        MainWindow main;
        main.supporter->CreateSupportWindows();

        THelpForm* help = main.supporter->HelpForm();
        QCOMPARE(help->Caption(), QString("Instructions for Settings utility"));
        QVERIFY(help->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(help->Position(), poMainFormCenter);
        QCOMPARE(ClientRect(help).size(), QSize(305, 138));
        QCOMPARE(help->HelpLabel()->Caption(), QString("How to use this program"));
        QCOMPARE(help->HelpLabel()->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(help->HelpLabel()->width(), 305);
        // The label's height depends on the installed font, so only its limit is fixed: the text
        // box starts at 24 and must not be overlapped.
        QVERIFY(help->HelpLabel()->height() <= 24);
        QCOMPARE(help->HelpLabel()->height(), help->HelpLabel()->sizeHint().height());
        QCOMPARE(help->HelpLabel()->font().family(), FaceFor("Verdana").family);
        QCOMPARE(help->HelpLabel()->font().pointSize(), 12);
        QVERIFY(help->HelpLabel()->font().bold());
        // The box ends at 24 + 73 = 97. The button starts 8 lower, at 105, and ends at 130, 8
        // above the bottom edge of 138.
        QCOMPARE(help->HelpRich()->geometry(), QRect(0, 24, 305, 73));
        QVERIFY(help->HelpRich()->ReadOnly());
        QCOMPARE(help->HelpRich()->ScrollBars(), ssVertical);
        QCOMPARE(help->HelpRich()->Color(), TColor(0xDDDDDD));
        QCOMPARE(help->StartButton()->geometry(), QRect(66, 105, 173, 25));
        QCOMPARE(help->StartButton()->Caption(), QString("Start"));
        QVERIFY(help->StartButton()->Default() && help->StartButton()->Cancel());

        // Grown as on a larger screen: the box fills the window, the button keeps to the
        // bottom and to the middle.
        help->SetClientSize(390, 177);
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(help->HelpLabel()->width(), 390);
        // The client is 39 taller than before (177 against 138), and the box takes it all: 73
        // becomes 112. The button moves down by the same 39, from 105 to 144, and its left edge is
        // (390 - 173) / 2 = 108.5, rounded up to 109.
        QCOMPARE(help->HelpRich()->geometry(), QRect(0, 24, 390, 112));
        QCOMPARE(help->StartButton()->geometry(), QRect(109, 144, 173, 25));
        QVERIFY(QTest::qWaitForWindowActive(help));
        QVERIFY(help->StartButton()->hasFocus());

        TTechForm* tech = main.supporter->TechForm();
        QCOMPARE(tech->Caption(), QString("Technical Support"));
        QVERIFY(tech->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(tech->Position(), poDefaultPosOnly);
        QCOMPARE(ClientRect(tech).size(), QSize(305, 122));
        QCOMPARE(tech->TechMemo()->geometry(), QRect(0, 0, 305, 89));
        // Here the button ends flush with the client area: 97 + 25 = 122. Its left edge is (305 -
        // 73) / 2 = 116.
        QCOMPARE(tech->CloseButton()->geometry(), QRect(116, 97, 73, 25));
        QCOMPARE(tech->CloseButton()->Caption(), QString("Close"));
        // Esc presses Close, but Enter is not bound to it as a default button, unlike Start in the
        // help window, which answers to both.
        QVERIFY(tech->CloseButton()->Cancel() && !tech->CloseButton()->Default());
        QVERIFY(tech->TechMemo()->isReadOnly());
        QCOMPARE(tech->TechMemo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(tech->TechMemo()->Lines(),
                 QStringList({"There are several ways to get technical support. First and fastest is to skim the relevant "
                              "sections of the manual. However, some questions require personal assistance, and Kestrane "
                              "stands ready to provide that help. You can call us at 555-0100 for any of your product "
                              "questions.",
                              "",
                              "In order to provide the best and fastest support possible, we ask that you be at your "
                              "computer when you call, and have the Kestrane product manual and Toolbox CD at hand."}));

        TLabel* header = main.supporter->HeaderLabel();
        QCOMPARE(header->parentWidget(), main.form->ClientArea());
        QCOMPARE(header->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(header->width(), main.form->ClientWidth());
        QCOMPARE(header->font().family(), FaceFor("Tahoma").family);
        QCOMPARE(header->font().pointSize(), 18);
        QVERIFY(header->font().bold());
        QCOMPARE(header->FontColor(), clBlack);
        QCOMPARE(header->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // With no OnGetCardString set, the build adds nothing to the File menu.
        QCOMPARE(main.FileMenu(), QStringList({"&Exit"}));
    }

    // The rows fit a factor that is the smaller of width / 800 and height / 450, but at least 1.
    // For 1024 x 768 that is 1.28, so 305 x 138 becomes 390.4 x 176.64 and is rounded to 390 x
    // 177. Exact halves go to the even number, as the last two rows show.
    void helpScaledForTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("client");
        QTest::newRow("640 x 480, never smaller") << QSize(640, 480) << QSize(305, 138);
        QTest::newRow("800 x 600") << QSize(800, 600) << QSize(305, 138);
        QTest::newRow("1024 x 768") << QSize(1024, 768) << QSize(390, 177);
        QTest::newRow("1366 x 768") << QSize(1366, 768) << QSize(521, 236);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(732, 331);
        QTest::newRow("tall and narrow: by the width, 172.5 down to even") << QSize(1000, 2000) << QSize(381, 172);
        QTest::newRow("1400 x 1000: 241.5 up to even") << QSize(1400, 1000) << QSize(534, 242);
    }

    void helpScaledForTheScreen()
    {
        // The function is called directly with made-up screens, so this test does not depend on
        // the real one.
        QFETCH(QSize, screen);
        QTEST(ScaledForScreen(QSize(305, 138), screen), "client");
    }

    // Three cards count in every case with an OnGetCardString; the second gives no line.
    void titlesAndCardList_data()
    {
        QTest::addColumn<bool>("useCardNameB");
        QTest::addColumn<bool>("series");
        QTest::addColumn<bool>("cardList");
        // Empty means that there is no driver library, which differs from a library that reports 0
        // cards, though both must end in the same texts.
        QTest::addColumn<std::optional<qint32>>("cards");
        QTest::addColumn<QStringList>("cardStrings");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("helpTitle");
        QTest::addColumn<QStringList>("listed");

        const QStringList threeWithAnEmptySecond{"QX-7700 at 300", "", "QX-7700 at 320"};
        const std::optional<qint32> none;
        QTest::newRow("present description") << false << true << false << none << QStringList() << "QX-7700 Series Settings Program"
                                             << "Kestrane QX-7700 Series Settings Program" << QStringList();
        QTest::newRow("card name B") << true << true << false << none << QStringList() << "QX-7710 Series Settings Program"
                                     << "Kestrane QX-7710 Series Settings Program" << QStringList();
        QTest::newRow("no series") << false << false << false << none << QStringList() << "QX-7700 Settings Program"
                                   << "Kestrane QX-7700 Settings Program" << QStringList();
        // The count is 3 but only two lines are listed: the empty string is asked for and then
        // left out.
        QTest::newRow("three cards, empty second") << false << true << true << std::optional<qint32>(3) << threeWithAnEmptySecond
                                                   << "QX-7700 Series Settings Program" << "Kestrane QX-7700 Series Settings Program"
                                                   << QStringList({"QX-7700 at 300", "QX-7700 at 320"});
        QTest::newRow("card name B, listed") << true << true << true << std::optional<qint32>(1) << QStringList({"QX-7710 at 300"})
                                             << "QX-7710 Series Settings Program" << "Kestrane QX-7710 Series Settings Program"
                                             << QStringList({"QX-7710 at 300"});
        // Only the header and the list tell that no card was found; the title in the help window
        // stays as it is.
        QTest::newRow("no card") << false << true << true << std::optional<qint32>(0) << QStringList() << "No QX-7700 Series Card Found"
                                 << "Kestrane QX-7700 Series Settings Program" << QStringList({"No Card Found"});
        // Without the series the header loses the word "Card" as well, not just "Series".
        QTest::newRow("no card, no series") << false << false << true << std::optional<qint32>(0) << QStringList()
                                            << "No QX-7700 Found" << "Kestrane QX-7700 Settings Program" << QStringList({"No Card Found"});
        // A negative count is treated as no card: cardStrings is empty, so the test also requires
        // that no string is asked for.
        QTest::newRow("negative count") << false << true << true << std::optional<qint32>(-1) << QStringList()
                                        << "No QX-7700 Series Card Found" << "Kestrane QX-7700 Series Settings Program"
                                        << QStringList({"No Card Found"});
        // Cards are counted, yet none gives a line. The result must be the same as for a count of
        // 0, decided after both strings were asked for.
        QTest::newRow("every string empty") << false << true << true << std::optional<qint32>(2) << QStringList({"", ""})
                                            << "No QX-7700 Series Card Found" << "Kestrane QX-7700 Series Settings Program"
                                            << QStringList({"No Card Found"});
        QTest::newRow("no driver library") << false << true << true << none << QStringList() << "No QX-7700 Series Card Found"
                                           << "Kestrane QX-7700 Series Settings Program" << QStringList({"No Card Found"});
    }

    void titlesAndCardList()
    {
        QFETCH(bool, useCardNameB);
        QFETCH(bool, series);
        QFETCH(bool, cardList);
        QFETCH(std::optional<qint32>, cards);
        QFETCH(QStringList, cardStrings);
        QFETCH(QString, header);
        QFETCH(QString, helpTitle);

        // Set before the window exists and cleared after it is gone, so the build cannot meet any
        // other count.
        const InjectedCardCount count(cards);
        MainWindow main;
        main.supporter->UseCardNameB = useCardNameB;
        main.supporter->bSeries = series;
        QList<int> asked;
        if (cardList)
            main.supporter->OnGetCardString = [&](TComponent* sender, qint32 cardIndex) {
                // The handler must return a QString, which the bare return inside QCOMPARE does
                // not allow, so a wrong sender is thrown as an exception.
                if (sender != main.supporter)
                    throw std::logic_error("wrong sender");
                asked << cardIndex;
                // value gives an empty string for an index beyond the list, so one call too many
                // does no harm here and is caught by the size of asked.
                return cardStrings.value(cardIndex);
            };
        main.supporter->CreateSupportWindows();

        QCOMPARE(main.supporter->HeaderLabel()->Caption(), header);
        const QStringList blocks = Blocks(*main.supporter->HelpForm()->HelpRich()->document());
        QCOMPARE(blocks.first(), helpTitle);
        const QString card = useCardNameB ? "QX-7710" : "QX-7700";
        const QString listParagraph = "To see a list of " + card + " cards installed, click \"Display " + card
            + " Cards Installed\" under the File menu.";
        // The help text names the menu command only when the command is there, that is when a
        // card-string handler was set.
        QCOMPARE(blocks.contains(listParagraph), cardList);

        // One call for each counted card, empty strings included, and none when there is no
        // handler or no card.
        QCOMPARE(asked.size(), cardStrings.size());
        TPCIForm* list = main.supporter->PCIForm();
        QCOMPARE(list != nullptr, cardList);
        if (!list) {
            QCOMPARE(main.FileMenu(), QStringList({"&Exit"}));
            return;
        }
        QTEST(list->PCIMemo()->Lines(), "listed");
        QCOMPARE(list->Caption(), card + " Cards installed");
        // The new item goes in front of the existing ones, so Exit stays last.
        QCOMPARE(main.FileMenu(), QStringList({"Display " + card + " Cards Installed", "&Exit"}));
    }

    // A support window needs no supporter: it builds itself from its text and hands its
    // Close button's click to whoever made it.
    void supportWindowBuildsItselfForItsMaker()
    {
        TForm mainForm(nullptr);
        QList<TComponent*> closedBy;
        // The form is passed as owner, which is why the window can be found by name below. The
        // carriage return and line feed must split the text in two lines and leave no stray
        // character.
        auto* tech = new TTechForm(&mainForm, "One\r\nTwo", [&](TComponent* sender) { closedBy << sender; });
        QCOMPARE(mainForm.FindComponent(u"TechForm"), tech);
        QCOMPARE(tech->TechMemo()->Lines(), QStringList({"One", "Two"}));
        QCOMPARE(tech->CloseButton(), tech->FindComponent(u"CloseButton"));
        tech->CloseButton()->click();
        QCOMPARE(closedBy, QList<TComponent*>({tech->CloseButton()}));
    }

    void installedCardsWindow()
    {
        const InjectedCardCount count(2);
        MainWindow main;
        main.supporter->OnGetCardString = [](TComponent*, qint32 cardIndex) { return QString("Card %1").arg(cardIndex); };
        main.supporter->CreateSupportWindows();

        TPCIForm* list = main.supporter->PCIForm();
        // Visible straight after the build: unlike the help window, the card list waits for no
        // timer, and no Show is called.
        QVERIFY(list->isVisible());
        QVERIFY(list->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(ClientRect(list).size(), QSize(305, 122));
        QCOMPARE(list->PCIMemo()->geometry(), QRect(0, 0, 305, 89));
        // The left edge is 115, where the support window's button has 116, so the two windows
        // cannot share one expected rectangle.
        QCOMPARE(list->CloseButton()->geometry(), QRect(115, 97, 73, 25));
        QCOMPARE(list->PCIMemo()->font().family(), FaceFor("Tahoma").family);
        QCOMPARE(list->PCIMemo()->font().pointSize(), 10);
        QVERIFY(list->PCIMemo()->font().bold() && list->PCIMemo()->isReadOnly());
        QCOMPARE(list->PCIMemo()->Lines(), QStringList({"Card 0", "Card 1"}));

        // Close only hides the window. The menu item then shows the same one again, which the
        // count of one PCIForm at the end confirms.
        list->CloseButton()->click();
        QVERIFY(!list->isVisible());
        TMenuItem* item = main.file->Items(0);
        QCOMPARE(item->Name(), QString("DisplayPCI"));
        QCOMPARE(item->Owner(), main.file);
        item->Click();
        QVERIFY(list->isVisible());
        QCOMPARE(main.ComponentsNamed("PCIForm"), 1);
    }

    // The File menu is found by its exact caption, "&File", in the menu attached to the form. Each
    // row breaks one of these conditions.
    void installedCardsWithoutAFileMenu_data()
    {
        QTest::addColumn<bool>("withMenu");
        QTest::addColumn<QString>("fileCaption");
        QTest::newRow("no main menu") << false << "&File";
        QTest::newRow("File without its ampersand") << true << "File";
        QTest::newRow("another letter case") << true << "&file";
    }

    void installedCardsWithoutAFileMenu()
    {
        QFETCH(bool, withMenu);
        QFETCH(QString, fileCaption);
        const InjectedCardCount count(1);
        MainWindow main(withMenu);
        main.file->SetCaption(fileCaption);
        main.supporter->OnGetCardString = [](TComponent*, qint32) { return QString("Card"); };
        main.supporter->CreateSupportWindows();
        // Only Exit remains, as no item could be added, but the card list is still built and
        // shown, and the header still reads as for a found card.
        QCOMPARE(main.file->Count(), 1);
        QVERIFY(main.supporter->PCIForm()->isVisible());
        QCOMPARE(main.supporter->HeaderLabel()->Caption(), QString("QX-7700 Series Settings Program"));
    }

    // The help window's document as it is shown, not as it is written.
    void helpDocumentAsRendered_data()
    {
        QTest::addColumn<bool>("multiPort");
        QTest::newRow("one port") << false;
        QTest::newRow("multi-port note") << true;
    }

    // Splits the finished document into runs of one format and filters them by size, weight, face
    // and colour. Comparing whole lists also catches text that got a format it should not have.
    void helpDocumentAsRendered()
    {
        QFETCH(bool, multiPort);
        MainWindow main;
        main.supporter->MultiPort = multiPort;
        main.supporter->CreateSupportWindows();
        const QTextDocument& document = *main.supporter->HelpForm()->HelpRich()->document();
        const QList<TextRun> runs = TextRuns(document);

        const QString title = "Kestrane QX-7700 Series Settings Program";
        // The title is both large and bold, and so is "Note:", which appears only with MultiPort;
        // the three circle names are bold at the normal size.
        QStringList large{title};
        QStringList bold{title, "Yellow circles", "Blue circles", "Red circles"};
        if (multiPort) {
            large << "Note:";
            bold << "Note:";
        }
        QCOMPARE(TextsWhere(runs, [](auto& f) { return f.fontPointSize() == 16; }), large);
        QCOMPARE(TextsWhere(runs, [](auto& f) { return f.fontWeight() == QFont::Bold; }), bold);
        // Allows no size besides 12 and 16, so a run that lost its size shows up here by its text.
        QCOMPARE(TextsWhere(runs, [](auto& f) { return f.fontPointSize() != 16 && f.fontPointSize() != 12; }), QStringList());
        QCOMPARE(TextsWhere(runs, [](auto& f) { return f.fontFamilies().toStringList() != QStringList{FaceFor("Verdana").family}; }), QStringList());
        QCOMPARE(Blocks(document).filter("Make sure to set the jumpers").size(), multiPort ? 1 : 0);

        // The document's colours, as it gives them; what the box shows of them reads on its grey.
        const auto inColor = [](QColor color) { return [color](const QTextCharFormat& f) { return DocumentColor(f) == color; }; };
        const QColor grey(64, 64, 64), yellow(255, 255, 64), blue(64, 64, 255), red(255, 64, 64);
        // This measures the colour in which the run is shown, against the box's own background of
        // DDDDDD. The lines below look at the document's colour instead, which may differ from it.
        for (const TextRun& run : runs)
            QVERIFY2(ContrastRatio(run.format.foreground().color(), QColor(0xDD, 0xDD, 0xDD)) >= 4.5, qPrintable(run.text));
        QCOMPARE(TextsWhere(runs, inColor(yellow)), QStringList({"Yellow circles", "setup circles", "setup"}));
        QCOMPARE(TextsWhere(runs, inColor(blue)), QStringList({"Blue circles", "features"}));
        QCOMPARE(TextsWhere(runs, inColor(red)), QStringList({"Red circles", "calibration circles", "calibration"}));
        QVERIFY(TextsWhere(runs, inColor(grey)).contains(title));
        // Every run must have one of the four colours; a fifth would be listed here with its text.
        QCOMPARE(TextsWhere(runs, [&](auto& f) { return !inColor(grey)(f) && !inColor(yellow)(f) && !inColor(blue)(f) && !inColor(red)(f); }),
                 QStringList());
    }

    // Names are text: a brace in one does not end the document early.
    void namesWithRtfCharacters()
    {
        MainWindow main;
        main.supporter->CompanyName = "Kestrane {Labs} \\ Co";
        main.supporter->CreateSupportWindows();
        const QStringList blocks = Blocks(*main.supporter->HelpForm()->HelpRich()->document());
        // The doubled backslash is C++ spelling: the name holds a single one, and it must come
        // through as such along with the braces.
        QCOMPARE(blocks.first(), QString("Kestrane {Labs} \\ Co QX-7700 Series Settings Program"));
        // A sentence from further down must be there exactly once, which shows that the text after
        // the name was read to the end and not cut short.
        QCOMPARE(blocks.filter("Click a highlight circle to make its popup remain on-screen.").size(), 1);
    }

    // The idle build makes its windows first and starts the help timer last. When no timer can be
    // had, the failure is reported once and the finished windows stay.
    void noTimerLeftAtTheEndOfTheBuild()
    {
        Reports reports;
        MainWindow main;
        Application()->OnIdle = [&](TComponent* sender, bool& done) { main.supporter->AppIdle(sender, done); };
        THiddenWindow::SimulateTimerShortage(true);
        QVERIFY(RunUntil([&] { return !reports.texts.isEmpty(); }));
        QCOMPARE(reports.texts, QStringList({"Not enough timers available"}));
        QVERIFY(main.supporter->HelpForm() && main.supporter->TechForm());
        // The handler must be gone even though the build ended in an error; otherwise each idle
        // moment would try again and report again.
        QVERIFY(!Application()->OnIdle);
        THiddenWindow::SimulateTimerShortage(false);
        // Timers work again from here, yet the help window must not open late, as nothing repeats
        // the failed start.
        RunFor(3 * TSetupSupporter::TimerPeriod);
        QVERIFY(!main.supporter->HelpForm()->isVisible());
        QCOMPARE(main.ComponentsNamed("HelpForm"), 1);
    }

    // Called directly, the supporter passes the failure on to its caller as an exception. In the
    // idle build the same text arrives as a message box instead.
    void timerShortageIsTheClassLibrarysError()
    {
        MainWindow main;
        THiddenWindow::SimulateTimerShortage(true);
        try {
            main.supporter->SetCalibrating(true);
            QFAIL("The run started without a timer");
        } catch (const EOutOfResources& error) {
            QCOMPARE(QString(error.what()), QString("Not enough timers available"));
        }
        // A failed start must leave no trace of a running timer.
        QVERIFY(!main.supporter->TimerRunning());
    }

    void helpMenuBeforeAndAfterTheBuild_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("how to use") << "Howtousethisprogram1";
        QTest::newRow("technical support") << "TechnicalSupport1";
    }

    void helpMenuBeforeAndAfterTheBuild()
    {
        QFETCH(QString, item);
        TMainForm form(nullptr);
        // Takes away the idle build, so the support windows appear only when the test asks for
        // them and the state before the build can be checked.
        Application()->OnIdle = nullptr;
        TMenuItem* command = form.Find<TMenuItem>(item);
        const int described = form.ComponentCount();
        command->Click();
        // Before the build the command does nothing: it neither makes the windows itself nor adds
        // any component.
        QVERIFY(!form.SetSup->HelpForm() && !form.SetSup->TechForm());
        QCOMPARE(form.ComponentCount(), described);

        form.SetSup->CreateSupportWindows();
        // The two windows have different types, so one branch is cast to their common base to give
        // the conditional expression a single type.
        TForm* window = item == "Howtousethisprogram1" ? static_cast<TForm*>(form.SetSup->HelpForm()) : form.SetSup->TechForm();
        const int components = form.ComponentCount();
        command->Click();
        QVERIFY(window->isVisible());
        window->Close();
        QVERIFY(!window->isVisible());
        // The first click reopens the closed window, the second meets it already open. Neither may
        // hide it or make another, so the component count stays equal.
        command->Click();
        command->Click();
        QVERIFY(window->isVisible());
        QCOMPARE(form.ComponentCount(), components);
    }

    void escapeClosesTheSupportWindow()
    {
        MainWindow main;
        main.supporter->CreateSupportWindows();
        TTechForm* tech = main.supporter->TechForm();
        tech->Show();
        QVERIFY(QTest::qWaitForWindowActive(tech));
        QVERIFY(tech->CloseButton()->hasFocus());
        // The key goes to the text box, not to the focused button, to show that Esc closes the
        // window from there too and is not swallowed by the read-only text.
        QTest::keyClick(tech->TechMemo(), Qt::Key_Escape);
        QVERIFY(!tech->isVisible());
    }

    // The program as it starts: the help window opens by itself over the main window, and
    // its Start button, by either key, opens the base-address popup and leaves it pinned.
    void startOpensThePinnedBaseAddressPopup_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("Esc") << Qt::Key_Escape;
    }

    void startOpensThePinnedBaseAddressPopup()
    {
        QFETCH(Qt::Key, key);
        TMainForm form(nullptr);
        Application()->SetMainForm(&form);
        // Declared after form, so it runs before the form is destroyed, also when a check ends the
        // test early.
        const auto noMainForm = qScopeGuard([] { Application()->SetMainForm(nullptr); });
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // No build is asked for here: the window's own idle handler and timer must open the help
        // within the 5 seconds that RunUntil allows.
        QVERIFY(RunUntil([&] { return form.SetSup->HelpForm() && form.SetSup->HelpForm()->isVisible(); }));
        THelpForm* help = form.SetSup->HelpForm();
        QCOMPARE(form.SetSup->HeaderLabel()->Caption(), QString("QX-7700 Series Settings Program"));
        // Centring halves odd sizes, so the two centres may lie a pixel apart in each direction.
        QVERIFY((help->frameGeometry().center() - form.frameGeometry().center()).manhattanLength() <= 2);
        QVERIFY(QTest::qWaitForWindowActive(help));

        // Sent to the text box, so both keys have to reach the Start button from there: Enter as
        // its default key, Esc as its cancel key.
        QTest::keyClick(help->HelpRich(), key);
        QVERIFY(!help->isVisible());
        TPopupForm* popup = form.BaseHighlight->Popup();
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(popup->Caption(), QString("Base Address"));
        // Visible alone would not do: a pinned popup is one that stays on the screen.
        QVERIFY(form.BaseHighlight->Pinned());
    }

    // MainWindow holds only a menu and the supporter, with no highlight whose popup could open.
    // Start must cope with that and still hide the help window.
    void startWithoutABoardImageOnlyHides()
    {
        MainWindow main;
        main.supporter->CreateSupportWindows();
        THelpForm* help = main.supporter->HelpForm();
        help->Show();
        help->StartButton()->click();
        QVERIFY(!help->isVisible());
    }
};

QX_TEST_MAIN(TestSupporter)
#include "tst_supporter.moc"
