#include "setupctrls/Identifiers.h"

#include "platform/TComponent.h"

namespace {

bool IsIdentStart(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool IsIdentChar(QChar c)
{
    return IsIdentStart(c) || (c >= u'0' && c <= u'9');
}

} // namespace

QString StripAmpersands(QStringView text)
{
    QString stripped = text.toString();
    stripped.remove(u'&');
    return stripped;
}

bool IsValidIdent(QStringView text)
{
    return !text.isEmpty() && IsIdentStart(text.front()) && std::all_of(text.begin(), text.end(), IsIdentChar);
}

// Everything before the first letter or underscore goes, and after it everything but
// letters, digits and underscores.
QString MakeIdentifier(QStringView text)
{
    if (text.isEmpty() || IsValidIdent(text))
        return text.toString();
    qsizetype first = 0;
    while (first < text.size() && !IsIdentStart(text[first]))
        ++first;
    QString identifier;
    for (qsizetype i = first; i < text.size(); ++i)
        if (i == first || IsIdentChar(text[i]))
            identifier += text[i];
    return identifier;
}

QString UniqueComponentName(const TComponent& owner, const QString& stem)
{
    for (int n = 1;; ++n) {
        const QString name = stem + QString::number(n);
        if (!owner.FindComponent(name))
            return name;
    }
}
