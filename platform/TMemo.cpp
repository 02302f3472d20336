#include "platform/TMemo.h"

#include <QScrollBar>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <utility>

TMemo::TMemo(TComponent* owner)
    : TComponent(owner)
{
}

QStringList TMemo::Lines() const
{
    return (textWhenShown_ ? *textWhenShown_ : toPlainText()).split(QLatin1Char('\n'));
}

void TMemo::SetLines(const QStringList& lines)
{
    const QString text = lines.join(QLatin1Char('\n'));
    if (isVisible())
        setPlainText(text);
    else
        textWhenShown_ = text;
}

// The text is laid out once, in the font the memo shows it in.
void TMemo::showEvent(QShowEvent* event)
{
    TakeFontChange();
    if (const std::optional<QString> text = std::exchange(textWhenShown_, std::nullopt))
        setPlainText(*text);
    FontChangeWhenShown::showEvent(event);
}

// Laid out as the memo lays out its text: each line a paragraph wrapped at the width left
// inside the frame, the document's margins and a vertical scroll bar that is always there.
int TMemo::HeightToShow(const QStringList& lines) const
{
    const int margin = int(std::ceil(document()->documentMargin()));
    int textWidth = width() - 2 * frameWidth() - 2 * margin;
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        textWidth -= verticalScrollBar()->sizeHint().width();
    QTextOption wrapping;
    wrapping.setWrapMode(wordWrapMode());
    qreal height = 0;
    for (const QString& line : lines) {
        QTextLayout layout(line, font());
        layout.setTextOption(wrapping);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(textWidth);
            row.setLeadingIncluded(true);
            height += row.height();
        }
        layout.endLayout();
    }
    // The box counts its last line as seen only when the margins above and below the text and
    // one margin and a pixel more lie between it and the box's bottom edge.
    return int(std::ceil(height)) + 3 * margin + 1 + 2 * frameWidth();
}
