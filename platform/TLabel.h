#pragma once

#include "TComponent.h"

#include <QLabel>

// A line of static text. Unless transparent it fills its area in its parent's colour,
// which matters only where labels overlap.
class TLabel : public QLabel, public TComponent {
public:
    explicit TLabel(TComponent* owner);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    bool Transparent() const { return !autoFillBackground(); }
    void SetTransparent(bool transparent) { setAutoFillBackground(!transparent); }
};
