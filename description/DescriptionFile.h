#pragma once

#include "description/DescriptionEntry.h"

#include <QByteArray>

// A board description's file, in JSON: a list of entries in the order they are created,
// each an object with
//   "name", "class" and, for a control, "parent": texts;
//   "properties": a list of one-member objects, {"Caption": "A5"}, set in that order;
//   "events": an object of event names and the names of the handlers that receive them;
//   "references": an object of property names and the names of the entries they refer to.
// Only the name and the class must be there. A file that breaks these rules is a fault
// (DescriptionFault.h) that names the line, where the JSON reader gives it, or the entry.
std::vector<DescriptionEntry> ParseDescription(const QByteArray& json);
