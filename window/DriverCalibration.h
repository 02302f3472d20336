#pragma once

#include "platform/Events.h"

class CardWindow;

#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The entries of a card's description that its calibration runs through, by name, so that a
// card's window passes what its card's data names.
struct CalibrationNames {
    // The setup supporter whose timer runs the passes.
    QString supporter;
    // Each calibration display: the list that shows a result per channel, the button that
    // starts and stops the run, and a control a pass hides (an entry left empty: none).
    struct Display {
        QString resultList;
        QString runButton;
        QString hiddenControl;
    };
    std::vector<Display> displays;
};

// The names the description binds the handlers by.
namespace CalibrationHandler {
// A run button's OnClick and the supporter's OnStartButtonClick: registers the displays the
// first time, binds the driver library, turns every run button into a "Stop" button and
// starts the run.
inline const QString StartClick = QStringLiteral("CalibStartClick");
// The supporter's OnGetCalibString: one channel's reading through the driver library.
inline const QString ReadChannel = QStringLiteral("ReadCalibChannel");
// The supporter's OnGetCardString: the driver library's line about one installed card.
inline const QString CardLine = QStringLiteral("DriverCardLine");
} // namespace CalibrationHandler

// Where the card is, as the window's settings say now; nothing while they say no address.
using CardBaseAddress = std::function<std::optional<quint32>()>;

// The address the card's jumpers take for the text in the window's base-address box, read
// at every call: the typed address with the bits the card cannot set cleared.
CardBaseAddress JumperedBaseAddress(const CardWindow& window);

// The handlers for a description's calibration and installed-cards list, to be merged into
// the window's own before the description is read into it. They look their entries up in the
// window when they run, so they are made before the entries exist.
QHash<QString, TEventHandler> DriverCalibrationHandlers(TComponent& window, CalibrationNames names, CardBaseAddress baseAddress);
