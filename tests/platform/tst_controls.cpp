/*
 * Exercises edits, combo boxes, memos, panels and forms through typed keys, mouse clicks, focus
 * moves and direct setter calls, then checks the events, colours, fonts and parents that follow.
 * Each slot builds its own controls, so only the pointer's position, reset by init(), is shared
 * between them. A control's owner, given to its constructor, and its place in a window, given by
 * SetParentControl(), are set separately. Where the window system answers later, as with
 * activation and focus, the slots wait before they compare.
 */
#include "platform/ControlParent.h"
#include "platform/TComboBox.h"
#include "platform/TCustomPanel.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TMemo.h"
#include "tests/IdleLoop.h"
#include "tests/TestMain.h"

#include <QAbstractItemView>

namespace {

// Starts from the application's font, so only the size differs. The size is set in pixels because
// the tests read it back with pixelSize(), which gives -1 for a font sized in points.
QFont LargeFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(24);
    return font;
}

} // namespace

// The controls' change events, fonts reaching hidden boxes, the panel's enter event,
// clicks and parents.
class TestControls : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, so a slot doesn't inherit the pointer position
    // of the one before.
    void init()
    {
        // Far from the small windows used here: a control under the pointer may be drawn
        // highlighted, which would upset the image comparison in
        // hiddenEditTakesItsFontWhenShown().
        QCursor::setPos(QPoint(2000, 2000));
    }

    void editRaisesOnChangeForEveryRealChange()
    {
        TEdit edit(nullptr);
        QStringList seen;
        edit.OnChange = [&](TComponent* sender) {
            QCOMPARE(sender, &edit);
            seen << edit.Text();
        };
        // Two separate key presses, so two events: the text is "2" at the first and "2A" at the
        // second.
        QTest::keyClicks(&edit, "2A");
        edit.SetText("300");
        // Setting the text it already has is no change, so the list ends with a single "300".
        edit.SetText("300");
        QCOMPARE(seen, (QStringList{"2", "2A", "300"}));
    }

    void editParentColour()
    {
        TCustomPanel panel(nullptr);
        panel.SetColor(clYellow);
        auto* edit = new TEdit(&panel);
        SetParentControl(edit, &panel);
        // Being placed on a yellow panel isn't enough: the edit keeps its own colour until
        // SetParentColor(true).
        QCOMPARE(edit->Color(), clWindow);
        edit->SetParentColor(true);
        QCOMPARE(edit->Color(), clYellow);
        // Color() is the control's own record, while the palette's Base is what Qt paints behind
        // the text; both have to follow.
        QCOMPARE(edit->palette().color(QPalette::Base), ToQColor(clYellow));
        edit->SetColor(clWindow);
        // Giving the edit a colour of its own also ends its following of the panel.
        QVERIFY(!edit->ParentColor());
        QCOMPARE(edit->palette().color(QPalette::Base), ToQColor(clWindow));
    }

    void comboRaisesOnChangeOnlyForTheUsersChoice()
    {
        TComboBox combo(nullptr);
        combo.addItems({"A", "B", "C"});
        // QComboBox selects the first item when items are added to an empty box, so the selection
        // is cleared to start from a known state.
        combo.SetItemIndex(-1);
        int changes = 0;
        combo.OnChange = [&](TComponent*) { ++changes; };
        // A selection made by the program moves the index silently; TEdit differs here, as its
        // SetText() does raise OnChange.
        combo.SetItemIndex(1);
        QCOMPARE(changes, 0);
        // The key moves the selection from 1 to 2 as a user would, which counts as one change.
        QTest::keyClick(&combo, Qt::Key_Down);
        QCOMPARE(changes, 1);
        QCOMPARE(combo.ItemIndex(), 2);
    }

    // A box on a hidden window takes a change of font as it is shown: it then draws just
    // like a box that took the change on the screen.
    void hiddenEditTakesItsFontWhenShown()
    {
        QWidget hidden;
        QWidget shown;
        shown.show();
        auto* early = new TEdit(nullptr);
        auto* late = new TEdit(nullptr);
        // The two boxes differ only in whether their window is on the screen when the font
        // changes.
        SetParentControl(early, &hidden);
        SetParentControl(late, &shown);
        early->SetText("300");
        late->SetText("300");
        hidden.setFont(LargeFont());
        shown.setFont(LargeFont());
        hidden.show();
        QCOMPARE(early->grab().toImage(), late->grab().toImage());
    }

    void hiddenMemoTakesItsFontWhenShown()
    {
        QWidget hidden;
        auto* memo = new TMemo(nullptr);
        SetParentControl(memo, &hidden);
        memo->SetLines({"Monday through Friday", "8 AM to 5 PM"});
        hidden.setFont(LargeFont());
        hidden.show();
        // A text document has a default font apart from its widget's, so the two could disagree
        // after a change made while hidden.
        QCOMPARE(memo->document()->defaultFont(), memo->font());
        // Without this the comparison above would also hold if neither font had changed.
        QCOMPARE(memo->font().pixelSize(), 24);
    }

    // Laid out once, when shown, in the font it is shown in; until then its lines are still
    // what it holds.
    void hiddenMemoKeepsItsTextUntilShown()
    {
        QWidget window;
        auto* memo = new TMemo(nullptr);
        SetParentControl(memo, &window);
        memo->SetLines({"Monday through Friday", "8 AM to 5 PM"});
        // Before the first show the lines are held outside the document, so Lines() is the way to
        // read them and toPlainText() would give nothing.
        QVERIFY(memo->document()->isEmpty());
        QCOMPARE(memo->Lines(), QStringList({"Monday through Friday", "8 AM to 5 PM"}));
        window.show();
        QCOMPARE(memo->toPlainText(), QString("Monday through Friday\n8 AM to 5 PM"));
        // Once the memo is shown, new lines reach the document at once.
        memo->SetLines({"Closed"});
        QCOMPARE(memo->toPlainText(), QString("Closed"));
    }

    // A hidden list box makes its list window when it is needed, in the font it has then.
    void hiddenComboMakesNoListForAFontChange()
    {
        QWidget hidden;
        auto* combo = new TComboBox(nullptr);
        SetParentControl(combo, &hidden);
        combo->SetItems({"A/D Channel 5"});
        hidden.setFont(LargeFont());
        // Looks for the list with findChild() because view() would itself create it and spoil the
        // check.
        QVERIFY(!combo->findChild<QAbstractItemView*>());
        hidden.show();
        QCOMPARE(combo->view()->font().pixelSize(), 24);
    }

    void panelEnterOnlyFromOutside()
    {
        TForm form(nullptr);
        auto* outside = new TEdit(&form);
        auto* panel = new TCustomPanel(&form);
        auto* first = new TEdit(&form);
        auto* second = new TEdit(&form);
        auto* list = new TComboBox(&form);
        list->addItems({"A", "B"});
        SetParentControl(outside, &form);
        SetParentControl(panel, &form);
        SetParentControl(first, panel);
        SetParentControl(second, panel);
        SetParentControl(list, panel);
        list->move(0, 40);
        int enters = 0;
        panel->OnEnter = [&](TComponent* sender) {
            QCOMPARE(sender, panel);
            ++enters;
        };
        form.resize(200, 100);
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Starts from a control outside the panel, so that the next move really crosses its
        // border.
        outside->setFocus();
        QTRY_VERIFY(outside->hasFocus());
        first->setFocus();
        QTRY_COMPARE(enters, 1);
        // Focus passes between two controls of the same panel, so the count stays at 1.
        second->setFocus();
        QTRY_VERIFY(second->hasFocus());
        QCOMPARE(enters, 1);
        // Leaving the panel and coming back is a second entry, even to the control that had the
        // focus before.
        outside->setFocus();
        second->setFocus();
        QTRY_COMPARE(enters, 2);

        // Focus that goes to another window, or into the list's drop-down, and comes back
        // to where it was enters nothing.
        TForm other(nullptr);
        other.resize(100, 100);
        other.Show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(second->hasFocus());
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        list->showPopup();
        QTRY_VERIFY(!list->hasFocus());
        list->hidePopup();
        QTRY_VERIFY(list->hasFocus());
        // The count must not rise, and a waiting comparison would succeed at once; events still
        // pending are therefore delivered first.
        QVERIFY(RunUntilIdle());
        QCOMPARE(enters, 2);
    }

    void clickGoesToTheControlOnly()
    {
        TForm form(nullptr);
        auto* panel = new TCustomPanel(&form);
        auto* inner = new TControl(&form);
        SetParentControl(panel, &form);
        SetParentControl(inner, panel);
        panel->setGeometry(10, 10, 100, 100);
        inner->setGeometry(10, 10, 30, 30);
        int panelClicks = 0;
        int innerClicks = 0;
        panel->OnClick = [&](TComponent*) { ++panelClicks; };
        inner->OnClick = [&](TComponent*) { ++innerClicks; };
        form.resize(200, 200);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Sent to the window rather than to the control, so Qt's own search for the widget under
        // the point is tested too. The point is (15, 15) on the panel, inside inner's 10 to 39.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, inner->mapTo(&form, QPoint(5, 5)));
        QTRY_COMPARE(innerClicks, 1);
        QCOMPARE(panelClicks, 0);
        // The point (80, 80) on the panel lies clear of inner, so the panel gets this one.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, panel->mapTo(&form, QPoint(80, 80)));
        QTRY_COMPARE(panelClicks, 1);
        QCOMPARE(innerClicks, 1);
    }

    void controlParentIsTheFormNotItsClientArea()
    {
        TForm form(nullptr);
        auto* panel = new TCustomPanel(&form);
        auto* inner = new TCustomPanel(&form);
        SetParentControl(panel, &form);
        SetParentControl(inner, panel);
        // ParentControl() answers with the form, although the widget Qt knows as the panel's
        // parent is the form's client area.
        QCOMPARE(ParentControl(panel), &form);
        QCOMPARE(ParentControl(inner), panel);
        QCOMPARE(panel->parentWidget(), form.ClientArea());
    }
};

QX_TEST_MAIN(TestControls)
#include "tst_controls.moc"
