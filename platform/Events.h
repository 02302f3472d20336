#pragma once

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
