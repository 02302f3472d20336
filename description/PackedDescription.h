#pragma once

#include "description/DescriptionEntry.h"

#include <QByteArray>

// A board description as the program carries it: its file, read and checked when the program
// is built (descriptionpack), packed entry by entry. Taking the entries from it at start
// costs a fraction of reading the JSON again, most of which is Qt's JSON parser.
QByteArray PackDescription(const std::vector<DescriptionEntry>& entries);

// The entries packed; a fault (DescriptionFault.h) where the data is not a packed description.
std::vector<DescriptionEntry> UnpackDescription(const QByteArray& packed);

// The packed description at path: a resource path, ":/qx7700/description.packed", for the card built
// into the program.
std::vector<DescriptionEntry> ReadPackedDescription(const QString& path);
