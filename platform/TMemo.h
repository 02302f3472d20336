#pragma once

#include "platform/FontChangeWhenShown.h"
#include "platform/TComponent.h"
#include "platform/TScrollStyle.h"

#include <QPlainTextEdit>
#include <QStringList>

#include <optional>

// A box of several lines of text that wraps long lines. Its text goes through Lines: a memo
// on a window not shown yet keeps the text until it is shown, because Qt lays text out the
// moment it is set and measures the box's font for its scroll bars, which loads a face that
// nothing on the screen may use yet.
class TMemo : public FontChangeWhenShown<QPlainTextEdit>, public TComponent {
public:
    explicit TMemo(TComponent* owner);

    QStringList Lines() const;
    void SetLines(const QStringList& lines);

    void SetScrollBars(TScrollStyle style) { ApplyScrollBars(this, style); }

    // The height at which the memo, as wide as it is now, shows these lines whole in its font,
    // with room for its scroll bars as they are set.
    int HeightToShow(const QStringList& lines) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::optional<QString> textWhenShown_;
};
