// The popup's life as a table: each state and each input, with what lies under the pointer,
// gives the next state and what the person sees happen.
#include "setupctrls/PopupLife.h"
#include "tests/TestMain.h"

// Drives NextStep through a table of cases and checks each outcome as text. Qt Test calls nextStep
// once for each row that nextStep_data adds; Pointer turns the row's words into a PopupPointer,
// and Effects turns the returned PopupStep back into words to compare. A row brings its own state,
// input and pointer and takes nothing from the row before it. The metatype declarations let the
// enums travel through Qt Test's typed columns, and have to stand outside any namespace.
Q_DECLARE_METATYPE(PopupState)
Q_DECLARE_METATYPE(PopupInput)
Q_DECLARE_METATYPE(PointerWatch)

namespace {

// Words for what lies under the pointer: "popup" (its window, frame included), "client" (its
// client area, or a drop-down list or menu of its own), "ring", "heading", "stalled" (no nearer the
// popup for half a second), "button", "other" (another popup is followed).
PopupPointer Pointer(const QString& words)
{
    // An empty string gives an empty list, so every flag stays false: the pointer is on nothing
    // and heading nowhere. Whole words are compared, so a misspelt word is dropped silently and
    // the row then tests another situation than its name tells.
    const QStringList list = words.split(' ', Qt::SkipEmptyParts);
    PopupPointer pointer;
    // The client area counts as part of the popup: "client" sets both flags, while "popup" alone
    // sets only this one and so stands for the frame.
    pointer.onPopup = list.contains("popup") || list.contains("client");
    pointer.inClientArea = list.contains("client");
    pointer.onRing = list.contains("ring");
    pointer.heading = list.contains("heading");
    pointer.stalled = list.contains("stalled");
    pointer.buttonHeld = list.contains("button");
    pointer.otherFollowed = list.contains("other");
    return pointer;
}

// What the step does, in words: "show", "hide", "pin" (checked and focused), "watch", "stop".
QString Effects(const PopupStep& step)
{
    // Words are added in this fixed order, and the expected text in a row must follow it: "show
    // pin stop" matches, "pin show stop" would fail.
    QStringList effects;
    if (step.show)
        effects << "show";
    if (step.hide)
        effects << "hide";
    if (step.pin)
        effects << "pin";
    // One field holds the watch, so "watch" and "stop" can't both appear. Any value other than Run
    // or Stop adds no word, which is how a row says that the watch is left as it was.
    if (step.watch == PointerWatch::Run)
        effects << "watch";
    if (step.watch == PointerWatch::Stop)
        effects << "stop";
    // No effects give an empty string. Since the comparison is exact, a row with "" demands that
    // the step does nothing at all.
    return effects.join(' ');
}

} // namespace

class TestPopupLife : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds this method by the _data suffix and runs it before nextStep. Values are
    // streamed by position, so the order of the columns must match the order inside the row
    // helper.
    void nextStep_data()
    {
        QTest::addColumn<PopupState>("state");
        QTest::addColumn<PopupInput>("input");
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<PopupState>("next");
        QTest::addColumn<QString>("effects");
        using S = PopupState;
        using I = PopupInput;
        // The typed parameters let the compiler catch a state swapped with an input, but not the
        // current state swapped with the next one, as both are of type S.
        const auto row = [](const char* name, S state, I input, const char* pointer, S next, const char* effects) {
            QTest::newRow(name) << state << input << QString(pointer) << next << QString(effects);
        };

        // Out of Closed lead just two inputs, RingEntered and PinForGood; the others must neither
        // change the state nor have an effect.
        row("closed, ring entered: opens", S::Closed, I::RingEntered, "ring", S::Hovered, "show");
        // Entering the ring during another popup's follow changes the state without a "show": the
        // popup waits in Held.
        row("closed, ring entered while another is followed: held back", S::Closed, I::RingEntered, "ring other", S::Held, "");
        // PinForGood ends in Pinned with "pin stop" from each state, even where no watch was
        // started. "show" is added only from Closed and Held, where the popup isn't up yet.
        row("closed, pinned for good: opens pinned", S::Closed, I::PinForGood, "", S::Pinned, "show pin stop");
        row("closed, closed again: nothing", S::Closed, I::Close, "", S::Closed, "");
        row("closed, ring left: nothing", S::Closed, I::RingLeft, "", S::Closed, "");
        row("closed, sample: nothing", S::Closed, I::PointerSample, "", S::Closed, "");
        row("closed, popup entered: nothing", S::Closed, I::PopupEntered, "client", S::Closed, "");
        row("closed, popup left: nothing", S::Closed, I::PopupLeft, "", S::Closed, "");
        row("closed, moved: nothing", S::Closed, I::MovedByWindowManager, "", S::Closed, "");
        row("closed, own list closed: nothing", S::Closed, I::OwnWindowClosed, "", S::Closed, "");
        // The pointer is on the ring, yet nothing opens: the end of another follow matters only to
        // a popup that is Held.
        row("closed, other follow ended: nothing", S::Closed, I::OtherFollowEnded, "ring", S::Closed, "");

        // "hide" is expected although Held never gave a "show", because the ring's light has to go
        // out too. Dropping the effect as needless would leave the ring lit.
        row("held, ring left: closed, the ring unlit", S::Held, I::RingLeft, "", S::Closed, "hide stop");
        // When the other follow ends, the ring flag decides: on the ring the delayed "show" comes
        // now, elsewhere the popup closes.
        row("held, other follow ended on the ring: opens", S::Held, I::OtherFollowEnded, "ring", S::Hovered, "show");
        row("held, other follow ended elsewhere: closed", S::Held, I::OtherFollowEnded, "", S::Closed, "hide stop");
        row("held, pinned for good: opens pinned", S::Held, I::PinForGood, "other", S::Pinned, "show pin stop");
        row("held, closed", S::Held, I::Close, "", S::Closed, "hide stop");
        row("held, ring entered again: still held", S::Held, I::RingEntered, "ring other", S::Held, "");
        row("held, sample: still held", S::Held, I::PointerSample, "ring", S::Held, "");
        row("held, popup entered: still held", S::Held, I::PopupEntered, "", S::Held, "");
        row("held, popup left: still held", S::Held, I::PopupLeft, "", S::Held, "");
        row("held, moved: still held", S::Held, I::MovedByWindowManager, "", S::Held, "");
        row("held, own list closed: still held", S::Held, I::OwnWindowClosed, "", S::Held, "");

        // Leaving the ring has four outcomes, by where the pointer is: client area, frame, on its
        // way to the popup, or none of these. Only the frame and the way there need the watch.
        row("hovered, ring left into the client area: pinned on arrival", S::Hovered, I::RingLeft, "client", S::PinnedOnArrival, "pin stop");
        row("hovered, ring left onto the frame: pinned, the frame watched", S::Hovered, I::RingLeft, "popup", S::PinnedOnArrival, "pin watch");
        row("hovered, ring left toward the popup: followed", S::Hovered, I::RingLeft, "heading", S::Followed, "watch");
        row("hovered, ring left away: closed at once", S::Hovered, I::RingLeft, "", S::Closed, "hide stop");
        row("hovered, popup entered: pinned on arrival", S::Hovered, I::PopupEntered, "client", S::PinnedOnArrival, "pin stop");
        row("hovered, pinned for good", S::Hovered, I::PinForGood, "ring", S::Pinned, "pin stop");
        row("hovered, closed", S::Hovered, I::Close, "ring", S::Closed, "hide stop");
        row("hovered, ring entered: stays", S::Hovered, I::RingEntered, "ring", S::Hovered, "");
        // Samples are ignored while hovering; it takes RingLeft, PopupEntered, PinForGood or Close
        // to leave this state.
        row("hovered, sample: stays", S::Hovered, I::PointerSample, "ring", S::Hovered, "");
        row("hovered, popup left: stays", S::Hovered, I::PopupLeft, "ring", S::Hovered, "");
        row("hovered, moved: stays", S::Hovered, I::MovedByWindowManager, "ring", S::Hovered, "");
        row("hovered, other follow ended: stays", S::Hovered, I::OtherFollowEnded, "ring", S::Hovered, "");
        row("hovered, own list closed: stays", S::Hovered, I::OwnWindowClosed, "ring", S::Hovered, "");

        // Arrival outranks the heading: "client heading" sets onPopup, inClientArea and heading
        // together, and the popup must be pinned rather than followed further.
        row("followed, arrives in the client area: pinned on arrival", S::Followed, I::PointerSample, "client heading", S::PinnedOnArrival, "pin stop");
        row("followed, arrives on the frame: pinned, the frame watched", S::Followed, I::PointerSample, "popup heading", S::PinnedOnArrival, "pin watch");
        // Back on the ring the watch stops, but no "show" is expected, since the popup stayed up
        // during the follow.
        row("followed, back on the ring: hovered", S::Followed, I::PointerSample, "ring heading", S::Hovered, "stop");
        // Nothing is expected here, not even "watch": the follow that is running must not be
        // started again by each sample.
        row("followed, still on its way", S::Followed, I::PointerSample, "heading", S::Followed, "");
        // A stall beats the heading, so a pointer that still points at the popup but comes no
        // nearer can't keep it open.
        row("followed, resting or jiggling, no nearer for half a second: closed", S::Followed, I::PointerSample, "heading stalled", S::Closed, "hide stop");
        // The ring in turn beats the stall. With "ring heading stalled", testing the stall first
        // would close a popup whose ring is under the pointer.
        row("followed, stalled on a ring of its group: hovered", S::Followed, I::PointerSample, "ring heading stalled", S::Hovered, "stop");
        row("followed, turns away: closed", S::Followed, I::PointerSample, "", S::Closed, "hide stop");
        row("followed, popup entered: pinned on arrival", S::Followed, I::PopupEntered, "client", S::PinnedOnArrival, "pin stop");
        row("followed, pinned for good ends the follow", S::Followed, I::PinForGood, "heading", S::Pinned, "pin stop");
        row("followed, closed", S::Followed, I::Close, "heading", S::Closed, "hide stop");
        row("followed, ring entered: hovered", S::Followed, I::RingEntered, "ring", S::Hovered, "stop");
        // A further RingLeft during the follow is not a new departure; it must neither close the
        // popup nor restart the watch.
        row("followed, a twin's leave: still followed", S::Followed, I::RingLeft, "heading", S::Followed, "");
        row("followed, popup left: still followed", S::Followed, I::PopupLeft, "heading", S::Followed, "");
        row("followed, moved: still followed", S::Followed, I::MovedByWindowManager, "heading", S::Followed, "");
        row("followed, other follow ended: still followed", S::Followed, I::OtherFollowEnded, "heading", S::Followed, "");
        row("followed, own list closed: still followed", S::Followed, I::OwnWindowClosed, "heading", S::Followed, "");

        // Once arrived there is no follow on the way out: leaving both client area and frame
        // closes at once, unless a button is held.
        row("arrived, left for the photograph: closed", S::PinnedOnArrival, I::PopupLeft, "", S::Closed, "hide stop");
        row("arrived, left onto the frame: the frame watched", S::PinnedOnArrival, I::PopupLeft, "popup", S::PinnedOnArrival, "watch");
        // Only the button flag is set here, so the pointer counts as off the popup. The held
        // button alone turns what would be a close into a move.
        row("arrived, left with a button held: being moved", S::PinnedOnArrival, I::PopupLeft, "button", S::BeingMoved, "watch");
        row("arrived, frame sample, back inside", S::PinnedOnArrival, I::PointerSample, "client", S::PinnedOnArrival, "stop");
        // Unlike a sample during the follow, each sample on the frame asks for "watch" again, and
        // an empty effect would fail.
        row("arrived, frame sample, moving or resting on the frame: still watched", S::PinnedOnArrival, I::PointerSample, "popup", S::PinnedOnArrival, "watch");
        row("arrived, frame sample, off the frame: closed", S::PinnedOnArrival, I::PointerSample, "", S::Closed, "hide stop");
        row("arrived, frame sample, button held where the frame lags: being moved", S::PinnedOnArrival, I::PointerSample, "button", S::BeingMoved, "watch");
        row("arrived, popup entered", S::PinnedOnArrival, I::PopupEntered, "client", S::PinnedOnArrival, "stop");
        // The same empty pointer closes the popup on PopupLeft or PointerSample, but pins it when
        // its own list has closed. No "pin" is expected, since arrival already gave it.
        row("arrived, own list closed by a choice below the frame: pinned for good", S::PinnedOnArrival, I::OwnWindowClosed, "", S::Pinned, "stop");
        row("arrived, own list closed inside", S::PinnedOnArrival, I::OwnWindowClosed, "client", S::PinnedOnArrival, "stop");
        row("arrived, own list closed over the frame: the frame watched", S::PinnedOnArrival, I::OwnWindowClosed, "popup", S::PinnedOnArrival, "watch");
        row("arrived, moved by the window manager", S::PinnedOnArrival, I::MovedByWindowManager, "popup button", S::BeingMoved, "watch");
        row("arrived, pinned for good", S::PinnedOnArrival, I::PinForGood, "client", S::Pinned, "pin stop");
        row("arrived, closed", S::PinnedOnArrival, I::Close, "client", S::Closed, "hide stop");
        // Ring inputs and another popup's follow no longer matter after arrival. The empty effect
        // also leaves a running frame watch alone.
        row("arrived, ring entered: stays", S::PinnedOnArrival, I::RingEntered, "ring", S::PinnedOnArrival, "");
        row("arrived, ring left: stays", S::PinnedOnArrival, I::RingLeft, "", S::PinnedOnArrival, "");
        row("arrived, other follow ended: stays", S::PinnedOnArrival, I::OtherFollowEnded, "client", S::PinnedOnArrival, "");

        // As long as the button is held, the pointer's place can't close the popup or end the
        // move.
        row("moved, button held, pointer outside the lagging frame: never closed", S::BeingMoved, I::PointerSample, "button", S::BeingMoved, "watch");
        row("moved, button held on the frame, moving or still: still watched", S::BeingMoved, I::PointerSample, "popup button", S::BeingMoved, "watch");
        // Once the button is up, a sample sorts the outcome by place: frame keeps the watch,
        // client area stops it, anywhere else closes.
        row("moved, let go on the frame", S::BeingMoved, I::PointerSample, "popup", S::PinnedOnArrival, "watch");
        row("moved, let go inside", S::BeingMoved, I::PointerSample, "client", S::PinnedOnArrival, "stop");
        row("moved, let go outside: closed", S::BeingMoved, I::PointerSample, "", S::Closed, "hide stop");
        row("moved, popup left with the button held: never closed", S::BeingMoved, I::PopupLeft, "button", S::BeingMoved, "watch");
        row("moved, popup left after letting go: closed", S::BeingMoved, I::PopupLeft, "", S::Closed, "hide stop");
        // The button is weighed before the client area: "client button" stays BeingMoved, where
        // "client" alone would go back to PinnedOnArrival.
        row("moved, popup entered with the button held", S::BeingMoved, I::PopupEntered, "client button", S::BeingMoved, "watch");
        row("moved, own menu closed by a choice outside as the button is let go: pinned for good", S::BeingMoved, I::OwnWindowClosed, "", S::Pinned, "stop");
        row("moved, own menu closed inside", S::BeingMoved, I::OwnWindowClosed, "client", S::PinnedOnArrival, "stop");
        row("moved again, button held", S::BeingMoved, I::MovedByWindowManager, "button", S::BeingMoved, "watch");
        row("moved, pinned for good", S::BeingMoved, I::PinForGood, "button", S::Pinned, "pin stop");
        // Close overrules even a held button. From each state it leads to Closed, with "hide stop"
        // unless the popup was Closed already.
        row("moved, closed", S::BeingMoved, I::Close, "button", S::Closed, "hide stop");
        row("moved, ring entered: stays", S::BeingMoved, I::RingEntered, "ring", S::BeingMoved, "");
        row("moved, ring left: stays", S::BeingMoved, I::RingLeft, "", S::BeingMoved, "");
        row("moved, other follow ended: stays", S::BeingMoved, I::OtherFollowEnded, "", S::BeingMoved, "");

        // A popup pinned for good ignores the pointer's comings and goings, except that entering
        // its ring gives "show" again. Only Close leads out of this state.
        row("pinned, ring entered: shown again", S::Pinned, I::RingEntered, "ring", S::Pinned, "show");
        row("pinned, ring left: stays", S::Pinned, I::RingLeft, "", S::Pinned, "");
        row("pinned, sample: stays", S::Pinned, I::PointerSample, "", S::Pinned, "");
        row("pinned, popup entered: stays", S::Pinned, I::PopupEntered, "client", S::Pinned, "");
        row("pinned, popup left: stays", S::Pinned, I::PopupLeft, "", S::Pinned, "");
        row("pinned, moved: stays", S::Pinned, I::MovedByWindowManager, "", S::Pinned, "");
        row("pinned, other follow ended: stays", S::Pinned, I::OtherFollowEnded, "", S::Pinned, "");
        row("pinned, own list closed: stays", S::Pinned, I::OwnWindowClosed, "", S::Pinned, "");
        // Pinning again is not a no-op: the state stays, but "pin" must be given once more so that
        // the popup gets the focus back.
        row("pinned, pinned again: focused again", S::Pinned, I::PinForGood, "", S::Pinned, "pin stop");
        row("pinned, closed", S::Pinned, I::Close, "", S::Closed, "hide stop");
    }

    void nextStep()
    {
        QFETCH(PopupState, state);
        QFETCH(PopupInput, input);
        QFETCH(QString, pointer);
        QFETCH(PopupState, next);
        QFETCH(QString, effects);
        const PopupStep step = NextStep(state, input, Pointer(pointer));
        // Compared as int, so a failure prints the enum's numbers. A failed QCOMPARE returns at
        // once, so the effects are checked only when the next state is right.
        QCOMPARE(int(step.next), int(next));
        QCOMPARE(Effects(step), effects);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included below it.
QX_TEST_MAIN(TestPopupLife)
#include "tst_popuplife.moc"
