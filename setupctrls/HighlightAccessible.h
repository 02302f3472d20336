#pragma once

#include <QAccessibleWidget>

class TBoardHighlight;

// A highlight ring as a screen reader sees it: a button named by its title, whose press
// opens the ring's popup as a click on a hovered ring does.
class HighlightAccessible : public QAccessibleWidget {
public:
    explicit HighlightAccessible(TBoardHighlight* highlight);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    TBoardHighlight* Highlight() const;
};
