#pragma once

#include <any>
#include <functional>

class TComponent;

// An event is called only when assigned; the component passes itself as Sender.
using TNotifyEvent = std::function<void(TComponent* sender)>;

template <class Event, class... Args>
void Fire(const Event& event, Args&&... args)
{
    if (event)
        event(std::forward<Args>(args)...);
}

// A handler that a description binds by name, kept as the event type of its own signature:
// a lambda taking (TComponent*) is a TNotifyEvent.
class TEventHandler {
public:
    template <class Handler>
    TEventHandler(Handler handler)
        : handler_(std::function(std::move(handler)))
    {
    }

    // The handler as an Event, or null when its signature is another.
    template <class Event>
    const Event* As() const { return std::any_cast<Event>(&handler_); }

private:
    std::any handler_;
};

// One event member of a component, found by its name; empty when there is no such event.
class TEventSlot {
public:
    TEventSlot() = default;
    template <class R, class... Args>
    TEventSlot(std::function<R(Args...)>& event)
        : bind_([&event](const TEventHandler& handler) {
            const auto* typed = handler.As<std::function<R(Args...)>>();
            if (typed)
                event = *typed;
            return typed != nullptr;
        })
    {
    }

    // An event written through a method of its component, which may do more than store it.
    template <class Event, class Write>
    static TEventSlot Through(Write write)
    {
        TEventSlot slot;
        slot.bind_ = [write](const TEventHandler& handler) {
            const auto* typed = handler.As<Event>();
            if (typed)
                write(*typed);
            return typed != nullptr;
        };
        return slot;
    }

    // False, binding nothing, when there is no event or the handler's type is not the event's.
    bool Bind(const TEventHandler& handler) const { return bind_ && bind_(handler); }

private:
    std::function<bool(const TEventHandler&)> bind_;
};
