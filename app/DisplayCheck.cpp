#include "DisplayCheck.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>

namespace {

// Qt picks X11 (or Wayland) unless told otherwise; other platforms such as offscreen, vnc or
// eglfs bring their own screen. A list ("wayland;xcb") needs a display only if every entry does.
bool PlatformNeedsDisplay()
{
    const QStringList platforms = qEnvironmentVariable("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts);
    return std::all_of(platforms.begin(), platforms.end(), [](const QString& platform) {
        const QString name = platform.section(u':', 0, 0);
        return name == u"xcb" || name.startsWith(u"wayland");
    });
}

} // namespace

bool DisplayAvailable()
{
    return !PlatformNeedsDisplay() || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int ExplainMissingDisplay()
{
    std::fputs("qx7700-setup needs a display for its window: start it as xvfb-run -a qx7700-setup, or get the "
               "answers without a window on the command line (qx7700-setup --help).\n",
               stderr);
    return 1;
}
