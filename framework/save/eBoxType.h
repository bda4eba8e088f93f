#pragma once
// The kind of box lying on a platform (or none). Saved as its number in each
// platform's saved state, so the values must never change.

#include <string_view>

enum class eBoxType { None = 0, Common = 1, Rare = 2, Gift = 3, CommonTutorial = 4, RareTutorial = 5 };

// The member name ("CommonTutorial"), for logs and the automation dump; "" for an unknown value.
std::string_view ToName(eBoxType type);
