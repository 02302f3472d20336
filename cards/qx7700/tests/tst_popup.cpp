#include "cards/qx7700/TMainForm.h"
#include "platform/TButton.h"
#include "platform/TMemo.h"
#include "platform/TScreen.h"
#include "tests/BoardFixture.h"
#include "tests/IdleLoop.h"
#include "tests/ParkedPointer.h"
#include "tests/TestMain.h"

#include <QScrollBar>
#include <memory>

namespace {

QRect Geometry(const TPopupForm* popup, const char* name)
{
    const auto* control = dynamic_cast<const QWidget*>(popup->FindComponent(QString::fromLatin1(name)));
    return control ? control->geometry() : QRect();
}

// The main window shown as the program's own, given back when the test ends.
struct ShownMainForm {
    TMainForm form{nullptr};
    ShownMainForm()
    {
        Application()->SetMainForm(&form);
        form.Show();
    }
    ~ShownMainForm() { Application()->SetMainForm(nullptr); }
};

// A place on the main window that lies on no highlight and no popup.
const QPoint kAwayFromEverything(380, 280);

} // namespace

class TestPopup : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        ParkPointer();
    }

    // The Base Address popup as the description makes it: the panel, the memo of its lines,
    // three buttons and a status bar in a tool window that can grow but not shrink.
    void descriptionPopupLayout()
    {
        ParkPointer();
        TMainForm form(nullptr);
        Application()->SetMainForm(&form);
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.BaseHighlight->MenuItemClick(form.BaseHighlight);
        TPopupForm* popup = form.BaseHighlight->Popup();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->Caption(), QString("Base Address"));
        QCOMPARE(popup->Tag(), int(htSettings));
        QVERIFY(popup->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(popup->windowType(), Qt::Tool);
        QCOMPARE(popup->parentWidget(), &form);

        // 185 wide, widened to the smallest outer width of 194 less the offscreen platform's
        // 2-pixel frame; 153 + M + 51 high, where the memo's height M is the panel's 58 made
        // taller, on purpose, until the panel's lines show whole.
        const auto* memo = popup->Find<TMemo>(u"StatusMemo");
        const int m = memo->height();
        QVERIFY(m > 58);
        QTRY_COMPARE(memo->verticalScrollBar()->maximum(), 0);
        QCOMPARE(popup->OuterRect().size() - popup->size(), QSize(4, 4));
        QCOMPARE(QSize(popup->ClientWidth(), popup->ClientHeight()), QSize(190, 153 + m + 51));
        QCOMPARE(QSize(popup->OuterWidth(), popup->OuterHeight()), QSize(194, 153 + m + 51 + 4));
        QCOMPARE(popup->minimumSize(), QSize(190, 153 + m + 51));
        QCOMPARE(form.BasePanel->parentWidget(), popup->ClientArea());
        QCOMPARE(form.BasePanel->geometry(), QRect(0, 0, 185, 153));
        QVERIFY(form.BasePanel->isVisible());
        QVERIFY(form.BasePanel->InPopup());
        QCOMPARE(Geometry(popup, "StatusMemo"), QRect(6, 154, 178, m));
        QCOMPARE(Geometry(popup, "PreviousButton"), QRect(6, 160 + m, 58, 25));
        QCOMPARE(Geometry(popup, "NextButton"), QRect(66, 160 + m, 58, 25));
        QCOMPARE(Geometry(popup, "DoneButton"), QRect(126, 160 + m, 58, 25));
        QCOMPARE(Geometry(popup, "PopupStatus"), QRect(0, 185 + m, 190, 19));
        QCOMPARE(popup->PopupStatus(), popup->FindComponent(u"PopupStatus"));
        QCOMPARE(popup->PopupStatus()->PanelCount(), 1);
        QCOMPARE(memo->Lines(), form.BasePanel->Lines());
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        // The focus goes into the panel, where typing an address sets the jumpers.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.BaseEdit));
        QCOMPARE(form.BaseEdit->selectedText(), QString("300"));
        QTest::keyClicks(QApplication::focusWidget(), "2A8");
        QCOMPARE(form.BaseEdit->Text(), QString("2A8"));
        const std::array jumpers{form.BaseJumper3, form.BaseJumper4, form.BaseJumper5, form.BaseJumper6,
                                 form.BaseJumper7, form.BaseJumper8, form.BaseJumper9};
        QCOMPARE(std::count_if(jumpers.begin(), jumpers.end(), [](const TTwoJumper* j) { return j->Closed(); }), 3);
        QVERIFY(form.BaseJumper4->Closed() && form.BaseJumper6->Closed() && form.BaseJumper8->Closed());

        // Enlarged, the controls keep to their edges; Next keeps its centre in the middle.
        popup->SetOuterSize(300, 500);
        QTRY_COMPARE(Geometry(popup, "DoneButton"), QRect(232, 452, 58, 25));
        QCOMPARE(Geometry(popup, "PreviousButton"), QRect(6, 452, 58, 25));
        QCOMPARE(Geometry(popup, "NextButton"), QRect(119, 452, 58, 25));
        QCOMPARE(Geometry(popup, "StatusMemo"), QRect(6, 154, 284, 292));
        QCOMPARE(Geometry(popup, "PopupStatus"), QRect(0, 477, 296, 19));
        QCOMPARE(form.BasePanel->geometry(), QRect(0, 0, 185, 153));
        Application()->SetMainForm(nullptr);
    }

    // Focus moving into the channel panel's list makes the list show the closed jumper.
    void channelPopupFocusEntersThePanel()
    {
        TMainForm form(nullptr);
        Application()->SetMainForm(&form);
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.CHCombo->ItemIndex(), -1);
        form.ChanHighlight->MenuItemClick(form.ChanHighlight);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.CHCombo));
        QCOMPARE(form.CHCombo->ItemIndex(), 0);
        Application()->SetMainForm(nullptr);
    }

    // A popup opens with the focus on its box or list (a panel without one holds the focus
    // itself); Tab walks from there through the jumpers in the order of their labels, then the
    // buttons and the memo, and round to the first of them again.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("highlight");
        QTest::addColumn<QStringList>("order");
        const QStringList after{"PreviousButton", "NextButton", "DoneButton", "StatusMemo"};
        QTest::newRow("Base Address") << "BaseHighlight"
                                      << QStringList{"BaseEdit", "BaseJumper3", "BaseJumper4", "BaseJumper5", "BaseJumper6",
                                                     "BaseJumper7", "BaseJumper8", "BaseJumper9"} + after;
        QTest::newRow("Output Channel") << "ChanHighlight"
                                        << QStringList{"CHCombo", "CHJumper0", "CHJumper1", "CHJumper2", "CHJumper3",
                                                       "CHJumper4", "CHJumper5", "CHJumper6", "CHJumper7"} + after;
        QTest::newRow("Analog Inputs") << "InHighlight" << QStringList{"InPanel"} + after + QStringList{"PreviousButton"};
    }

    void tabOrder()
    {
        QFETCH(QString, highlight);
        QFETCH(QStringList, order);
        ShownMainForm shown;
        QVERIFY(QTest::qWaitForWindowActive(&shown.form));
        auto* ring = shown.form.Find<TBoardHighlight>(highlight);
        QVERIFY(ring);
        ring->MenuItemClick(ring);
        TPopupForm* popup = ring->Popup();
        QVERIFY(QTest::qWaitForWindowActive(popup));
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == popup);
        if (order.first() != "InPanel")
            order << order.first();
        QStringList walked;
        while (walked.size() < order.size()) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            const auto* component = dynamic_cast<const TComponent*>(focused);
            walked << (component ? component->Name() : focused->metaObject()->className());
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QCOMPARE(walked, order);
    }

    // Opened again by Next and Previous after the focus was left on a jumper, the popup takes
    // what is typed next in its box, in place of the address it shows.
    void reopenedPopupTypesIntoItsBox()
    {
        ShownMainForm shown;
        TMainForm& form = shown.form;
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.BaseHighlight->MenuItemClick(form.BaseHighlight);
        TPopupForm* base = form.BaseHighlight->Popup();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.BaseEdit));
        QTest::keyClick(form.BaseEdit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.BaseJumper3));
        base->Find<TButton>(u"NextButton")->click();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.CHCombo));
        form.ChanHighlight->Popup()->Find<TButton>(u"PreviousButton")->click();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.BaseEdit));
        QCOMPARE(form.BaseEdit->selectedText(), form.BaseEdit->Text());
        QTest::keyClicks(form.BaseEdit, "2A8");
        QCOMPARE(form.BaseEdit->Text(), QString("2A8"));
    }

    // Every popup of the description opens tall enough for its memo to show the panel's lines
    // without scrolling, never shorter than the panel asks for.
    void memoShowsTheLinesWhole_data()
    {
        QTest::addColumn<QString>("highlight");
        for (const char* name : {"BaseHighlight", "ChanHighlight", "InHighlight", "OutHighlight"})
            QTest::newRow(name) << name;
    }

    void memoShowsTheLinesWhole()
    {
        QFETCH(QString, highlight);
        ShownMainForm shown;
        QVERIFY(QTest::qWaitForWindowActive(&shown.form));
        auto* ring = shown.form.Find<TBoardHighlight>(highlight);
        ring->MenuItemClick(ring);
        TPopupForm* popup = ring->Popup();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        const auto* memo = popup->Find<TMemo>(u"StatusMemo");
        QVERIFY(memo->height() >= ring->RadioPanel()->MemoHeight());
        QTRY_COMPARE(memo->verticalScrollBar()->maximum(), 0);
        QVERIFY(QRect(0, 0, TScreen::Width(), TScreen::Height()).contains(popup->OuterRect()));
    }

    void placementFollowsThePanelAndStaysOnScreen_data()
    {
        const int screenWidth = TScreen::Width();
        const int screenHeight = TScreen::Height();
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<QPoint>("place");
        // The image lies at (20, 30) as described, so the popup is where the panel was.
        QTest::newRow("where the panel was") << QRect(300, 40, 150, 100) << QPoint(300, 40);
        QTest::newRow("left of the screen") << QRect(-50, 40, 150, 100) << QPoint(0, 40);
        QTest::newRow("above the screen") << QRect(300, -5, 150, 100) << QPoint(300, 0);
        QTest::newRow("past the right edge") << QRect(screenWidth - 100, 40, 150, 100) << QPoint(screenWidth - 194, 40);
        // Outer sizes take the offscreen platform's 2-pixel frame.
        QTest::newRow("past the bottom edge") << QRect(300, screenHeight - 50, 150, 100) << QPoint(300, screenHeight - 213);
        QTest::newRow("wider than the screen") << QRect(10, 40, screenWidth + 100, 100) << QPoint(-104, 40);
    }

    void placementFollowsThePanelAndStaysOnScreen()
    {
        QFETCH(QRect, panel);
        QFETCH(QPoint, place);
        BoardFixture board;
        auto* highlight = board.Add("A1", QRect(10, 10, 40, 40), "A", htSettings, board.Panel("APanel", panel));
        QVERIFY(board.Show());
        highlight->MenuItemClick(highlight);
        QCOMPARE(highlight->Popup()->pos(), place);
        QCOMPARE(highlight->Popup()->OuterWidth(), std::max(194, panel.width() + 4));
    }

    // The image's move since its first paint moves the popup by as much.
    void placementFollowsTheImage()
    {
        BoardFixture board;
        auto* highlight = board.Add("A1", QRect(10, 10, 40, 40), "A", htSettings, board.Panel("APanel", QRect(300, 40, 150, 100)));
        QVERIFY(board.Show());
        board.image->move(45, 20);
        highlight->MenuItemClick(highlight);
        QCOMPARE(highlight->Popup()->pos(), QPoint(325, 30));
    }

    void withoutAPanel()
    {
        BoardFixture board;
        auto* highlight = board.Add("A1", QRect(10, 10, 40, 40), "A");
        QVERIFY(board.Show());
        QCursor::setPos(CentreOf(highlight));
        QTRY_VERIFY(highlight->Popup() && highlight->Popup()->isVisible());
        TPopupForm* popup = highlight->Popup();
        QCOMPARE(popup->OuterRect(), QRect(20, 30 + 200 + 38, 194, 141));
        QVERIFY(popup->Find<TMemo>(u"StatusMemo")->toPlainText().isEmpty());
        QCOMPARE(Geometry(popup, "StatusMemo"), QRect(6, 137 - 44 - 6 - 58, 178, 58));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(popup->Find<TButton>(u"DoneButton")));
    }

    // Hover, then straight into the popup: pinned, focused, item checked; leaving the popup
    // closes it and every twin goes back to idle.
    void hoverThenIntoThePopup()
    {
        BoardFixture board;
        auto* panel = board.Panel("APanel", QRect(450, 40, 150, 100));
        auto* highlight = board.Add("A1", QRect(10, 10, 40, 40), "A", htSettings, panel);
        auto* twin = board.Add("A2", QRect(100, 10, 40, 40), "A");
        QVERIFY(board.Show());

        QCursor::setPos(CentreOf(highlight));
        QTRY_VERIFY(highlight->Popup() && highlight->Popup()->isVisible());
        TPopupForm* popup = highlight->Popup();
        QVERIFY(!highlight->Pinned());
        QVERIFY(highlight->Entered() && twin->Entered());

        QCursor::setPos(CentreOf(popup->Find<TMemo>(u"StatusMemo")));
        QTRY_VERIFY(highlight->Pinned());
        QVERIFY(popup->CloseOnLeave());
        QVERIFY(board.TopMenu("&Settings")->Items(0)->Checked());
        QTRY_COMPARE(QApplication::activeWindow(), popup);
        QTRY_VERIFY(highlight->PopupActive() && twin->PopupActive());

        QCursor::setPos(CentreOf(panel));
        QVERIFY(RunUntilIdle());
        QVERIFY(popup->isVisible());

        QCursor::setPos(board.form.ClientArea()->mapToGlobal(kAwayFromEverything));
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(!highlight->Entered() && !twin->Entered());
        QVERIFY(!board.TopMenu("&Settings")->Items(0)->Checked());
        QVERIFY(!popup->CloseOnLeave());
    }

    void leavingForThePhotographClosesAnUnpinnedPopup()
    {
        BoardFixture board;
        auto* highlight = board.Add("A1", QRect(10, 10, 40, 40), "A");
        auto* twin = board.Add("A2", QRect(100, 10, 40, 40), "A");
        QVERIFY(board.Show());
        QCursor::setPos(CentreOf(highlight));
        QTRY_VERIFY(highlight->Popup() && highlight->Popup()->isVisible());
        QCursor::setPos(board.image->mapToGlobal(QPoint(150, 150)));
        QTRY_VERIFY(!highlight->Popup()->isVisible());
        QVERIFY(!highlight->Entered() && !twin->Entered());
    }

    // A click on the ring, or on a twin's, pins the group's popup and makes it the active
    // window: leaving the ring or the popup then closes nothing.
    void clickPinsAndActivates_data()
    {
        QTest::addColumn<bool>("onTheTwin");
        QTest::newRow("the ring that made the popup") << false;
        QTest::newRow("a twin's ring") << true;
    }

    void clickPinsAndActivates()
    {
        QFETCH(bool, onTheTwin);
        BoardFixture board;
        auto* owner = board.Add("A1", QRect(10, 10, 40, 40), "A");
        auto* twin = board.Add("A2", QRect(100, 10, 40, 40), "A");
        QVERIFY(board.Show());
        QCursor::setPos(CentreOf(owner));
        QTRY_VERIFY(owner->Popup() && owner->Popup()->isVisible());
        TPopupForm* popup = owner->Popup();
        TBoardHighlight* clicked = onTheTwin ? twin : owner;
        if (onTheTwin)
            QCursor::setPos(CentreOf(twin));
        QVERIFY(RunUntilIdle());
        board.form.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &board.form);
        int clicks = 0;
        clicked->OnClick = [&](TComponent*) { ++clicks; };
        QTest::mouseClick(clicked, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QVERIFY(!twin->Popup());
        QVERIFY(owner->Pinned() && twin->Pinned());
        QVERIFY(!popup->CloseOnLeave());
        QVERIFY(board.TopMenu("&Settings")->Items(0)->Checked());
        QTRY_COMPARE(QApplication::activeWindow(), popup);
        QTRY_VERIFY(owner->PopupActive() && twin->PopupActive());

        QCursor::setPos(board.image->mapToGlobal(QPoint(150, 150)));
        QCursor::setPos(CentreOf(popup));
        QCursor::setPos(board.form.ClientArea()->mapToGlobal(kAwayFromEverything));
        QVERIFY(RunUntilIdle());
        QVERIFY(popup->isVisible());
        QVERIFY(owner->Entered() && twin->Entered());
    }

    // A leave Qt reports while the pointer stays on the ring (a window mapped over the pointer,
    // a grab by the window manager) leaves Qt without a control under the pointer, and no leave
    // comes when the pointer goes: the next enter of any other widget is the ring's leave.
    void aLeaveWithThePointerStillOnTheRingIsHeardAtTheNextEnter()
    {
        BoardFixture board;
        auto* highlight = board.Add("A1", QRect(10, 10, 40, 40), "A");
        QVERIFY(board.Show());
        QCursor::setPos(CentreOf(highlight));
        QTRY_VERIFY(highlight->Popup() && highlight->Popup()->isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(highlight, &leave);
        QVERIFY(highlight->Entered());

        QEvent enterHere(QEvent::Enter);
        QApplication::sendEvent(board.image, &enterHere);
        QVERIFY2(highlight->Entered(), "the pointer is still on the ring");

        // Qt hears of the pointer's move only once its events are processed.
        QCursor::setPos(board.form.ClientArea()->mapToGlobal(kAwayFromEverything));
        QVERIFY(highlight->Entered());
        QEvent enterElsewhere(QEvent::Enter);
        QApplication::sendEvent(board.form.ClientArea(), &enterElsewhere);
        QVERIFY(!highlight->Entered());
        QVERIFY(!highlight->Popup()->isVisible());
    }

    // Of a group of twins the first to show it makes the one popup, with its own panel; a
    // twin without a popup shows the group's.
    void twinsShareOnePopup()
    {
        BoardFixture board;
        auto* first = board.Add("A1", QRect(10, 10, 40, 40), "A", htSettings, board.Panel("APanel", QRect(300, 40, 150, 100)));
        auto* second = board.Add("A2", QRect(100, 10, 40, 40), "A");
        QVERIFY(board.Show());
        QCursor::setPos(CentreOf(second));
        QTRY_VERIFY(second->Popup() && second->Popup()->isVisible());
        QVERIFY(!first->Popup());
        QCOMPARE(BoardFixture::PopupCount(), 1);
        QCOMPARE(second->Popup()->ClientWidth(), 194 - (second->Popup()->OuterWidth() - second->Popup()->width()));
        QVERIFY(!first->RadioPanel()->InPopup());

        second->DoneButtonClick(nullptr);
        QCursor::setPos(CentreOf(first));
        QTRY_VERIFY(second->Popup()->isVisible());
        QVERIFY(!first->Popup());
        QCOMPARE(BoardFixture::PopupCount(), 1);
        QCOMPARE(board.TopMenu("&Settings")->Count(), 1);
    }

    // A popup comes back unpinned where and as large as the user left it.
    void hiddenPopupComesBackAsLeft()
    {
        BoardFixture board;
        auto* highlight = board.Add("A1", QRect(10, 10, 40, 40), "A", htSettings, board.Panel("APanel", QRect(300, 40, 150, 100)));
        QVERIFY(board.Show());
        highlight->MenuItemClick(highlight);
        TPopupForm* popup = highlight->Popup();
        QVERIFY(highlight->Pinned());
        popup->SetBounds(QRect(50, 60, 260, 300));
        const QRect left = popup->OuterRect();
        const QPlatformWindow* native = popup->windowHandle()->handle();
        popup->Close();
        QVERIFY(!popup->isVisible());
        QVERIFY(!highlight->Entered());
        // Hidden, not destroyed: showing it again builds no new native window.
        QCOMPARE(popup->windowHandle()->handle(), native);
        QCursor::setPos(CentreOf(highlight));
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(highlight->Popup(), popup);
        QCOMPARE(popup->OuterRect(), left);
        QVERIFY(!highlight->Pinned());
    }

    void closeBoxHidesAndUnlights()
    {
        BoardFixture board;
        auto* highlight = board.Add("A1", QRect(10, 10, 40, 40), "A");
        QVERIFY(board.Show());
        highlight->MenuItemClick(highlight);
        QVERIFY(highlight->Popup()->isVisible());
        QCloseEvent close;
        QApplication::sendEvent(highlight->Popup(), &close);
        QVERIFY(!highlight->Popup()->isVisible());
        QVERIFY(!highlight->Entered());
        QVERIFY(!board.TopMenu("&Settings")->Items(0)->Checked());
    }

    // The Start button's message: open, pin and focus the first popup, also when pinned.
    void openFirstHighlightOpensPinsAndFocuses()
    {
        BoardFixture board;
        auto* first = board.Add("A1", QRect(10, 10, 40, 40), "A");
        auto* twin = board.Add("A2", QRect(100, 10, 40, 40), "A");
        board.image->SetFirst(first);
        QVERIFY(board.Show());
        for (int round = 0; round < 2; ++round) {
            QEvent message(WM_OPENFIRSTHIGHLIGHT);
            QCoreApplication::sendEvent(board.image, &message);
            QVERIFY(first->Popup() && first->Popup()->isVisible());
            QVERIFY(first->Pinned());
            QVERIFY(twin->Entered());
            QTRY_COMPARE(QApplication::activeWindow(), first->Popup());
            board.form.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &board.form);
        }
    }

    // Another window's caption and tag are no twin's popup.
    void titleEqualToTheMainWindowsCaptionStillGetsAPopup()
    {
        BoardFixture board;
        QCOMPARE(board.form.Tag(), int(htOptions));
        auto* highlight = board.Add("Setup1", QRect(10, 10, 40, 40), "Setup", htOptions);
        QVERIFY(board.Show());
        highlight->MenuItemClick(highlight);
        QVERIFY(highlight->Popup());
        QVERIFY(highlight->Popup()->isVisible());
    }

    void withoutCreatePopupOnlyLights()
    {
        BoardFixture board;
        auto* highlight = board.Add("A1", QRect(10, 10, 40, 40), "A");
        highlight->SetCreatePopup(false);
        QVERIFY(board.Show());
        QCursor::setPos(CentreOf(highlight));
        QTRY_VERIFY(highlight->Entered());
        QCursor::setPos(board.image->mapToGlobal(QPoint(150, 150)));
        QVERIFY(RunUntilIdle());
        QVERIFY(highlight->Entered());
        QVERIFY(!highlight->Popup());
        QCOMPARE(BoardFixture::PopupCount(), 0);
    }

    // However the program ends, each popup, panel and control goes exactly once.
    void endsWithPopupsOpenPinnedAndHidden()
    {
        auto board = std::make_unique<BoardFixture>();
        auto* open = board->Add("A1", QRect(10, 10, 40, 40), "A", htSettings, board->Panel("APanel", QRect(300, 40, 150, 100)));
        auto* pinned = board->Add("B1", QRect(60, 10, 40, 40), "B", htSettings, board->Panel("BPanel", QRect(300, 300, 150, 100)));
        auto* hidden = board->Add("C1", QRect(110, 10, 40, 40), "C");
        board->Panel("Unused", QRect(0, 0, 10, 10));
        QVERIFY(board->Show());
        pinned->MenuItemClick(pinned);
        hidden->MenuItemClick(hidden);
        hidden->DoneButtonClick(nullptr);
        open->CMMouseEnter(0);
        QCOMPARE(BoardFixture::PopupCount(), 3);
        board.reset();
        QCOMPARE(BoardFixture::PopupCount(), 0);
    }
};

QX_TEST_MAIN(TestPopup)
#include "tst_popup.moc"
