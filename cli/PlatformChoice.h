#pragma once

#include "cli/DisplayProbe.h"
#include "cli/DisplayProbe.h"
#include "cli/QtOptions.h"
#include "cli/QtOptions.h"
#include "jumpers/CardFacts.h"

#include <QProcessEnvironment>
#include <QString>

// How the window reaches the screen, decided before Qt starts.
struct PlatformChoice {
    QString platform;        // the platform Qt is to load; empty keeps the one the person chose
    QString notice;          // one line to say on standard error before anything else, or empty
    bool hasDisplay = true;  // false: the window has nowhere to open
};

// The popups are placed in screen coordinates, which a Wayland compositor does not let a client
// choose; an X server, XWayland included, does. So without a platform of the person's own
// (QT_QPA_PLATFORM, -platform) the window runs on X wherever there is one, and natively on
// Wayland, saying what that costs, only where there is not. A display is there when the probe
// finds it answering, not merely named: a display named and absent is said in one line, as
// having none is, where Qt would abort. The notices name the card's program.
PlatformChoice ChoosePlatform(const CardFacts& card, const QProcessEnvironment& session, const QList<QtOption>& qtOptions,
                              const DisplayProbe& probe);
