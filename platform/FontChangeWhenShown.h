#pragma once

#include <QEvent>
#include <QShowEvent>

#include <utility>

// Qt's text boxes lay their text out again at every change of font, and its list box makes
// its list window. A box on a window not shown yet would so load a font face that nothing
// on the screen uses yet: this one takes the change when it is shown. Its font() is the new
// font at once; only the box's own handling waits.
template <class Box>
class FontChangeWhenShown : public Box {
public:
    using Box::Box;

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange && !this->isVisible()) {
            fontChangePending_ = true;
            return;
        }
        Box::changeEvent(event);
    }

    void showEvent(QShowEvent* event) override
    {
        TakeFontChange();
        Box::showEvent(event);
    }

    // Delivers the change of font that waited for the box to be shown, if one did.
    void TakeFontChange()
    {
        if (std::exchange(fontChangePending_, false)) {
            QEvent fontChange(QEvent::FontChange);
            Box::changeEvent(&fontChange);
        }
    }

private:
    bool fontChangePending_ = false;
};
