#pragma once

#include "TComponent.h"

#include <QPlainTextEdit>
#include <QStringList>

enum TScrollStyle { ssNone, ssVertical };

// A box of several lines of text that wraps long lines.
class TMemo : public QPlainTextEdit, public TComponent {
public:
    explicit TMemo(TComponent* owner);

    QStringList Lines() const;
    void SetLines(const QStringList& lines);

    void SetScrollBars(TScrollStyle style);
};
