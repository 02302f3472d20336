#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The known option a mistyped one most likely meant: the nearest by edits (insertions, deletions,
// substitutions), when it is at most two edits away or begins with what was typed, letter case
// aside (a slip of Caps Lock is no edit). None when nothing is that close, or when two options
// are equally near.
std::optional<QString> SuggestedOption(const QString& typed, const QStringList& known);
