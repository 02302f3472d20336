/*
 * Runs TSetupSupporter's calibration against a small board description with two displays and
 * checks the lists, buttons, notes and message boxes afterwards. A run starts with StartClick,
 * which turns the buttons into stop buttons and calls SetCalibrating(true). A timer tick then
 * makes one pass: the begin event, one text per channel written to the lists and, if no channel
 * was good, a box whose answer decides whether the run goes on. Many tests call TimerTick directly
 * to get a pass at once, while the later ones let the real timer run. Boxes never wait for a user,
 * because a handler records and answers them.
 */
#include "platform/ControlParent.h"
#include "platform/MessageBox.h"
#include "platform/TLabel.h"
#include "setupctrls/SetupCtrls.h"
#include "tests/AnsweredMessageBoxes.h"
#include "tests/TestMain.h"

#include <QElapsedTimer>
#include <memory>
#include <stdexcept>

namespace {

// The tests compare box texts whole, so a changed word or full stop in the supporter's message
// fails them.
const QString NotAssignedText = "Error: calibration begun, but OnGetCalibString isn't assigned.";
const QString TotalFailureText =
    "Total A/D failure. The card may not be installed, or it may be installed at a different base address.";

// The defaulted comparison covers text, caption and flags together, which lets a whole list of
// recorded boxes be compared in one step.
struct Box {
    QString text;
    QString caption;
    unsigned flags;
    bool operator==(const Box&) const = default;
};

// A board description of a card that calibrates: two displays, each with a result list, a
// run button and a note that a pass hides. Its Start handler puts the buttons into their
// running role and starts the run, as a description would.
class CalibratingDescription {
public:
    // Declared first because the initialisers below pass it as owner and members are initialised
    // in declaration order. Nothing here deletes the raw pointers, so they rely on that owner.
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TSetupSupporter* SetSup = new TSetupSupporter(form.get());
    TListBox* Results1 = new TListBox(form.get());
    TListBox* Results2 = new TListBox(form.get());
    TButton* RunButton1 = new TButton(form.get());
    TButton* RunButton2 = new TButton(form.get());
    TLabel* Note1 = new TLabel(form.get());
    TLabel* Note2 = new TLabel(form.get());

    // Holds the boxes in the order they appeared, recorded before the answer is given.
    QList<Box> boxes;
    QList<int> answers; // to the boxes in turn; OK when none is left
    int starts = 0;
    int stops = 0;
    // The handler captures this, so the description has to stay at its address. It stands after
    // boxes and answers because it uses both and must be destroyed before them. With answers
    // holding only IDCANCEL, the first box returns IDCANCEL and a second would return IDOK.
    AnsweredMessageBoxes answered{[this](const QString& text, const QString& caption, unsigned flags) {
        boxes << Box{text, caption, flags};
        return answers.isEmpty() ? int(IDOK) : answers.takeFirst();
    }};

    CalibratingDescription()
    {
        // The controls need the form as parent too: passes() reads isVisible() on the notes, which
        // is true only for a child whose window is shown.
        for (QWidget* control : std::initializer_list<QWidget*>{Results1, Results2, RunButton1, RunButton2, Note1, Note2})
            SetParentControl(control, form.get());
        for (TButton* button : {RunButton1, RunButton2}) {
            button->SetCaption("Start");
            button->OnClick = [this](TComponent*) { StartClick(); };
        }
        // ControlIn is given the member variable, not just the control it points to now, so a test
        // can put another control into Results2 later and the display finds it.
        SetSup->AddCalibDisplay({ControlIn(Results1), ControlIn(RunButton1), ControlIn(Note1)});
        SetSup->AddCalibDisplay({ControlIn(Results2), ControlIn(RunButton2), ControlIn(Note2)});
        // ResetButtons needs a start handler to give back to the buttons: after a stop, the next
        // click has to count as a second start.
        SetSup->OnStartButtonClick = [this](TComponent*) { StartClick(); };
        SetSup->OnStopButtonClick = [this](TComponent*) { StopClick(); };
    }

    // Both buttons change role whichever was clicked, so either one can stop the run. Tests also
    // call this directly when the click itself does not matter.
    void StartClick()
    {
        ++starts;
        for (TButton* button : {RunButton1, RunButton2}) {
            button->SetCaption("Stop");
            button->OnClick = SetSup->OnStopButtonClick;
        }
        SetSup->SetCalibrating(true);
    }

    // ResetButtons also ends the run. Nothing here calls SetCalibrating(false), yet Calibrating()
    // must be false after a stop click.
    void StopClick()
    {
        ++stops;
        SetSup->ResetButtons();
    }

    QStringList Captions() const { return {RunButton1->Caption(), RunButton2->Caption()}; }
};

// Builds the line a list should show, with a tab between channel and text: Result(0, "1000
// counts") gives "Channel 0", a tab, then "1000 counts".
QString Result(int channel, const QString& text)
{
    return QString("Channel %1\t%2").arg(channel).arg(text);
}

// Written as plain numbers so that the MB_ names are checked against them and not against
// themselves. The first is 0x40000 + 0x10000 + 0x30; the second adds 0x100 for the second default
// button and 0x5 for Retry and Cancel.
const unsigned NotAssignedFlags = 0x50030;
const unsigned TotalFailureFlags = 0x50135;

} // namespace

class TestCalibration : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and data row, even a failed one. A failing
    // check returns early, so a switch-off at the end of the test itself could be skipped and
    // spoil the tests after it.
    void cleanup()
    {
        THiddenWindow::SimulateTimerShortage(false);
    }

    void messageBoxFlagsAreTheWindowsOnes()
    {
        // The casts give both sides the same type, which QCOMPARE requires.
        QCOMPARE(unsigned(MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST), NotAssignedFlags);
        QCOMPARE(unsigned(MB_RETRYCANCEL | MB_ICONWARNING | MB_DEFBUTTON2 | MB_SETFOREGROUND | MB_TOPMOST), TotalFailureFlags);
    }

    void startingAndStoppingByTheButtons()
    {
        CalibratingDescription description;
        TSetupSupporter* supporter = description.SetSup;
        QVERIFY(!supporter->Calibrating() && !supporter->TimerRunning());
        description.RunButton1->click();
        QVERIFY(supporter->Calibrating() && supporter->TimerRunning());
        QCOMPARE(description.Captions(), QStringList({"Stop", "Stop"}));
        // The second button stops a run begun with the first, which shows that the start gave both
        // of them the stop handler.
        description.RunButton2->click();
        QCOMPARE(description.stops, 1);
        QVERIFY(!supporter->Calibrating() && !supporter->TimerRunning());
        QCOMPARE(description.Captions(), QStringList({"Start", "Start"}));
        description.RunButton2->click();
        QCOMPARE(description.starts, 2);
    }

    // Without the text event a pass still begins, then stops the run with a warning.
    void withoutOnGetCalibString()
    {
        CalibratingDescription description;
        TSetupSupporter* supporter = description.SetSup;
        int begins = 0;
        supporter->SetOnBeginCalib([&](TComponent* sender) {
            // On a mismatch QCOMPARE returns from this lambda only; the test is still marked as
            // failed, and begins stays at 0.
            QCOMPARE(sender, supporter);
            ++begins;
        });
        description.StartClick();
        supporter->TimerTick();
        QCOMPARE(begins, 1);
        QCOMPARE(description.boxes, QList<Box>({{NotAssignedText, "OnGetCalibString Not Assigned", NotAssignedFlags}}));
        QVERIFY(!supporter->Calibrating() && !supporter->TimerRunning());
        QCOMPARE(description.Captions(), QStringList({"Start", "Start"}));
        // The pass stops before it hides the notes. isHidden() is the right question because the
        // form is never shown here, so isVisible() would be false either way.
        QVERIFY(!description.Note1->isHidden() && !description.Note2->isHidden());
    }

    void passes_data()
    {
        QTest::addColumn<int>("goodChannel"); // -1: none
        QTest::addColumn<bool>("changeButtons");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("calibrating");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("boxCount");

        const QStringList reset{"Start", "Start"};
        const QStringList running{"Stop", "Stop"};
        QTest::newRow("all bad, Cancel") << -1 << true << int(IDCANCEL) << false << reset << 1;
        QTest::newRow("all bad, Retry") << -1 << true << int(IDRETRY) << true << running << 1;
        // With ChangeButtons off, Cancel still ends the run but the buttons keep their "Stop"
        // captions.
        QTest::newRow("all bad, Cancel, buttons kept") << -1 << false << int(IDCANCEL) << false << running << 1;
        // Only Retry keeps an all-bad run going; another answer, such as OK, counts as Cancel.
        QTest::newRow("all bad, box closed otherwise") << -1 << true << int(IDOK) << false << reset << 1;
        QTest::newRow("channel 5 good") << 5 << true << int(IDCANCEL) << true << running << 0;
        // The good channel comes first here, so the flag it clears must survive the seven later
        // calls, which leave it alone.
        QTest::newRow("channel 0 good") << 0 << true << int(IDCANCEL) << true << running << 0;
    }

    void passes()
    {
        QFETCH(int, goodChannel);
        QFETCH(bool, changeButtons);
        QFETCH(int, answer);
        CalibratingDescription description;
        TSetupSupporter* supporter = description.SetSup;
        supporter->ChangeButtons = changeButtons;
        // Rows with a good channel queue an answer as well; it stays unused because no box
        // appears.
        description.answers << answer;
        QList<int> asked;
        // Problems are thrown because QVERIFY leaves with a plain return, which a lambda returning
        // a QString cannot use.
        supporter->OnGetCalibString = [&](TComponent* sender, quint8 channel, bool& itsAllBad) {
            if (sender != supporter)
                throw std::logic_error("wrong sender");
            if (description.Note1->isVisible() || description.Note2->isVisible())
                throw std::logic_error("the notes are still shown");
            asked << channel;
            if (channel == goodChannel)
                itsAllBad = false;
            return QString("%1 counts").arg(1000 + channel);
        };
        // Without this the notes would count as invisible in the text event whether or not the
        // pass had hidden them.
        description.form->show();
        description.StartClick();
        supporter->TimerTick();

        QCOMPARE(asked, QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
        QStringList results;
        for (int channel = 0; channel < 8; ++channel)
            results << Result(channel, QString("%1 counts").arg(1000 + channel));
        QCOMPARE(description.Results1->Items(), results);
        QCOMPARE(description.Results2->Items(), results);
        QVERIFY(description.Note1->isHidden() && description.Note2->isHidden());

        // QTEST compares with the current row's column and needs the same type, hence the cast
        // from the list's size type.
        QTEST(int(description.boxes.size()), "boxCount");
        if (!description.boxes.isEmpty())
            QCOMPARE(description.boxes.first(), (Box{TotalFailureText, "Total A/D failure", TotalFailureFlags}));
        QTEST(supporter->Calibrating(), "calibrating");
        // The timer runs exactly as long as the run does when no help window is pending.
        QCOMPARE(supporter->TimerRunning(), supporter->Calibrating());
        QTEST(description.Captions(), "captions");
    }

    // Each display's list holds its own lines; a result replaces only its channel's, and a
    // list too short for the channel grows by empty lines.
    void resultsReplaceTheirChannelsLine()
    {
        CalibratingDescription description;
        description.Results1->SetItems({"a", "b", "c", "d", "e"});
        description.Results2->SetItems({"x"});
        description.SetSup->ShowChannelResult(3, "2.499 V");
        QCOMPARE(description.Results1->Items(), QStringList({"a", "b", "c", "Channel 3\t2.499 V", "e"}));
        QCOMPARE(description.Results2->Items(), QStringList({"x", "", "", "Channel 3\t2.499 V"}));
        // 255 is the highest number a quint8 channel can have. The four-line list grows to 256
        // lines, the new one last.
        description.SetSup->ShowChannelResult(255, "last");
        QCOMPARE(description.Results2->Items().size(), 256);
        QCOMPARE(description.Results2->Items().last(), QString("Channel 255\tlast"));
    }

    // The variables are read at each use: a display whose control has gone, or was never
    // there, is passed over.
    void displaysReadTheirVariablesAtEachUse()
    {
        CalibratingDescription description;
        // Created while the old list still exists, so it cannot get the same address; a supporter
        // that had kept the old pointer would be found out.
        TListBox* replacement = new TListBox(description.form.get());
        delete description.Results2;
        description.Results2 = replacement;
        // Only the variable is cleared; the label itself still belongs to the form.
        description.Note1 = nullptr;
        TButton* button = nullptr;
        description.SetSup->AddCalibDisplay({{}, ControlIn(button), {}});
        // The flag is left untouched, so the pass is all bad and the Cancel below leads to
        // ResetButtons, which must also cope with the display whose button is null.
        description.SetSup->OnGetCalibString = [](TComponent*, quint8, bool&) { return QString("ok"); };
        description.answers << IDCANCEL;
        description.StartClick();
        description.SetSup->TimerTick();
        QCOMPARE(replacement->count(), 8);
        QCOMPARE(description.Captions(), QStringList({"Start", "Start"}));
    }

    // Passes and ResetButtons must work with nothing to write to. The eight calls are the default
    // channel count, and ResetButtons alone ends the run.
    void withoutDisplaysPassesStillAsk()
    {
        TForm form(nullptr);
        auto* supporter = new TSetupSupporter(&form);
        int asked = 0;
        supporter->OnGetCalibString = [&](TComponent*, quint8, bool& itsAllBad) {
            ++asked;
            itsAllBad = false;
            return QString();
        };
        supporter->SetCalibrating(true);
        supporter->TimerTick();
        supporter->ResetButtons();
        QCOMPARE(asked, 8);
        QVERIFY(!supporter->Calibrating());
    }

    // No channel to ask leaves every pass all bad.
    void zeroChannels()
    {
        CalibratingDescription description;
        // The all-bad flag starts out true and only the text event can clear it, so with nobody
        // asked the failure box appears and the lists stay empty.
        description.SetSup->Channels = 0;
        int asked = 0;
        description.SetSup->OnGetCalibString = [&](TComponent*, quint8, bool&) {
            ++asked;
            return QString();
        };
        description.answers << IDCANCEL;
        description.StartClick();
        description.SetSup->TimerTick();
        QCOMPARE(asked, 0);
        QCOMPARE(description.boxes.size(), 1);
        QCOMPARE(description.Results1->count(), 0);
        QVERIFY(!description.SetSup->Calibrating());
    }

    // A pending help window takes the first tick; the run's first pass takes the next.
    void pendingHelpComesFirst()
    {
        CalibratingDescription description;
        TSetupSupporter* supporter = description.SetSup;
        int passes = 0;
        supporter->SetOnBeginCalib([&](TComponent*) { ++passes; });
        supporter->OnGetCalibString = [](TComponent*, quint8, bool& itsAllBad) {
            itsAllBad = false;
            return QString();
        };
        supporter->CreateSupportWindows();
        description.StartClick();
        supporter->TimerTick();
        QCOMPARE(passes, 0);
        QVERIFY(supporter->HelpForm()->isVisible());
        // The help window no longer needs the timer, but the run does, so showing the help must
        // not stop it.
        QVERIFY(supporter->TimerRunning());
        supporter->TimerTick();
        QCOMPARE(passes, 1);
        supporter->SetCalibrating(false);
        QVERIFY(!supporter->TimerRunning());
    }

    // Starting twice changes nothing: the second start asks for no timer.
    void startingTwiceKeepsTheTimer()
    {
        CalibratingDescription description;
        description.SetSup->SetCalibrating(true);
        // From here on a request for a timer fails, so a second start that asked for one would
        // leave TimerRunning() false.
        THiddenWindow::SimulateTimerShortage(true);
        description.SetSup->SetCalibrating(true);
        QVERIFY(description.SetSup->TimerRunning());
    }

    // The timer itself: setting OnBeginCalib starts the period afresh, Retry resumes one
    // period after the answer, and a good pass is followed by the next one period later.
    void passesFollowTheTimer()
    {
        CalibratingDescription description;
        TSetupSupporter* supporter = description.SetSup;
        QList<qint64> passTimes;
        QElapsedTimer clock;
        supporter->OnGetCalibString = [&](TComponent*, quint8 channel, bool& itsAllBad) {
            // Channel 0 is asked first in each pass, so one time is recorded per pass.
            if (channel == 0)
                passTimes << clock.elapsed();
            // The list has one entry throughout the first pass, which makes all its channels bad
            // and brings up the box; from the second pass on the flag is false.
            itsAllBad = passTimes.size() == 1;
            return QString();
        };
        QList<qint64> answerTimes;
        // This handler answers in place of the description's own while it exists, so the one box
        // gets Retry and its time is noted.
        const AnsweredMessageBoxes retried([&](const QString&, const QString&, unsigned) {
            answerTimes << clock.elapsed();
            return int(IDRETRY);
        });
        clock.start();
        description.StartClick();
        // Time passes with the loop at rest, so the first period cannot end before it is
        // started afresh, however long the machine keeps this process waiting.
        QTest::qSleep(40);
        const qint64 restartedAt = clock.elapsed();
        // An empty handler is enough, since it is the setting that restarts the period. The time
        // is read just before, so the first pass cannot come earlier than one period after it.
        supporter->SetOnBeginCalib({});
        QTRY_COMPARE(passTimes.size(), 3);
        supporter->SetCalibrating(false);

        QCOMPARE(answerTimes.size(), 1);
        // Only lower limits are checked, because a busy machine may deliver a timer late but not
        // early.
        QVERIFY(passTimes[0] >= restartedAt + TSetupSupporter::TimerPeriod);
        QVERIFY(passTimes[1] >= answerTimes[0] + TSetupSupporter::TimerPeriod);
        // The timer keeps its beat: the pass after a good one is due one period after the
        // good one was due, however late a busy machine let the good one run.
        QVERIFY(passTimes[2] >= answerTimes[0] + 2 * TSetupSupporter::TimerPeriod);
        QCOMPARE(description.Captions(), QStringList({"Stop", "Stop"}));
    }

    // An exception in a pass goes to the exception report and leaves the run as it was;
    // no pass starts while the report is open.
    void exceptionInAPass()
    {
        CalibratingDescription description;
        TSetupSupporter* supporter = description.SetSup;
        int passes = 0;
        supporter->SetOnBeginCalib([&](TComponent*) {
            ++passes;
            // Thrown from the begin event, so the pass is broken off before a channel is asked.
            throw std::runtime_error("Card not responding");
        });
        QStringList reports;
        int passesWhileReporting = 0;
        const AnsweredMessageBoxes reported([&](const QString& text, const QString&, unsigned) {
            reports << text;
            const int before = passes;
            // qWait keeps the event loop running for three periods while the box is open, so a
            // timer that still ticked would start passes and be counted.
            QTest::qWait(3 * TSetupSupporter::TimerPeriod);
            passesWhileReporting += passes - before;
            return int(IDOK);
        });
        description.StartClick();
        // A second report proves that the run went on after the first exception.
        QTRY_VERIFY(reports.size() >= 2);
        supporter->SetCalibrating(false);
        QCOMPARE(reports.first(), QString("Card not responding"));
        QCOMPARE(passesWhileReporting, 0);
        QCOMPARE(description.Captions(), QStringList({"Stop", "Stop"}));
    }

    void destroyingStopsTheRun()
    {
        // Held by pointer so that it can be destroyed in the middle of a run.
        auto description = std::make_unique<CalibratingDescription>();
        int passes = 0;
        description->SetSup->SetOnBeginCalib([&](TComponent*) { ++passes; });
        description->StartClick();
        description.reset();
        // A timer that outlived its supporter would have three periods in which to fire.
        QTest::qWait(3 * TSetupSupporter::TimerPeriod);
        QCOMPARE(passes, 0);
    }
};

QX_TEST_MAIN(TestCalibration)
#include "tst_calibration.moc"
