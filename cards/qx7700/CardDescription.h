#pragma once

// Where this card's description, cards/qx7700/description.json, is built into the program,
// packed as the build checked it (PackedDescription.h).
inline constexpr char kCardDescriptionPath[] = ":/qx7700/description.packed";
