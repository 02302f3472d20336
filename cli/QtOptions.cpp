#include "cli/QtOptions.h"

#include <QLatin1StringView>

#include <algorithm>
#include <array>

namespace {

using namespace Qt::Literals::StringLiterals;

// -geometry, -title and -icon are the X11 spellings of -qwindowgeometry, -qwindowtitle and
// -qwindowicon; -display, -name, -visual, -nograb and -dograb are the X11 platform's own.
constexpr std::array kTakingValue{
    "platform"_L1, "platformpluginpath"_L1, "platformtheme"_L1, "plugin"_L1, "qwindowgeometry"_L1,
    "qwindowtitle"_L1, "qwindowicon"_L1, "geometry"_L1, "title"_L1, "icon"_L1, "session"_L1,
    "display"_L1, "name"_L1, "visual"_L1,
};
constexpr std::array kTakingValueOrEquals{"style"_L1, "stylesheet"_L1, "qmljsdebugger"_L1};
constexpr std::array kTakingNothing{
    "reverse"_L1, "testability"_L1, "widgetcount"_L1, "qdevel"_L1, "qdebug"_L1, "nograb"_L1, "dograb"_L1,
};

template <std::size_t Count>
bool Lists(const std::array<QLatin1StringView, Count>& names, QStringView name)
{
    return std::any_of(names.begin(), names.end(), [&](QLatin1StringView known) { return known == name; });
}

// "-name" or "--name", without the dashes; any other argument gives an empty view.
QStringView OptionText(const QString& argument)
{
    if (argument.startsWith(u"--"))
        return QStringView(argument).mid(2);
    if (argument.startsWith(u'-'))
        return QStringView(argument).mid(1);
    return {};
}

} // namespace

SplitArguments SplitQtOptions(const QStringList& arguments)
{
    SplitArguments split;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QStringView text = OptionText(arguments[i]);
        const QStringView name = text.left(text.indexOf(u'='));
        if (name.size() < text.size() && Lists(kTakingValueOrEquals, name)) {
            split.qt.append({name.toString(), text.mid(name.size() + 1).toString()});
        } else if (Lists(kTakingNothing, text)) {
            split.qt.append({text.toString(), std::nullopt});
        } else if (Lists(kTakingValue, text) || Lists(kTakingValueOrEquals, text)) {
            // As in Qt, the next argument is the value whatever it looks like.
            QtOption option{text.toString(), std::nullopt};
            if (i + 1 < arguments.size())
                option.value = arguments[++i];
            split.qt.append(option);
        } else {
            split.own.append(arguments[i]);
        }
    }
    return split;
}

std::optional<QString> QtOptionValue(const QList<QtOption>& options, const QString& name)
{
    std::optional<QString> value;
    for (const QtOption& option : options) {
        if (option.name == name && option.value)
            value = option.value;
    }
    return value;
}
