/*
 * Finds the one known option nearest to a mistyped word. SuggestedOption measures each known
 * option against the typed text with EditDistance, both in lower case, skips the distant ones, and
 * keeps the best so far with a flag for a tie.
 */
#include "cli/OptionSuggestion.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr qsizetype kCloseEnough = 2;

qsizetype EditDistance(const QString& from, const QString& to)
{
    // One row of the table at a time: previous[j] is the distance from the first i-1 characters
    // of from to the first j characters of to.
    std::vector<qsizetype> previous(std::size_t(to.size()) + 1);
    std::iota(previous.begin(), previous.end(), qsizetype(0));
    std::vector<qsizetype> current(previous.size());
    for (qsizetype i = 1; i <= from.size(); ++i) {
        current[0] = i;
        for (qsizetype j = 1; j <= to.size(); ++j) {
            const qsizetype substitution = previous[std::size_t(j - 1)] + (from[i - 1] == to[j - 1] ? 0 : 1);
            current[std::size_t(j)] =
                std::min({previous[std::size_t(j)] + 1, current[std::size_t(j - 1)] + 1, substitution});
        }
        // The swap leaves the newest row in previous, so the result is read there, even when from
        // is empty.
        std::swap(previous, current);
    }
    return previous.back();
}

} // namespace

std::optional<QString> SuggestedOption(const QString& typed, const QStringList& known)
{
    std::optional<QString> best;
    qsizetype bestDistance = 0;
    bool tied = false;
    for (const QString& option : known) {
        const qsizetype distance = EditDistance(typed.toLower(), option.toLower());
        // "plat" is four edits from "platform" and passes only as its beginning; a single letter
        // gets no such pass.
        if (distance > kCloseEnough && !(typed.size() > 1 && option.startsWith(typed, Qt::CaseInsensitive)))
            continue;
        if (!best || distance < bestDistance) {
            best = option;
            bestDistance = distance;
            // Distances 2, 2, 1 leave no tie: the third wins.
            tied = false;
        } else if (distance == bestDistance) {
            tied = true;
        }
    }
    if (tied)
        return std::nullopt;
    return best;
}
