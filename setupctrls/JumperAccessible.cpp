#include "setupctrls/JumperAccessible.h"

#include "setupctrls/TTwoJumper.h"

#include <QLabel>
#include <algorithm>
#include <climits>

namespace {

int HorizontalGap(const QRect& a, const QRect& b)
{
    return std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
}

bool SameRow(const QRect& a, const QRect& b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

} // namespace

const QLabel* JumperLabel(const TTwoJumper* jumper)
{
    const QWidget* parent = jumper->parentWidget();
    if (!parent)
        return nullptr;
    const QRect place = jumper->geometry();
    const QLabel* nearest = nullptr;
    int nearestGap = INT_MAX;
    for (const QObject* child : parent->children()) {
        const auto* label = qobject_cast<const QLabel*>(child);
        if (!label || label->text().isEmpty() || !SameRow(label->geometry(), place))
            continue;
        if (const int gap = HorizontalGap(label->geometry(), place); gap < nearestGap) {
            nearest = label;
            nearestGap = gap;
        }
    }
    return nearest;
}

JumperAccessible::JumperAccessible(TTwoJumper* jumper)
    : QAccessibleWidget(jumper, QAccessible::CheckBox)
{
}

TTwoJumper* JumperAccessible::Jumper() const
{
    return static_cast<TTwoJumper*>(widget());
}

QString JumperAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        if (const QLabel* label = JumperLabel(Jumper()))
            return label->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State JumperAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Jumper()->Closed();
    return state;
}

QStringList JumperAccessible::actionNames() const
{
    return {toggleAction()};
}

// The same as a click: the panel's one-of-many rule and the jumper's OnClick follow.
void JumperAccessible::doAction(const QString& actionName)
{
    if (actionName == toggleAction() && widget()->isEnabled())
        Jumper()->Click();
}
