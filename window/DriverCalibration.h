#pragma once

#include "platform/Events.h"
#include "window/CalibrationHandlerNames.h"

#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class CardWindow;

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

// Where the card is, as the window's settings say now; nothing while they say no address.
using CardBaseAddress = std::function<std::optional<quint32>()>;

// The address the card's jumpers take for the text in the window's base-address box, read
// at every call: the typed address with the bits the card cannot set cleared.
CardBaseAddress JumperedBaseAddress(const CardWindow& window);

// The handlers for a description's calibration and installed-cards list, to be merged into
// the window's own before the description is read into it. They look their entries up in the
// window when they run, so they are made before the entries exist.
QHash<QString, TEventHandler> DriverCalibrationHandlers(TComponent& window, CalibrationNames names, CardBaseAddress baseAddress);
