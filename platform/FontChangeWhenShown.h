#pragma once

#include <QEvent>
#include <QWidget>

#include <utility>

// Qt's text boxes lay their text out again at every change of font, and its combo box makes
// its list window. A box on a window not shown yet would so load a font face that nothing
// on the screen uses yet; it takes the change when it is shown.
class FontChangeWhenShown {
public:
    // True when the change is to wait because the widget is hidden; its font() is the new
    // font already, only the box's own handling waits.
    bool Postpone(const QWidget& widget, const QEvent& event)
    {
        if (event.type() != QEvent::FontChange || widget.isVisible())
            return false;
        pending_ = true;
        return true;
    }

    // Hands a change that waited to the box's own handler; call it as the box is shown.
    template <class Handler>
    void Deliver(Handler&& handler)
    {
        if (!std::exchange(pending_, false))
            return;
        QEvent fontChange(QEvent::FontChange);
        handler(&fontChange);
    }

private:
    bool pending_ = false;
};
