#include "PlatformChoice.h"

#include <QStringList>

#include <algorithm>

namespace {

const QString kNoDisplay =
    QStringLiteral("qx7700-setup: the window needs a display; start it as xvfb-run -a qx7700-setup, or get the "
                   "answers without a window on the command line (qx7700-setup --help)");
const QString kWaylandOnly =
    QStringLiteral("qx7700-setup: this Wayland session has no X server (XWayland), so the compositor places the "
                   "popups: they may not open beside the areas they explain, nor where they were left.");

struct Displays {
    bool x11 = false;
    bool wayland = false;
};

// As in Qt, the -platform option wins over QT_QPA_PLATFORM, and an empty variable is no choice.
QString PersonsPlatform(const QProcessEnvironment& session, const QList<QtOption>& qtOptions)
{
    return QtOptionValue(qtOptions, QStringLiteral("platform")).value_or(session.value(QStringLiteral("QT_QPA_PLATFORM")));
}

// A list ("wayland;xcb") runs if any entry does. Platforms other than X11 and Wayland, such as
// offscreen, vnc or eglfs, bring their own screen.
bool CanRun(const QString& platforms, Displays displays)
{
    const QStringList entries = platforms.split(u';', Qt::SkipEmptyParts);
    return std::any_of(entries.begin(), entries.end(), [&](const QString& entry) {
        const QString name = entry.section(u':', 0, 0);
        if (name == u"xcb")
            return displays.x11;
        if (name.startsWith(u"wayland"))
            return displays.wayland;
        return true;
    });
}

} // namespace

PlatformChoice ChoosePlatform(const QProcessEnvironment& session, const QList<QtOption>& qtOptions)
{
    const Displays displays{
        !session.value(QStringLiteral("DISPLAY")).isEmpty() || QtOptionValue(qtOptions, QStringLiteral("display")),
        !session.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()};
    if (const QString chosen = PersonsPlatform(session, qtOptions); !chosen.isEmpty()) {
        if (CanRun(chosen, displays))
            return {};
        return {QString(), kNoDisplay, false};
    }
    if (displays.x11)
        return {QStringLiteral("xcb"), QString()};
    if (displays.wayland)
        return {QStringLiteral("wayland"), kWaylandOnly};
    return {QString(), kNoDisplay, false};
}
