/*
 * Checks how forms are sized, placed, activated and focused, how anchored controls follow their
 * parent, and how component references and message dialogs behave. Several slots take rows from a
 * matching _data() function, and each row runs the slot afresh. The main form is state shared
 * through Application(), so slots that set it also clear it with a scope guard. Window changes
 * arrive as events, so activation, focus and layout are awaited before they are compared, and
 * dialogs are answered by a handler instead of a user.
 */
#include "platform/ControlParent.h"
#include "platform/MessageBox.h"
#include "platform/TAnchors.h"
#include "platform/TApplication.h"
#include "platform/TButton.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "tests/AnsweredMessageBoxes.h"
#include "tests/ParkedPointer.h"
#include "tests/TestMain.h"

#include <QScopeGuard>
#include <QScreen>
#include <memory>

// Forms, their controls and the dialogs they use, on real top-level windows of the test platform.
class TestForms : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Every slot and every data row starts with the pointer in the same place.
        ParkPointer();
    }

    // Anchored controls keep their distances to the anchored edges of a parent that grows
    // from 200 by 100 to 300 by 160; anchored to neither of two edges, the centre keeps its
    // relative place.
    void anchorsFollowTheParentsSize_data()
    {
        QTest::addColumn<unsigned>("anchors");
        QTest::addColumn<QRect>("after");
        QTest::newRow("left, top") << unsigned(akLeft | akTop) << QRect(20, 10, 40, 30);
        // The parent grows by 100 and 60, and the control moves by as much: 20 + 100 = 120 and 10
        // + 60 = 70.
        QTest::newRow("right, bottom") << unsigned(akRight | akBottom) << QRect(120, 70, 40, 30);
        // Held at both edges of an axis, the control stretches instead of moving: 40 + 100 = 140
        // wide, 30 + 60 = 90 high.
        QTest::newRow("all four") << unsigned(akAll) << QRect(20, 10, 140, 90);
        QTest::newRow("left, right, bottom") << unsigned(akLeft | akRight | akBottom) << QRect(20, 70, 140, 30);
        // Across, the centre lies at 20 + 20 = 40 of 200, one fifth; one fifth of 300 is 60, so
        // the left edge comes to 60 - 20 = 40. Downwards it moves with the bottom edge, to 70.
        QTest::newRow("bottom only") << unsigned(akBottom) << QRect(40, 70, 40, 30);
        // Downwards the centre is at 10 + 15 = 25 of 100, which becomes 40 of 160 and puts the top
        // at 40 - 15 = 25. The size stays, as no axis is held at both edges.
        QTest::newRow("none") << 0u << QRect(40, 25, 40, 30);
    }

    void anchorsFollowTheParentsSize()
    {
        QFETCH(unsigned, anchors);
        QFETCH(QRect, after);
        QWidget parent;
        parent.resize(200, 100);
        auto* control = new QWidget(&parent);
        control->setGeometry(20, 10, 40, 30);
        // Called once the control and its parent have their first sizes, since the distances to be
        // kept are those of this layout.
        SetAnchors(control, anchors);
        QCOMPARE(Anchors(control), anchors);
        parent.resize(300, 160);
        // Qt holds back the resize event of a hidden widget until it is shown, so the new layout
        // is due only from here on.
        parent.show();
        QTRY_COMPARE(control->geometry(), after);
        parent.resize(200, 100);
        // Going back to the first size must restore the exact rectangle, so rounding may not build
        // up from one resize to the next.
        QTRY_COMPARE(control->geometry(), QRect(20, 10, 40, 30));
    }

    // A hidden form's client area has its size at once, so controls laid out against it
    // before the first show are anchored to the right size.
    void clientAndOuterSizes()
    {
        TForm form(nullptr);
        form.SetClientSize(185, 262);
        // The size is asked for before any show, when the window system has not yet framed the
        // form.
        QCOMPARE(QSize(form.ClientWidth(), form.ClientHeight()), QSize(185, 262));
        // The offscreen platform frames every window with 2 pixels.
        QCOMPARE(QSize(form.OuterWidth(), form.OuterHeight()), QSize(189, 266));
        // Bounds include the frame: with 2 pixels on each side, 194 by 141 outside leaves 190 by
        // 137 inside.
        form.SetBounds(QRect(30, 40, 194, 141));
        QCOMPARE(form.OuterRect(), QRect(30, 40, 194, 141));
        QCOMPARE(QSize(form.ClientWidth(), form.ClientHeight()), QSize(190, 137));
        form.SetMinOuterSize(194, 141);
        // Smaller than the minimum just set, so the form stays at 194 by 141.
        form.SetOuterSize(100, 100);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.size(), QSize(190, 137));
        // The real frame must match the one reckoned with while hidden, or the form would change
        // size or place on its first show.
        QCOMPARE(form.frameGeometry(), QRect(30, 40, 194, 141));
    }

    void firstShowPlacesTheForm_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("centredOnMain");
        QTest::addColumn<bool>("centredOnScreen");
        QTest::newRow("designed") << int(poDesigned) << false << false;
        QTest::newRow("main form centre") << int(poMainFormCenter) << true << false;
        QTest::newRow("screen centre") << int(poScreenCenter) << false << true;
    }

    void firstShowPlacesTheForm()
    {
        QFETCH(int, position);
        QFETCH(bool, centredOnMain);
        QFETCH(bool, centredOnScreen);
        TForm main(nullptr);
        main.SetBounds(QRect(10, 20, 400, 300));
        Application()->SetMainForm(&main);
        // Declared after main, so it runs before main is destroyed, and also when a failed
        // comparison leaves the slot early. The application is never left with a main form that is
        // gone.
        const auto restore = qScopeGuard([] { Application()->SetMainForm(nullptr); });
        TForm form(nullptr);
        form.SetBounds(QRect(5, 6, 100, 80));
        form.SetPosition(TPosition(position));
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint centre = form.OuterRect().center();
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // Comparing each condition with its flag also proves the negative: a centred form has left
        // (5, 6), and a designed one is centred on neither.
        QCOMPARE(form.OuterRect().topLeft() == QPoint(5, 6), !centredOnMain && !centredOnScreen);
        // One pixel of tolerance, because the centre of a rectangle with an even side falls
        // between two pixels and is rounded.
        QCOMPARE((centre - QRect(10, 20, 400, 300).center()).manhattanLength() <= 1, centredOnMain);
        QCOMPARE((centre - screenCentre).manhattanLength() <= 1, centredOnScreen);
        form.hide();
        // The position setting counts for the first show only; a form moved while hidden reappears
        // where it was put.
        form.move(50, 60);
        form.Show();
        QCOMPARE(form.OuterRect().topLeft(), QPoint(50, 60));
    }

    void toolWindowStaysAboveTheMainWindow()
    {
        TForm main(nullptr);
        Application()->SetMainForm(&main);
        const auto restore = qScopeGuard([] { Application()->SetMainForm(nullptr); });
        auto* tool = new TForm(&main);
        tool->SetFormStyle(fsStayOnTop);
        tool->SetBorderStyle(bsSizeToolWin);
        // Qt keeps a tool window above its parent, which is why both the type and the parent are
        // checked.
        QCOMPARE(tool->windowType(), Qt::Tool);
        QCOMPARE(tool->parentWidget(), &main);
        QVERIFY(tool->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(tool->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!tool->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(std::ranges::count(TForm::Forms(), tool) == 1);
        // The form has to leave both the list of forms and its owner; were it still owned, main
        // would destroy it a second time.
        delete tool;
        QVERIFY(std::ranges::count(TForm::Forms(), tool) == 0);
        QCOMPARE(main.ComponentCount(), 0);
    }

    void activationEvents()
    {
        TForm first(nullptr);
        TForm second(nullptr);
        first.SetBounds(QRect(0, 0, 100, 100));
        second.SetBounds(QRect(200, 0, 100, 100));
        QStringList log;
        // The handler notes "?" for a wrong sender, so the comparison of the log checks the
        // senders as well as the order.
        first.OnActivate = [&](TComponent* sender) { log << (sender == &first ? "first on" : "?"); };
        first.OnDeactivate = [&](TComponent* sender) { log << (sender == &first ? "first off" : "?"); };
        first.Show();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        second.Show();
        QVERIFY(QTest::qWaitForWindowActive(&second));
        QTRY_COMPARE(log, (QStringList{"first on", "first off"}));
    }

    // Given the focus as the window that had it hides, a form takes it back once from a window
    // manager that hands it on to the main window afterwards; not after a key press, and not
    // when the window that had the focus is still shown (the change is the program's own).
    void setFocusHoldsAgainstTheFocusHandedOn_data()
    {
        QTest::addColumn<bool>("hideTheFocused");
        QTest::addColumn<bool>("keyPressed");
        QTest::addColumn<bool>("takenBack");
        QTest::newRow("handed on from a hidden window") << true << false << true;
        QTest::newRow("a key pressed in between") << true << true << false;
        QTest::newRow("the focused window still shown") << false << false << false;
    }

    void setFocusHoldsAgainstTheFocusHandedOn()
    {
        QFETCH(bool, hideTheFocused);
        QFETCH(bool, keyPressed);
        QFETCH(bool, takenBack);
        TForm main(nullptr);
        TForm popup(nullptr);
        TForm help(nullptr);
        main.Show();
        popup.Show();
        help.Show();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        // Hidden before popup asks for the focus, since the hiding is what marks the later change
        // as one not made by the program.
        if (hideTheFocused)
            help.hide();
        popup.SetFocus();
        QTRY_COMPARE(QApplication::activeWindow(), &popup);
        // Shift enters no text, yet it is a key press and so enough to end the form's claim to the
        // focus.
        if (keyPressed)
            QTest::keyClick(&popup, Qt::Key_Shift);

        // Records that main had the focus at least once. Without it, the row that expects popup
        // could pass before the focus had moved at all.
        bool mainHadIt = false;
        const auto seen = connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                                  [&](QWindow* window) { mainHadIt |= window == main.windowHandle(); });
        // Plays the part of the window manager that hands the focus on to the main window.
        main.activateWindow();
        QTRY_VERIFY(mainHadIt);
        disconnect(seen);
        QTRY_COMPARE(QApplication::activeWindow(), takenBack ? static_cast<QWidget*>(&popup) : &main);
        // Whatever answer is still on its way has arrived.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // Compared again because the first comparison may hold too early: in the rows that expect
        // main, main is active already, and a late return to popup would show only now.
        QCOMPARE(QApplication::activeWindow(), takenBack ? static_cast<QWidget*>(&popup) : &main);
    }

    // The focus goes to the first control inside that takes it, or to the control itself.
    void focusControl()
    {
        TForm form(nullptr);
        form.SetClientSize(200, 100);
        auto* panel = new QWidget;
        panel->setGeometry(0, 0, 100, 50);
        SetParentControl(panel, &form);
        auto* edit = new TEdit(&form);
        SetParentControl(edit, panel);
        auto* button = new TButton(&form);
        button->setGeometry(0, 60, 50, 20);
        SetParentControl(button, &form);
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // A plain QWidget takes no focus by default, so the call has to look inside the panel and
        // finds the edit.
        form.FocusControl(panel);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        // The button has no control inside it, so it takes the focus itself.
        form.FocusControl(button);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button));
    }

    // A reference to a component one does not own is dropped when the component goes,
    // whoever destroys it.
    void referencesAreDroppedWhenTheTargetGoes()
    {
        // Held by a pointer so that the owner can be destroyed in mid-test, below.
        auto owner = std::make_unique<TComponent>(nullptr);
        auto* target = new TComponent(owner.get());
        TComponentRef<TComponent> reference = target;
        TComponentRef<TComponent> copy = reference;
        TComponentRef<TComponent> moved;
        // Covers assignment to an existing empty reference, next to construction from a pointer
        // and from another reference. Each must be cleared by itself when the target goes.
        moved = copy;
        QCOMPARE(reference.get(), target);
        delete target;
        QVERIFY(!reference && !copy && !moved);
        auto* second = new TComponent(owner.get());
        reference = second;
        // This time the target goes through its owner, and the reference, already emptied once and
        // set again, has to notice that too.
        owner.reset();
        QVERIFY(!reference);
    }

    void messageDialogs_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<unsigned>("buttons");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<unsigned>("flags");
        QTest::newRow("error, OK") << int(mtError) << unsigned(mbOK) << "Error" << unsigned(MB_OK | MB_ICONERROR);
        QTest::newRow("confirmation, yes/no") << int(mtConfirmation) << unsigned(mbYes | mbNo) << "Confirm"
                                              << unsigned(MB_YESNO | MB_ICONQUESTION);
        QTest::newRow("warning, OK") << int(mtWarning) << unsigned(mbOK) << "Warning" << unsigned(MB_OK | MB_ICONWARNING);
    }

    void messageDialogs()
    {
        QFETCH(int, type);
        QFETCH(unsigned, buttons);
        QFETCH(QString, caption);
        QFETCH(unsigned, flags);
        QString seenCaption;
        unsigned seenFlags = 0;
        // Takes the place of the real box while it lives, so nothing waits for a click. It keeps
        // the caption and flags it is given.
        const AnsweredMessageBoxes answered([&](const QString&, const QString& c, unsigned f) {
            seenCaption = c;
            seenFlags = f;
            return int(IDNO);
        });
        // The handler answers IDNO in every row, even where only OK is offered: what is checked is
        // that the answer comes back translated to mrNo.
        QCOMPARE(MessageDlg("text", TMsgDlgType(type), buttons), int(mrNo));
        QCOMPARE(seenCaption, caption);
        QCOMPARE(seenFlags, flags);
    }
};

QX_TEST_MAIN(TestForms)
#include "tst_forms.moc"
