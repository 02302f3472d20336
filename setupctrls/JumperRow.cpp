#include "setupctrls/JumperRow.h"

#include "setupctrls/JumperAccessible.h"
#include "setupctrls/TTwoJumper.h"

#include <QLabel>
#include <QRegularExpression>
#include <algorithm>
#include <tuple>

namespace {

// A name read as its words and the number it ends in: A3, A9, A10; CH0 to CH7.
std::tuple<QString, qulonglong> NameOrder(const QString& name)
{
    static const QRegularExpression trailingNumber(QStringLiteral("^(.*?)(\\d+)$"));
    const QRegularExpressionMatch match = trailingNumber.match(name);
    if (!match.hasMatch())
        return {name, 0};
    return {match.captured(1), match.captured(2).toULongLong()};
}

} // namespace

QList<TTwoJumper*> JumperRow(const QWidget* parent)
{
    QList<TTwoJumper*> row;
    for (QObject* child : parent->children())
        if (auto* jumper = dynamic_cast<TTwoJumper*>(child))
            row.append(jumper);
    const auto name = [](const TTwoJumper* jumper) {
        const QLabel* label = JumperLabel(jumper);
        return label ? label->text() : QString();
    };
    std::stable_sort(row.begin(), row.end(), [&](const TTwoJumper* a, const TTwoJumper* b) {
        const QString nameA = name(a);
        const QString nameB = name(b);
        if (nameA.isEmpty() != nameB.isEmpty())
            return nameB.isEmpty();
        return NameOrder(nameA) < NameOrder(nameB);
    });
    return row;
}

void OrderJumpersForKeys(QWidget* parent)
{
    const QList<TTwoJumper*> row = JumperRow(parent);
    // The focus chain runs through the whole window; the parent's own stretch of it is where
    // its descendants stand.
    QWidget* last = nullptr;
    for (QWidget* at = parent->nextInFocusChain(); at != parent && parent->isAncestorOf(at); at = at->nextInFocusChain())
        if (!dynamic_cast<TTwoJumper*>(at) && at->focusPolicy() & Qt::TabFocus)
            last = at;
    if (!last)
        return;
    // Each goes in right after that control, the row's last first.
    for (auto jumper = row.crbegin(); jumper != row.crend(); ++jumper)
        QWidget::setTabOrder(last, *jumper);
}
