#pragma once

// The life of a highlight's popup as one state machine: every way a person or the program
// moves it is one input, and each input gives the next state and what the window must do.
// Pure: the window feeds it what lies under the pointer and carries out the step.

enum class PopupState {
    Closed,          // not shown (not made yet, or hidden)
    Held,            // asked for by its ring while another popup is being followed: not shown yet
    Hovered,         // shown because the pointer is on its ring
    Followed,        // the pointer left the ring and is on its way to the popup
    PinnedOnArrival, // the pointer came into the popup: it closes when the pointer leaves it
    BeingMoved,      // pinned on arrival, and being moved or resized by the window manager
    Pinned,          // pinned for good: by a click, the menu, Start, Previous or Next
};

enum class PopupInput {
    RingEntered,           // the pointer came onto the ring or a twin's
    RingLeft,              // ... and left it
    PointerSample,         // a look at the pointer while it is followed, on the frame, or held there by a button
    PopupEntered,          // the pointer came into the popup's client area
    PopupLeft,             // ... and left it
    OwnWindowClosed,       // a drop-down list or menu of the popup's closed, a choice made in it or not
    MovedByWindowManager,  // the window moved or changed size while the pointer was on it
    OtherFollowEnded,      // the popup the pointer was on its way to is no longer followed
    PinForGood,            // click, menu item, Start, Previous, Next, a screen reader's press
    Close,                 // Done, Esc, the close box, a checked menu item, Previous, Next
};

// What lies under the pointer as the input arrives, read from where the windows really stand.
struct PopupPointer {
    bool onPopup = false;         // the popup's window, frame included, or a window of its own is under the pointer
    bool inClientArea = false;    // ... and the pointer is inside its client area or that window
    bool onRing = false;          // a ring of the popup's group is under the pointer
    bool heading = false;         // it can still be on its way from the ring to the popup
    bool stalled = false;         // on its way, it has come no nearer the popup for longer than a person pauses
    bool buttonHeld = false;      // a mouse button is held: the window manager may be moving it
    bool otherFollowed = false;   // another popup is being followed
};

// Whether to look at the pointer from now on: where it goes on its way to the popup, over the
// popup's frame, or from a frame held by the window manager, no window of ours is told.
enum class PointerWatch { Keep, Run, Stop };

struct PopupStep {
    PopupState next;
    bool show = false; // show the window (again)
    bool hide = false; // close it: it hides, and its highlights go back to the idle look
    bool pin = false;  // check the menu item and give the window the focus
    PointerWatch watch = PointerWatch::Keep;
};

PopupStep NextStep(PopupState state, PopupInput input, const PopupPointer& pointer);

// Open but closing by pointer position: at most one popup is so at a time.
constexpr bool Unpinned(PopupState state)
{
    return state == PopupState::Hovered || state == PopupState::Followed;
}

constexpr bool Shown(PopupState state)
{
    return state != PopupState::Closed && state != PopupState::Held;
}
