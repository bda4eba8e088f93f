#pragma once
// The languages the game can show its texts in. The member names are what
// the "NowLanguage" preference stores, so they must never be renamed.

#include <optional>
#include <string_view>

enum class eLanguage { EN = 0, ZH_TW = 1, ZH_CH = 2, JA = 3 };

// The member's name ("EN", "ZH_TW", "ZH_CH", "JA"); "" for a value outside the enumeration.
std::string_view ToName(eLanguage language);

// The member with exactly this name (case-sensitive); nothing for any other text.
std::optional<eLanguage> ParseLanguage(std::string_view name);
