#include "HighlightAccessible.h"

#include "TBoardHighlight.h"

HighlightAccessible::HighlightAccessible(TBoardHighlight* highlight)
    : QAccessibleWidget(highlight, QAccessible::Button)
{
}

TBoardHighlight* HighlightAccessible::Highlight() const
{
    return static_cast<TBoardHighlight*>(widget());
}

QString HighlightAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return Highlight()->PopupCaption();
    case QAccessible::Description:
        return QStringLiteral("Press to open the %1 window").arg(Highlight()->PopupCaption());
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State HighlightAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.hasPopup = true;
    return state;
}

QStringList HighlightAccessible::actionNames() const
{
    return {pressAction()};
}

// A click alone pins only a popup that hovering has opened; a screen reader's press has no
// hover before it, so it enters, clicks and leaves, as the help window's Start button does.
void HighlightAccessible::doAction(const QString& actionName)
{
    if (actionName != pressAction() || !widget()->isEnabled())
        return;
    TBoardHighlight* highlight = Highlight();
    highlight->CMMouseEnter(0);
    highlight->Click();
    highlight->CMMouseLeave(0);
}
