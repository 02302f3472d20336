#pragma once

#include "DescriptionEntry.h"

// This card's description; its first entry is the main window itself.
const std::vector<DescriptionEntry>& BoardDescription();
