#pragma once

#include "FontChangeWhenShown.h"
#include "TComponent.h"
#include "TScrollStyle.h"

#include <QPlainTextEdit>
#include <QStringList>

// A box of several lines of text that wraps long lines.
class TMemo : public FontChangeWhenShown<QPlainTextEdit>, public TComponent {
public:
    explicit TMemo(TComponent* owner);

    QStringList Lines() const;
    void SetLines(const QStringList& lines);

    void SetScrollBars(TScrollStyle style) { ApplyScrollBars(this, style); }
};
