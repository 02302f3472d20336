/*
 * Checks what a screen reader learns from the main window: the role, name, state and actions of
 * jumpers, rings and popup controls, and which jumpers are announced when they change. Each test
 * works on a newly built form, at base address 300 hex and channel 0, and reaches it through Qt's
 * accessibility interfaces or by simulated input. The announcements gather in one list shared by
 * all the tests, so it is emptied before each of them.
 */
#include "cards/qx7700/TMainForm.h"
#include "setupctrls/TPopupForm.h"
#include "tests/AnnouncedChanges.h"
#include "tests/ParkedPointer.h"
#include "tests/TestMain.h"

#include <memory>

namespace {

// Replaces the whole text in one edit, as pasting does, so no prefix of it is seen on the way.
void Type(TEdit* edit, const QString& text)
{
    edit->selectAll();
    edit->insert(text);
}

} // namespace

// Qt Test runs the private slots. A slot whose name ends in _data fills the table for the test of
// the same name, which then runs once for each row, with init and cleanup around every run.
class TestAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

private slots:
    void initTestCase() { ListenAsAScreenReader(); }

    void init()
    {
        ParkPointer();
        form = std::make_unique<TMainForm>(nullptr);
        // Emptied only after the form is built, so that nothing announced while it starts up, or
        // left by the test before, is counted.
        AnnouncedChanges().clear();
    }

    void cleanup()
    {
        // Destroys the form here, even after a failed test, so that two main forms never exist
        // side by side while init builds the next.
        form.reset();
    }

    void jumpersAreCheckBoxesNamedByTheirLabels_data()
    {
        // The rows differ in where the jumper's label stands, as a jumper between two labels could
        // take its neighbour's name. The last column is the state at start: A3 to A7 and CH0
        // fitted, the others open.
        QTest::addColumn<QString>("jumper");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fitted");
        QTest::newRow("first of the column") << "BaseJumper3" << "A3" << true;
        QTest::newRow("label named Label1") << "BaseJumper4" << "A4" << true;
        QTest::newRow("row of the feedback label") << "BaseJumper7" << "A7" << true;
        QTest::newRow("open") << "BaseJumper8" << "A8" << false;
        QTest::newRow("label on the left") << "CHJumper0" << "CH0" << true;
        QTest::newRow("label on the right") << "CHJumper1" << "CH1" << false;
        QTest::newRow("between two labels, own on the left") << "CHJumper4" << "CH4" << false;
        QTest::newRow("between two labels, own on the right") << "CHJumper5" << "CH5" << false;
        QTest::newRow("last") << "CHJumper7" << "CH7" << false;
    }

    void jumpersAreCheckBoxesNamedByTheirLabels()
    {
        QFETCH(QString, jumper);
        QFETCH(QString, name);
        QFETCH(bool, fitted);
        QAccessibleInterface* accessible = Accessible(form->Find<TTwoJumper>(jumper));
        QCOMPARE(accessible->role(), QAccessible::CheckBox);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QVERIFY(accessible->state().checkable);
        // The state's flags are bit-fields, and QCOMPARE needs two values of one type, hence the
        // conversion to bool.
        QCOMPARE(bool(accessible->state().checked), fitted);
        QCOMPARE(accessible->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
    }

    // The pictures say in words what a person at the card does, and keep saying it as they change.
    void jumpersSayWhatToDo_data()
    {
        QTest::addColumn<QString>("jumper");
        QTest::addColumn<QString>("atStart");
        QTest::addColumn<QString>("afterChoosing");

        // The second wording holds after 2A8 is typed and channel 5 chosen. 2A8 hex is 10 1010
        // 1000 in binary, with bits 9, 7, 5 and 3 set, and a set bit means an open jumper. So A3
        // opens, A4 stays fitted and A8, open at 300, gets a cap.
        QTest::newRow("A3") << "BaseJumper3" << "A3: fit a jumper cap" << "A3: leave open";
        QTest::newRow("A4") << "BaseJumper4" << "A4: fit a jumper cap" << "A4: fit a jumper cap";
        QTest::newRow("A8") << "BaseJumper8" << "A8: leave open" << "A8: fit a jumper cap";
        QTest::newRow("CH0") << "CHJumper0" << "CH0: fit a jumper cap" << "CH0: leave open";
        QTest::newRow("CH5") << "CHJumper5" << "CH5: leave open" << "CH5: fit a jumper cap";
    }

    void jumpersSayWhatToDo()
    {
        QFETCH(QString, jumper);
        QFETCH(QString, atStart);
        QFETCH(QString, afterChoosing);
        auto* picture = form->Find<TTwoJumper>(jumper);
        // The tooltip and the accessible description must carry the same words, so that sighted
        // and blind users are told the same.
        const auto compareWords = [picture](const QString& words) {
            QCOMPARE(picture->toolTip(), words);
            QCOMPARE(QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Description), words);
        };
        compareWords(atStart);
        // A failed QCOMPARE inside the lambda leaves only the lambda, so the test itself has to
        // stop here.
        if (QTest::currentTestFailed())
            return;
        // Both choices are made for every row, so one pass serves address and channel jumpers
        // alike.
        form->BaseEdit->SetText("2A8");
        QTest::mouseClick(form->OneOfJumpers(0)[5], Qt::LeftButton);
        compareWords(afterChoosing);
    }

    void typingAnAddressAnnouncesTheJumpersThatChanged()
    {
        // Going from 300 to 2A8 changes bits 3, 5, 7 and 8. A4, A6 and A9 keep their state and
        // must not be announced. Typed key by key, the text would pass through 2 and 2A, which
        // could announce other changes on the way.
        Type(form->BaseEdit, "2A8");
        QCOMPARE(AnnouncedChanges(), (QStringList{"A3", "A5", "A7", "A8"}));
        QVERIFY(!Accessible(form->BaseJumper3)->state().checked);
        QVERIFY(Accessible(form->BaseJumper8)->state().checked);
        QVERIFY(Accessible(form->BaseJumper4)->state().checked);
    }

    // The press action and Space are both a click: the handler answers, the change is heard.
    void toggleActsAsAClick_data()
    {
        QTest::addColumn<bool>("bySpace");
        QTest::newRow("press action") << false;
        QTest::newRow("Space") << true;
    }

    void toggleActsAsAClick()
    {
        QFETCH(bool, bySpace);
        QAccessibleInterface* accessible = Accessible(form->BaseJumper9);
        // The key event below is sent straight to the jumper, so it would not show whether a user
        // can bring the focus there; this check does.
        QVERIFY(accessible->state().focusable);
        if (bySpace)
            QTest::keyClick(form->BaseJumper9, Qt::Key_Space);
        else
            accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(accessible->state().checked);
        // A9 was open at 300. Its cap clears bit 9, worth 200 hex, which leaves 100 in the box.
        QCOMPARE(form->BaseEdit->Text(), QString("100"));
        QCOMPARE(AnnouncedChanges(), QStringList{"A9"});
    }

    // The channel panel's one-of-many rule pulls the other cap; that is announced too.
    void toggleOnARadioPanelAnnouncesBothCaps()
    {
        Accessible(form->OneOfJumpers(0)[5])->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(form->OneOfJumpers(0)[5]->Closed());
        QVERIFY(!form->OneOfJumpers(0)[0]->Closed());
        // Sorted because the test asks only that both caps are announced, not which of them comes
        // first.
        AnnouncedChanges().sort();
        QCOMPARE(AnnouncedChanges(), (QStringList{"CH0", "CH5"}));
    }

    void settingAnEqualStateAnnouncesNothing()
    {
        // A3 is already fitted at start, so this sets the state it has.
        form->BaseJumper3->SetClosed(true);
        QVERIFY(AnnouncedChanges().isEmpty());
    }

    void ringIsAButtonThatOpensItsPopup()
    {
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        TBoardHighlight* highlight = form->BaseHighlight;
        QAccessibleInterface* accessible = Accessible(highlight);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), QString("Base Address"));
        QCOMPARE(accessible->text(QAccessible::Description), QString("Press to open the Base Address window"));
        QVERIFY(accessible->state().hasPopup);
        QCOMPARE(accessible->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The popup is tested for null first, so a ring that opened nothing fails the check
        // instead of crashing the test.
        QVERIFY(highlight->Popup() && highlight->Popup()->isVisible());
        QVERIFY(highlight->Pinned());
        // The jumpers moved into the popup with their labels and keep their names.
        QCOMPARE(Accessible(form->BaseJumper5)->text(QAccessible::Name), QString("A5"));
    }

    void popupControlsHaveTheirNaturalNames()
    {
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        Accessible(form->ChanHighlight)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        const TPopupForm* popup = form->ChanHighlight->Popup();
        const struct {
            const char* component;
            QAccessible::Role role;
            const char* name;
        } controls[] = {
            {"PreviousButton", QAccessible::Button, "Previous"},
            {"NextButton", QAccessible::Button, "Next"},
            {"DoneButton", QAccessible::Button, "Done"},
            {"StatusMemo", QAccessible::EditableText, "Explanation"},
        };
        for (const auto& control : controls) {
            // Looked up inside the popup by component name, which need not be the name that is
            // read out: StatusMemo is heard as Explanation. The first mismatch ends the test,
            // leaving later controls unchecked.
            QAccessibleInterface* accessible = Accessible(popup->Find<QWidget>(QString(control.component)));
            QCOMPARE(accessible->role(), control.role);
            QCOMPARE(accessible->text(QAccessible::Name), QString(control.name));
        }
    }
};

// The test class is defined in this source file, so its moc output is included below, after the
// definition it depends on.
QX_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
