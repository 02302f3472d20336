/*
 * Checks how highlights on a board image build their form's menus and how those menu items, the
 * popups and the shared radio panels act together. Each test adds highlights to a BoardFixture and
 * then calls Show, since the kind menus and items are made as the window comes up, and reads the
 * menu bar only after that. An item opens, pins or closes a popup and carries a check mark while
 * it is open. Highlights with the same title and kind form a group that shares one item and may
 * share one panel. The last two tests need no window, because the panel rule acts on assignment.
 */
#include "platform/MessageBox.h"
#include "setupctrls/Identifiers.h"
#include "tests/AnsweredMessageBoxes.h"
#include "tests/BoardFixture.h"
#include "tests/IdleLoop.h"
#include "tests/ParkedPointer.h"
#include "tests/TestMain.h"

#include <QMenuBar>
#include <QScopeGuard>

namespace {

// A missing menu gives an empty list, so a failed lookup shows up as a failed comparison and not
// as a crash.
QStringList Captions(const TMenuItem* menu)
{
    QStringList captions;
    for (int i = 0; menu && i < menu->Count(); ++i)
        captions << menu->Items(i)->Caption();
    return captions;
}

// What a menu bar showed at each of its paints.
class PaintWatch : public QObject {
public:
    // Has to be created before the window is shown, or the first paint goes unrecorded.
    explicit PaintWatch(QMenuBar* bar) { bar->installEventFilter(this); }
    QList<QStringList> painted;

protected:
    // The filter sits on one menu bar only, which is why the cast holds. Returning false passes
    // the event on, so the bar still paints.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            QStringList titles;
            for (const QAction* action : static_cast<QMenuBar*>(watched)->actions())
                titles << action->text();
            painted << titles;
        }
        return false;
    }
};

// A highlight has no popup until one is first needed, so the pointer is tested before it is used.
bool ShownPinned(const TBoardHighlight* highlight)
{
    return highlight->Popup() && highlight->Popup()->isVisible() && highlight->Pinned();
}

} // namespace

class TestHighlightMenu : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and data row. A pointer entering a highlight
    // opens its popup, which would upset the tests that count on closed ones.
    void init()
    {
        ParkPointer();
    }

    // The caption is the title without ampersands. The identifier keeps only ASCII letters, digits
    // and underscores, beginning at the first letter or underscore.
    void titleForms_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("identifier");
        QTest::newRow("description title") << "Base Address" << "Base Address" << "BaseAddress";
        QTest::newRow("already an identifier") << "Analog_Inputs2" << "Analog_Inputs2" << "Analog_Inputs2";
        QTest::newRow("mnemonic") << "&Output Channel" << "Output Channel" << "OutputChannel";
        // Both ampersands go; the pair does not turn into one literal ampersand.
        QTest::newRow("double ampersand") << "A&&B" << "AB" << "AB";
        // A digit cannot begin an identifier, so everything up to and including the 3 is dropped
        // and the name starts at the r.
        QTest::newRow("leading digits and signs") << "12 - 3rd Port" << "12 - 3rd Port" << "rdPort";
        // The underscore is a valid start, so the 9 after it stays.
        QTest::newRow("underscore first") << "_9 lives" << "_9 lives" << "_9lives";
        // The two non-ASCII letters are left out and not replaced: Gr, e and A remain.
        QTest::newRow("non-ASCII letters") << "Größe A" << "Größe A" << "GreA";
        QTest::newRow("no letter at all") << "12 / 34" << "12 / 34" << "";
        QTest::newRow("empty") << "" << "" << "";
    }

    void titleForms()
    {
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QFETCH(QString, identifier);
        // The highlight has no owner and no form, so all three forms must come from the title
        // alone.
        TBoardHighlight highlight(nullptr);
        highlight.SetTitle(title);
        QCOMPARE(highlight.Title(), title);
        QCOMPARE(highlight.PopupCaption(), caption);
        QCOMPARE(highlight.MenuName(), identifier);
        // Running an identifier through again changes nothing, and that includes the empty one.
        QCOMPARE(MakeIdentifier(identifier), identifier);
    }

    // Items are named after the title with the smallest free number, letter case aside; a
    // title without a letter takes the stem "Highlight".
    void generatedNames()
    {
        // These two names differ from the generated ones only in letter case, and still take
        // number 1. The item for "Base Address" therefore becomes BaseAddress2 and the menu
        // Settings2. "12 / 34" and "56" contain no letter, so they share the stem and get
        // Highlight1 and Highlight2.
        BoardFixture board;
        (new TComponent(&board.form))->SetName("baseaddress1");
        (new TComponent(&board.form))->SetName("SETTINGS1");
        board.Add("B1", QRect(10, 10, 20, 20), "Base Address");
        board.Add("N1", QRect(40, 10, 20, 20), "12 / 34");
        board.Add("N2", QRect(70, 10, 20, 20), "56");
        QVERIFY(board.Show());
        TMenuItem* settings = board.TopMenu("&Settings");
        QCOMPARE(settings->Name(), QString("Settings2"));
        QCOMPARE(settings->Items(0)->Name(), QString("BaseAddress2"));
        QCOMPARE(settings->Items(1)->Name(), QString("Highlight1"));
        QCOMPARE(settings->Items(2)->Name(), QString("Highlight2"));
        QCOMPARE(Captions(settings), (QStringList{"Base Address", "12 / 34", "56"}));
    }

    // Whatever order the kinds are painted in, the kind menus stand Settings, Calibration,
    // Options, before Help, or at the end without Help.
    void kindMenusKeepTheirOrder_data()
    {
        QTest::addColumn<bool>("withHelp");
        QTest::addColumn<QStringList>("bar");
        QTest::newRow("with Help") << true << QStringList{"&File", "&Settings", "&Calibration", "&Options", "&Help"};
        QTest::newRow("without Help") << false << QStringList{"&File", "&Settings", "&Calibration", "&Options"};
    }

    void kindMenusKeepTheirOrder()
    {
        QFETCH(bool, withHelp);
        QFETCH(QStringList, bar);
        BoardFixture board(withHelp);
        // Added with Options first, so a bar that merely followed the order of arrival would fail.
        board.Add("O1", QRect(10, 10, 20, 20), "Inputs", htOptions);
        board.Add("S1", QRect(40, 10, 20, 20), "Base", htSettings);
        board.Add("C1", QRect(70, 10, 20, 20), "Gain", htCalibration);
        QVERIFY(board.Show());
        QCOMPARE(board.MenuBar(), bar);
        // The menu's name comes from its caption without the ampersand, plus the first free
        // number.
        QCOMPARE(board.TopMenu("&Calibration")->Name(), QString("Calibration1"));
        QCOMPARE(Captions(board.TopMenu("&Options")), QStringList{"Inputs"});
    }

    // The highlights add their kind menus before the window is painted, so its first frame
    // shows the whole menu bar and the bar is not painted again for them.
    void firstFrameShowsTheKindMenus()
    {
        BoardFixture board;
        board.Add("S1", QRect(40, 10, 20, 20), "Base", htSettings);
        board.Add("O1", QRect(10, 10, 20, 20), "Inputs", htOptions);
        auto* bar = board.form.findChild<QMenuBar*>();
        // The bar must exist before Show, because the watch has to be in place by then.
        QVERIFY(bar);
        PaintWatch watch(bar);
        QVERIFY(board.Show());
        // Lets pending events run, so that a late second paint would be recorded. The comparison
        // expects exactly one entry, and no Calibration menu because no highlight is of that kind.
        QVERIFY(RunUntilIdle());
        QCOMPARE(watch.painted, (QList<QStringList>{{"&File", "&Settings", "&Options", "&Help"}}));
    }

    // A kind menu is found by its exact caption only; an empty title makes the menu alone.
    void existingKindMenuAndEmptyTitle()
    {
        BoardFixture board;
        // Its name differs from a generated one, so the highlights can only find it by caption. It
        // stays where it is, after Help, while the new "&Options" menu goes before Help.
        TMenuItem* settings = board.AddMenu("&Settings", "MySettings");
        board.AddMenu("&options", "LowerOptions");
        board.Add("E1", QRect(10, 10, 20, 20), "", htSettings);
        board.Add("O1", QRect(40, 10, 20, 20), "Inputs", htOptions);
        QVERIFY(board.Show());
        QCOMPARE(board.MenuBar(), (QStringList{"&File", "&Options", "&Help", "&Settings", "&options"}));
        // E1 has an empty title, so it adds no item to the menu it found.
        QCOMPARE(settings->Count(), 0);
        QCOMPARE(board.TopMenu("&Options")->Count(), 1);
    }

    void menuItemTogglesThePopup()
    {
        BoardFixture board;
        auto* highlight = board.Add("A1", QRect(10, 10, 20, 20), "&Base");
        QVERIFY(board.Show());
        TMenuItem* item = board.TopMenu("&Settings")->Items(0);
        // The item keeps the ampersand as its mnemonic, while the popup's caption below loses it.
        QCOMPARE(item->Action()->text(), QString("&Base"));
        item->Click();
        QVERIFY(ShownPinned(highlight));
        QCOMPARE(highlight->Popup()->Caption(), QString("Base"));
        QVERIFY(item->Checked());
        item->Click();
        QVERIFY(!highlight->Popup()->isVisible());
        QVERIFY(!item->Checked());
        // Closing through the item must also clear the entered state, or the highlight would still
        // act as if the pointer were on it.
        QVERIFY(!highlight->Entered());
    }

    // An open, unpinned popup is only pinned by its item.
    void menuItemPinsAnOpenPopup()
    {
        BoardFixture board;
        auto* highlight = board.Add("A1", QRect(10, 10, 20, 20), "A");
        QVERIFY(board.Show());
        // Called directly because the pointer is parked. The popup opens as it does on hovering:
        // visible but not pinned.
        highlight->CMMouseEnter(0);
        QVERIFY(highlight->Popup()->isVisible() && !highlight->Pinned());
        board.TopMenu("&Settings")->Items(0)->Click();
        QVERIFY(ShownPinned(highlight));
    }

    // The item belongs to the twin painted first; the popup to the twin clicked first.
    void checkedItemClosesATwinsPopup()
    {
        BoardFixture board;
        auto* first = board.Add("A1", QRect(10, 10, 20, 20), "A");
        auto* second = board.Add("A2", QRect(40, 10, 20, 20), "A");
        QVERIFY(board.Show());
        // Same title and same kind, so the two highlights share a single item.
        QCOMPARE(board.TopMenu("&Settings")->Count(), 1);
        second->Click();
        QVERIFY(ShownPinned(second));
        QVERIFY(!first->Popup());
        TMenuItem* item = board.TopMenu("&Settings")->Items(0);
        QVERIFY(item->Checked());
        // The item was made by the first twin, which has no popup of its own, so the click has to
        // find and close the one held by the second.
        item->Click();
        QVERIFY(!second->Popup()->isVisible());
        QVERIFY(!item->Checked());
        QVERIFY(!first->Entered() && !second->Entered());
    }

    // Previous and Next walk the kind menu, wrap round, and never leave it.
    void previousAndNextWalkTheKindMenu()
    {
        BoardFixture board;
        auto* a = board.Add("A1", QRect(10, 10, 20, 20), "A");
        // It stands between A and B on the image but in another kind menu, so the walk through
        // Settings must step over it.
        auto* only = board.Add("O1", QRect(40, 10, 20, 20), "Only", htOptions);
        auto* b = board.Add("B1", QRect(70, 10, 20, 20), "B");
        auto* c = board.Add("C1", QRect(100, 10, 20, 20), "C");
        QVERIFY(board.Show());
        QCOMPARE(Captions(board.TopMenu("&Settings")), (QStringList{"A", "B", "C"}));

        // The walk goes from B to C, wraps round to A, then wraps back to C. At each step the
        // popup left behind must be closed.
        b->MenuItemClick(b);
        b->NextButtonClick(nullptr);
        QVERIFY(ShownPinned(c));
        QVERIFY(!b->Popup()->isVisible());
        c->NextButtonClick(nullptr);
        QVERIFY(ShownPinned(a));
        QVERIFY(!c->Popup()->isVisible());
        a->PreviousButtonClick(nullptr);
        QVERIFY(ShownPinned(c));
        QVERIFY(!a->Popup()->isVisible());
        QVERIFY(!only->Popup());

        // In a menu with one item both directions lead back to the same highlight, which must stay
        // open, pinned and checked.
        only->MenuItemClick(only);
        only->NextButtonClick(nullptr);
        QVERIFY(ShownPinned(only));
        only->PreviousButtonClick(nullptr);
        QVERIFY(ShownPinned(only));
        QVERIFY(board.TopMenu("&Options")->Items(0)->Checked());
    }

    // Without a menu, or when the title changed after the item was made, the popup stays.
    void previousAndNextWithoutTheirItem()
    {
        BoardFixture board;
        // Taken away before the highlight is added, so there is no menu for it to enter an item
        // in; its popup must open all the same.
        board.image->SetMenu(nullptr);
        auto* loose = board.Add("L1", QRect(10, 10, 20, 20), "Loose");
        QVERIFY(board.Show());
        loose->MenuItemClick(loose);
        loose->NextButtonClick(nullptr);
        QVERIFY(ShownPinned(loose));

        BoardFixture renamed;
        auto* highlight = renamed.Add("R1", QRect(10, 10, 20, 20), "Old");
        QVERIFY(renamed.Show());
        highlight->MenuItemClick(highlight);
        // The item still says "Old", so the highlight no longer finds its place in the menu and
        // has no neighbour to go to. The item is not renamed either.
        highlight->SetTitle("New");
        highlight->PreviousButtonClick(nullptr);
        QVERIFY(ShownPinned(highlight));
        QCOMPARE(Captions(renamed.TopMenu("&Settings")), QStringList{"Old"});
    }

    // The highlights keep no dangling pointer to a menu destroyed before them.
    void menuDestroyedFirstIsDropped()
    {
        BoardFixture board;
        auto* highlight = board.Add("A1", QRect(10, 10, 20, 20), "A");
        QVERIFY(board.Show());
        QCOMPARE(highlight->Menu(), board.menu);
        // The highlight, the image and the form each refer to this menu, and all three must let go
        // of it.
        delete board.menu;
        QVERIFY(!highlight->Menu());
        QVERIFY(!board.image->Menu());
        QVERIFY(!board.form.Menu());
        // From here on the form, the popup and its buttons are used without the menu, where a
        // pointer left behind would be followed.
        board.form.SetClientSize(300, 200);
        highlight->MenuItemClick(highlight);
        QVERIFY(ShownPinned(highlight));
        highlight->NextButtonClick(nullptr);
        highlight->DoneButtonClick(nullptr);
        QVERIFY(!highlight->Popup()->isVisible());
    }

    // At run time a panel held by a highlight outside the group is refused without a word.
    void panelLinkRuleAtRunTime()
    {
        BoardFixture board;
        int boxes = 0;
        // The comma expression counts the box and then returns OK; the count must still be 0 at
        // the end.
        const AnsweredMessageBoxes answered([&](const QString&, const QString&, unsigned) { return ++boxes, int(IDOK); });
        TRadioPanel* panel = board.Panel("P", QRect(0, 0, 10, 10));
        TRadioPanel* other = board.Panel("Q", QRect(0, 0, 10, 10));
        auto* holder = board.Add("H1", QRect(10, 10, 20, 20), "A", htSettings, panel);
        // Same title and kind as the holder, so it may share the panel.
        auto* twin = board.Add("H2", QRect(40, 10, 20, 20), "A", htSettings, panel);
        auto* otherKind = board.Add("H3", QRect(70, 10, 20, 20), "A", htOptions, other);
        auto* otherTitle = board.Add("H4", QRect(100, 10, 20, 20), "B", htSettings, other);
        QCOMPARE(twin->RadioPanel(), panel);
        // This one differs from the holder in kind and the next in title; either difference is
        // enough for a refusal, which leaves the previous panel in place.
        otherKind->SetRadioPanel(panel);
        otherTitle->SetRadioPanel(panel);
        QCOMPARE(otherKind->RadioPanel(), other);
        QCOMPARE(otherTitle->RadioPanel(), other);
        // Giving up a panel is allowed even while a twin still uses it.
        holder->SetRadioPanel(nullptr);
        QCOMPARE(holder->RadioPanel(), nullptr);
        QCOMPARE(boxes, 0);
    }

    // In a form designer the rule says why, and asks before it synchronises linked highlights.
    void panelLinkRuleInTheDesigner()
    {
        BoardFixture board;
        // The first question is answered Yes, every later one No.
        QStringList texts;
        int questions = 0;
        const AnsweredMessageBoxes answered([&](const QString& text, const QString& caption, unsigned flags) {
            // Questions are marked in the recorded text, so the comparisons below also check which
            // boxes offered a choice.
            texts << caption + ": " + text + ((flags & MB_YESNO) ? " [yes/no]" : "");
            if (!(flags & MB_YESNO))
                return int(IDOK);
            return ++questions == 1 ? int(IDYES) : int(IDNO);
        });
        TRadioPanel* panel = board.Panel("BasePanel", QRect(0, 0, 10, 10));
        TRadioPanel* next = board.Panel("NextPanel", QRect(0, 0, 10, 10));
        auto* first = board.Add("First", QRect(10, 10, 20, 20), "A", htSettings, panel);
        auto* linked = board.Add("Linked", QRect(40, 10, 20, 20), "A", htSettings, panel);
        auto* declined = board.Add("Declined", QRect(70, 10, 20, 20), "A", htSettings, panel);
        auto* stranger = board.Add("Stranger", QRect(100, 10, 20, 20), "B");
        // Design mode is switched on only after everything has been added, so the assignments made
        // by the setup follow the run-time rule and add no texts.
        for (TComponent* component : std::initializer_list<TComponent*>{board.image, first, linked, declined, stranger})
            component->SetDesigning(true);

        // The title differs from the holder's, so the panel is refused, and the message names the
        // panel and the highlight that holds it.
        stranger->SetRadioPanel(panel);
        QCOMPARE(stranger->RadioPanel(), nullptr);
        QCOMPARE(texts, QStringList{"Error: BasePanel has already been assigned to First."});

        texts.clear();
        // Linked gets Yes and follows to NextPanel; Declined gets No and keeps BasePanel. There
        // are two questions in all, so Linked's own change must not ask about Declined again.
        first->SetRadioPanel(next);
        QCOMPARE(first->RadioPanel(), next);
        QCOMPARE(texts, (QStringList{"Confirm: First's RadioPanel property changed. Synchronize linked component Linked? [yes/no]",
                                     "Confirm: First's RadioPanel property changed. Synchronize linked component Declined? [yes/no]"}));
        QCOMPARE(linked->RadioPanel(), next);
        QCOMPARE(declined->RadioPanel(), panel);
    }
};

QX_TEST_MAIN(TestHighlightMenu)
#include "tst_highlightmenu.moc"
