#include "window/EntryDigitKeys.h"

#include "platform/TComboBox.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace {

class DigitKeys : public QObject {
public:
    DigitKeys(TComboBox& list, int first)
        : QObject(&list)
        , list_(list)
        , first_(first)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The list's own window is made when first needed and polished as it first opens.
        if (watched == &list_ && event->type() == QEvent::ChildPolished && !watchingView_) {
            list_.view()->installEventFilter(this);
            watchingView_ = true;
        }
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        // The digit the key produced, whatever the layout: on some layouts the top row gives
        // its digits with Shift (or a third level), which are digits all the same. A command
        // key held makes the key a shortcut instead.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.size() != 1 || !text[0].isDigit() || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const int item = text[0].digitValue() - first_;
        if (item < 0 || item >= list_.count())
            return false;
        list_.hidePopup();
        list_.setCurrentIndex(item);
        emit list_.activated(item);
        return true;
    }

private:
    TComboBox& list_;
    int first_;
    bool watchingView_ = false;
};

} // namespace

void ChooseEntryByDigit(TComboBox& list, int first)
{
    auto* keys = new DigitKeys(list, first);
    list.installEventFilter(keys);
}
