#pragma once

#include "JumperLogic.h"

#include <optional>

class TEdit;

// The base-address box warns, as its tool tip and accessible description, when the card's ports
// would overlap ports machines commonly use or this machine has claimed, and names free addresses
// nearby. An invalid text leaves the warning of the last valid address, just as the jumpers keep
// showing that address.
void ShowPortOverlap(TEdit& baseEdit, const std::optional<DecodedBaseAddress>& decoded);
