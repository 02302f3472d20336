#pragma once

#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <functional>

// A stretch of a paragraph in one format.
struct TextRun {
    QString text;
    QTextCharFormat format;
};

inline QList<TextRun> TextRuns(const QTextDocument& document)
{
    QList<TextRun> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const qsizetype firstOfBlock = runs.size();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (runs.size() > firstOfBlock && runs.back().format == fragment.charFormat())
                runs.back().text += fragment.text();
            else
                runs.append({ fragment.text(), fragment.charFormat() });
        }
    }
    return runs;
}

inline QStringList TextsWhere(const QList<TextRun>& runs, const std::function<bool(const QTextCharFormat&)>& wanted)
{
    QStringList texts;
    for (const TextRun& run : runs)
        if (wanted(run.format))
            texts << run.text;
    return texts;
}

inline QStringList Blocks(const QTextDocument& document)
{
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        blocks << block.text();
    return blocks;
}
