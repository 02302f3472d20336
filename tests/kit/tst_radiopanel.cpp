/*
 * Tests TRadioPanel: its starting values, its lines and anchors, the rule that one jumper at most
 * stays closed, and hiding in design mode. PanelFixture puts jumpers and other controls on a
 * panel, counts the OnRadioChange calls and writes the jumpers' states as text such as "OCO". Each
 * test builds its own panel, so no state passes between them. The rule is off on a new panel;
 * tests of clicks under it call SetRadioEnabled first.
 */
#include "platform/ControlParent.h"
#include "platform/TEdit.h"
#include "platform/TLabel.h"
#include "setupctrls/SetupCtrls.h"
#include "tests/TestMain.h"

#include <memory>

namespace {

// Adds no behaviour, only a type of its own, so the tests can tell a check for exactly TTwoJumper
// from one that accepts subclasses.
class TDerivedJumper : public TTwoJumper {
public:
    using TTwoJumper::TTwoJumper;
};

// A panel with three jumpers and, between them, a label, a text box and a jumper of a
// derived class, none of which the one-of-many rule may touch.
struct PanelFixture {
    TRadioPanel panel{nullptr};
    std::vector<TTwoJumper*> jumpers;
    TDerivedJumper* derived;
    int radioChanges = 0;
    // Stays null until the first change is raised.
    TComponent* radioSender = nullptr;

    PanelFixture()
    {
        for (int n = 0; n < 3; ++n) {
            jumpers.push_back(Add(new TTwoJumper(&panel)));
            Add(new TLabel(&panel));
        }
        Add(new TEdit(&panel));
        derived = Add(new TDerivedJumper(&panel));
        // Starts closed, because a rule that wrongly reached it would open it, and that would
        // show.
        derived->SetClosed(true);
        panel.OnRadioChange = [this](TComponent* sender) {
            ++radioChanges;
            radioSender = sender;
        };
    }

    template <class T>
    T* Add(T* control)
    {
        // The constructor argument alone isn't relied on to place the control; this call puts it
        // on the panel.
        SetParentControl(control, &panel);
        return control;
    }

    // Letter n stands for jumpers[n]; the derived jumper is left out and has to be checked
    // separately.
    QString States() const
    {
        QString states;
        for (const TTwoJumper* jumper : jumpers)
            states += jumper->Closed() ? u'C' : u'O';
        return states;
    }

    // Needs a letter for each jumper, as the index isn't checked. The tests rely on SetClosed
    // raising no radio change, since the counter isn't reset afterwards.
    void SetStates(const QString& states)
    {
        for (std::size_t n = 0; n < jumpers.size(); ++n)
            jumpers[n]->SetClosed(states[qsizetype(n)] == u'C');
    }
};

} // namespace

class TestRadioPanel : public QObject {
    Q_OBJECT

private slots:
    void newPanel()
    {
        TRadioPanel panel(nullptr);
        QVERIFY(panel.isHidden());
        QCOMPARE(panel.size(), QSize(194, 100));
        QVERIFY(panel.Lines().isEmpty());
        QCOMPARE(panel.MemoHeight(), 58);
        QCOMPARE(Anchors(&panel), TAnchors(akLeft | akTop));
        QCOMPARE(panel.FinalAnchors(), TAnchors(akLeft | akTop));
        QVERIFY(!panel.RadioEnabled());
        QVERIFY(!panel.InPopup());
        QCOMPARE(panel.Color(), clBtnFace);
    }

    void linesAreCopied()
    {
        TRadioPanel panel(nullptr);
        QStringList lines{"one", "two"};
        panel.SetLines(lines);
        lines[0] = "changed";
        lines << "three";
        QCOMPARE(panel.Lines(), (QStringList{"one", "two"}));
    }

    void finalAnchorsApplyOnlyInPopup()
    {
        TRadioPanel panel(nullptr);
        // Outside a popup the final anchors are only stored, so the actual ones stay left and top.
        panel.SetFinalAnchors(akLeft | akTop | akRight);
        QCOMPARE(Anchors(&panel), TAnchors(akLeft | akTop));
        panel.SetInPopup();
        panel.SetFinalAnchors(akLeft | akBottom);
        QCOMPARE(Anchors(&panel), TAnchors(akLeft | akBottom));
    }

    // Clicking the middle jumper of a radio-enabled panel: the four cases of the rule.
    void clickOnRadioEnabledPanel_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("raised");
        QTest::newRow("open, another closed") << "COO" << true;
        // "OOO" becomes "OCO" without a change raised, as no jumper had to give way.
        QTest::newRow("open, none closed") << "OOO" << false;
        QTest::newRow("closed, another closed") << "OCC" << true;
        // Clicking the only closed jumper leaves "OCO" as it was, yet the change is raised: a
        // click can't empty the group.
        QTest::newRow("closed, none other closed") << "OCO" << true;
    }

    void clickOnRadioEnabledPanel()
    {
        QFETCH(QString, before);
        QFETCH(bool, raised);
        PanelFixture f;
        f.panel.SetRadioEnabled(true);
        f.SetStates(before);
        // Neither 0 nor 1, so an OnClick that never runs fails the comparison below. Equal counts
        // prove that the radio change comes before OnClick.
        int radioChangesAtOnClick = -1;
        f.jumpers[1]->OnClick = [&](TComponent*) { radioChangesAtOnClick = f.radioChanges; };
        QTest::mouseClick(f.jumpers[1], Qt::LeftButton);
        QCOMPARE(f.States(), QString("OCO"));
        QCOMPARE(f.radioChanges, raised ? 1 : 0);
        QCOMPARE(radioChangesAtOnClick, f.radioChanges);
        if (raised)
            QCOMPARE(f.radioSender, f.jumpers[1]);
        QVERIFY(f.derived->Closed());
    }

    void selectJumperWithAStranger_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("raised");
        QTest::newRow("one closed") << "OCO" << true;
        QTest::newRow("all open") << "OOO" << false;
    }

    void selectJumperWithAStranger()
    {
        QFETCH(QString, before);
        QFETCH(bool, raised);
        PanelFixture f;
        f.SetStates(before);
        TTwoJumper stranger(nullptr);
        // The radio rule isn't enabled here, yet the call still opens the panel's jumpers. The
        // stranger matches none of them, so none is kept, and it isn't closed itself.
        f.panel.SelectJumper(&stranger);
        QCOMPARE(f.States(), QString("OOO"));
        QCOMPARE(f.radioChanges, raised ? 1 : 0);
        QVERIFY(f.derived->Closed());
        QVERIFY(!stranger.Closed());
    }

    // A jumper of a derived class is still a jumper of the panel when clicked: its sisters of
    // the jumper class open, and it is left as its click made it.
    void clickOnADerivedJumper()
    {
        PanelFixture f;
        f.panel.SetRadioEnabled(true);
        f.SetStates("OCO");
        // The derived jumper starts closed, so this click opens it. Its sisters open too, and the
        // panel ends with no jumper closed, unlike after a click on a plain one.
        QTest::mouseClick(f.derived, Qt::LeftButton);
        QCOMPARE(f.States(), QString("OOO"));
        QVERIFY(!f.derived->Closed());
        QCOMPARE(f.radioChanges, 1);
        QCOMPARE(f.radioSender, f.derived);
    }

    // A jumper moved onto another panel takes part in that panel's rule, and no longer in the
    // one it left.
    void aMovedJumperFollowsItsNewPanel()
    {
        PanelFixture left;
        PanelFixture right;
        left.panel.SetRadioEnabled(true);
        right.panel.SetRadioEnabled(true);
        left.SetStates("COO");
        right.SetStates("COO");
        TTwoJumper* moved = left.jumpers[2];
        // The pointer stays in left.jumpers although the control now sits on the other panel, so
        // left.States() would still count it.
        SetParentControl(moved, &right.panel);
        QTest::mouseClick(moved, Qt::LeftButton);
        QVERIFY(left.jumpers[0]->Closed());
        QCOMPARE(left.radioChanges, 0);
        QCOMPARE(right.States(), QString("OOO"));
        QVERIFY(moved->Closed());
        QCOMPARE(right.radioChanges, 1);
        QCOMPARE(right.radioSender, moved);
    }

    void jumpersToggleFreelyWhenNotRadioEnabled()
    {
        PanelFixture f;
        f.SetStates("COO");
        // Each click toggles just its own jumper: "COO" becomes "CCO", then "OCO".
        QTest::mouseClick(f.jumpers[1], Qt::LeftButton);
        QTest::mouseClick(f.jumpers[0], Qt::LeftButton);
        QCOMPARE(f.States(), QString("OCO"));
        QCOMPARE(f.radioChanges, 0);
    }

    void designModeHidesOnFirstPaintOnly()
    {
        QWidget window;
        window.resize(300, 200);
        auto* panel = new TRadioPanel(nullptr);
        // Declared after the window and so destroyed before it; the other way round the window
        // would delete its child first and the pointer would delete it again.
        std::unique_ptr<TRadioPanel> owned(panel);
        panel->SetDesigning(true);
        panel->setParent(&window);
        panel->show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Hiding comes with the first paint, which arrives through the event loop, so the check
        // has to wait for it.
        QTRY_VERIFY(panel->isHidden());
        panel->show();
        // repaint paints at once, so the next check already sees the result of a second paint.
        panel->repaint();
        QVERIFY(panel->isVisible());
    }
};

QX_TEST_MAIN(TestRadioPanel)
#include "tst_radiopanel.moc"
