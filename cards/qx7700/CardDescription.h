#pragma once

// Where this card's description, cards/qx7700/description.json, is built into the program.
inline constexpr char kCardDescriptionPath[] = ":/description.json";
