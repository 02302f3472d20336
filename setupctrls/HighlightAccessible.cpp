#include "setupctrls/HighlightAccessible.h"

#include "setupctrls/TBoardHighlight.h"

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

// A press is a click: the popup opens pinned, with no hover before it.
void HighlightAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && widget()->isEnabled())
        Highlight()->Click();
}
