#pragma once

#include <QString>
#include <QStringList>

// The names a card's description binds the calibration's and the installed-cards list's
// handlers by (DriverCalibration.h), apart, so that the build's reader of a card's data knows
// them without the window.
namespace CalibrationHandler {
// A run button's OnClick and the supporter's OnStartButtonClick: registers the displays the
// first time, binds the driver library, turns every run button into a "Stop" button and
// starts the run.
inline const QString StartClick = QStringLiteral("CalibStartClick");
// The supporter's OnGetCalibString: one channel's reading through the driver library.
inline const QString ReadChannel = QStringLiteral("ReadCalibChannel");
// The supporter's OnGetCardString: the driver library's line about one installed card.
inline const QString CardLine = QStringLiteral("DriverCardLine");

inline QStringList All()
{
    return {StartClick, ReadChannel, CardLine};
}
} // namespace CalibrationHandler
