#pragma once

#include "description/DescriptionEntry.h"
#include "jumpers/CardFacts.h"

#include <QByteArray>

#include <optional>
#include <vector>

// A card's facts as its folder writes them once, in card.json:
//   {"name": "QX-7700", "program": "qx7700-setup",
//    "addressRow": {"prefix": "A", "first": 3, "count": 7, "panel": "BasePanel", "jumpers": "BaseJumper",
//                   "box": "BaseEdit", "actual": "BaseLabelFeedback", "overlap": "BaseLabelOverlap",
//                   "ports": "BaseLabelPorts"},
//    "oneOfRows": [{"option": "channel", "title": "A/D channel", "prefix": "CH", "first": 0, "count": 8,
//                   "panel": "ChanPanel", "jumpers": "CHJumper", "list": "CHCombo",
//                   "reservedLabel": "ChanLabelReserved",
//                   "reserved": [{"number": 7, "use": "the card's temperature sensor"}]}]}
// with the description's entries that show each row: the panel holding its jumpers and their
// labels, the jumpers' names (the prefix, then each jumper's number: BaseJumper3), and the
// controls the row keeps in step with them (AddressRow.h, OneOfRow.h). A one-of row's option
// is a lower-case word, no other row's; the program's name is a plain file name. A card that
// calibrates also names its calibration's entries:
//    "calibration": {"supporter": "SetSup",
//                    "displays": [{"list": "CalibList", "button": "CalibButton", "hidden": "CalibNote"}]}
// and its description binds the calibration's handlers by their own names
// (window/CalibrationHandlerNames.h).
struct CardFile {
    struct Shown {
        QString panel;
        QString jumpers;
    };
    // Row n of the facts' oneOfRows is shown by entry n.
    struct ShownOneOf {
        Shown jumpers;
        QString list, reservedLabel;
    };
    // A card that calibrates: its supporter, and each display of the run's results.
    struct CalibrationDisplay {
        QString list, button, hidden;
    };
    struct Calibration {
        QString supporter;
        std::vector<CalibrationDisplay> displays;
    };
    CardFacts facts;
    Shown address;
    QString box, actual, overlap, ports;
    std::vector<ShownOneOf> oneOfRows;
    std::optional<Calibration> calibration;
};

// Throws std::invalid_argument naming the member at fault ("oneOfRows 1, count: ...").
CardFile ParseCardFile(const QByteArray& json);

// Throws the description's own fault (DescriptionFault.h) where the description shows the card
// otherwise than its facts say: another name, a row's jumpers or labels, the list's length.
void CheckDescriptionShows(const CardFile& card, const std::vector<DescriptionEntry>& entries);

// The C++ that defines TheCard() as these facts.
QByteArray TheCardSource(const CardFacts& facts);

// The description's entry of that name; throws the description's fault naming it when there is none.
const DescriptionEntry& NamedEntry(const std::vector<DescriptionEntry>& entries, const QString& name);

// The name of the row's jumper at index in the description: "BaseJumper3".
QString JumperEntry(const CardFile::Shown& shown, const JumperRow& row, int index);
