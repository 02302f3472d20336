#include "setupctrls/PopupLife.h"

namespace {

using enum PopupState;
using enum PopupInput;

PopupStep Stay(PopupState state)
{
    return {state};
}

PopupStep CloseFrom(PopupState state)
{
    if (state == Closed)
        return Stay(Closed);
    return {Closed, false, true, false, PointerWatch::Stop};
}

// The pointer is in the popup or on its frame, with the popup pinned on arrival: over the
// frame it is watched, resting or not, since only the client area reports where the pointer
// goes, and from the frame it can go where no window of ours hears it arrive.
PopupStep OnPopupAfterArrival(const PopupPointer& pointer, bool pin)
{
    const bool onFrame = !pointer.inClientArea;
    return {PinnedOnArrival, false, false, pin, onFrame ? PointerWatch::Run : PointerWatch::Stop};
}

// A pointer the popup no longer holds by its client area: inside, it stays; outside the
// whole window, frame included, it has left.
PopupStep AfterArrival(const PopupPointer& pointer)
{
    if (pointer.onPopup)
        return OnPopupAfterArrival(pointer, false);
    return CloseFrom(PinnedOnArrival);
}

// A drop-down list or menu of the popup's reaches beyond its frame: a choice made there leaves
// the pointer outside a popup the person is busy with, which then stays for good.
PopupStep AfterOwnWindowClosed(const PopupPointer& pointer)
{
    if (pointer.onPopup)
        return OnPopupAfterArrival(pointer, false);
    return {Pinned, false, false, false, PointerWatch::Stop};
}

PopupStep FromClosed(PopupInput input, const PopupPointer& pointer)
{
    if (input != RingEntered)
        return Stay(Closed);
    if (pointer.otherFollowed)
        return Stay(Held);
    return {Hovered, true};
}

PopupStep FromHeld(PopupInput input, const PopupPointer& pointer)
{
    switch (input) {
    case RingLeft:
        return CloseFrom(Held);
    case OtherFollowEnded:
        return pointer.onRing ? PopupStep{Hovered, true} : CloseFrom(Held);
    default:
        return Stay(Held);
    }
}

PopupStep FromHovered(PopupInput input, const PopupPointer& pointer)
{
    switch (input) {
    case RingLeft:
        if (pointer.onPopup)
            return OnPopupAfterArrival(pointer, true);
        if (pointer.heading)
            return {Followed, false, false, false, PointerWatch::Run};
        return CloseFrom(Hovered);
    case PopupEntered:
        return OnPopupAfterArrival(pointer, true);
    default:
        return Stay(Hovered);
    }
}

PopupStep FromFollowed(PopupInput input, const PopupPointer& pointer)
{
    switch (input) {
    case PointerSample:
        if (pointer.onPopup)
            return OnPopupAfterArrival(pointer, true);
        if (pointer.onRing)
            return {Hovered, false, false, false, PointerWatch::Stop};
        if (pointer.stalled || !pointer.heading)
            return CloseFrom(Followed);
        return Stay(Followed);
    case PopupEntered:
        return OnPopupAfterArrival(pointer, true);
    case RingEntered:
        return {Hovered, false, false, false, PointerWatch::Stop};
    default:
        return Stay(Followed);
    }
}

// A button held is taken for the window manager moving or resizing the window: its frame
// lags behind the pointer then, and the pointer may seem to be outside.
PopupStep FromPinnedOnArrival(PopupInput input, const PopupPointer& pointer)
{
    switch (input) {
    case PopupLeft:
    case PointerSample:
        if (pointer.buttonHeld)
            return {BeingMoved, false, false, false, PointerWatch::Run};
        return AfterArrival(pointer);
    case PopupEntered:
        return {PinnedOnArrival, false, false, false, PointerWatch::Stop};
    case OwnWindowClosed:
        return AfterOwnWindowClosed(pointer);
    case MovedByWindowManager:
        return {BeingMoved, false, false, false, PointerWatch::Run};
    default:
        return Stay(PinnedOnArrival);
    }
}

// Never closed by where the pointer is while a button is held; once it is let go, where the
// pointer is decides as for any popup pinned on arrival. A button pressed on the window
// manager's frame is let go where no window of ours hears it: the pointer is watched till then.
PopupStep FromBeingMoved(PopupInput input, const PopupPointer& pointer)
{
    if (input == RingEntered || input == RingLeft || input == OtherFollowEnded)
        return Stay(BeingMoved);
    if (input == OwnWindowClosed)
        return AfterOwnWindowClosed(pointer);
    if (!pointer.buttonHeld)
        return AfterArrival(pointer);
    return {BeingMoved, false, false, false, PointerWatch::Run};
}

PopupStep FromPinned(PopupInput input)
{
    if (input == RingEntered)
        return {Pinned, true};
    return Stay(Pinned);
}

} // namespace

PopupStep NextStep(PopupState state, PopupInput input, const PopupPointer& pointer)
{
    if (input == Close)
        return CloseFrom(state);
    if (input == PinForGood)
        return {Pinned, !Shown(state), false, true, PointerWatch::Stop};
    switch (state) {
    case Closed:
        return FromClosed(input, pointer);
    case Held:
        return FromHeld(input, pointer);
    case Hovered:
        return FromHovered(input, pointer);
    case Followed:
        return FromFollowed(input, pointer);
    case PinnedOnArrival:
        return FromPinnedOnArrival(input, pointer);
    case BeingMoved:
        return FromBeingMoved(input, pointer);
    case Pinned:
        return FromPinned(input);
    }
    return Stay(state);
}
