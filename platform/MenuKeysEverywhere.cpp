#include "platform/MenuKeysEverywhere.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

class MenuKeys : public QObject {
public:
    explicit MenuKeys(QMenuBar* bar)
        : QObject(bar)
        , bar_(bar)
    {
        qApp->installEventFilter(this);
    }

    // Qt offers a key as a shortcut before it delivers it: a key press of Alt and a letter that
    // reaches a widget was a shortcut of no window, so the bar's own window was not active.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* press = static_cast<QKeyEvent*>(event);
        if (press->modifiers() != Qt::AltModifier || QApplication::activePopupWidget() || QApplication::activeModalWidget())
            return false;
        QWidget* window = bar_->window();
        if (!window->isVisible() || !bar_->isEnabled() || static_cast<QWidget*>(watched)->window() == window)
            return false;
        QAction* menu = MenuOf(QKeySequence(press->modifiers() | press->key()));
        if (!menu)
            return false;
        window->raise();
        window->activateWindow();
        bar_->setActiveAction(menu);
        // As the bar's own key opens it: on its first item, which Enter chooses.
        for (QAction* item : menu->menu()->actions())
            if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
                menu->menu()->setActiveAction(item);
                break;
            }
        return true;
    }

private:
    QAction* MenuOf(const QKeySequence& keys) const
    {
        for (QAction* action : bar_->actions())
            if (action->isVisible() && action->isEnabled() && action->menu() && QKeySequence::mnemonic(action->text()) == keys)
                return action;
        return nullptr;
    }

    QMenuBar* bar_;
};

} // namespace

void AnswerMenuKeysEverywhere(QMenuBar* bar)
{
    new MenuKeys(bar);
}
