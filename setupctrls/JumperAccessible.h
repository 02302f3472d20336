#pragma once

#include <QAccessibleWidget>

class QLabel;
class TTwoJumper;

// A jumper picture as a screen reader sees it: a check box named after the label beside it,
// checked while the cap is fitted.
class JumperAccessible : public QAccessibleWidget {
public:
    explicit JumperAccessible(TTwoJumper* jumper);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    TTwoJumper* Jumper() const;
};

// The label that names a jumper: of the labels with text on the jumper's own parent whose
// rows overlap the jumper's, the one with the narrowest gap to it. Descriptions put a jumper's
// label to its left or right in the same row (A3 beside its jumper, CH5 beside its column).
const QLabel* JumperLabel(const TTwoJumper* jumper);
