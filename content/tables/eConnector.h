#pragma once
// The piece drawn between two platforms: nothing, one of the pillars, or a
// stair to either side. The connector tables store these values as decimal
// text, so the numbers (including the gap before 21 and 22) must never change.

#include <optional>
#include <string_view>

enum class eConnector {
  None = 0,
  Pillar_1 = 1,
  Pillar_2 = 2,
  Pillar_3 = 3,
  Pillar_4 = 4,
  Pillar_5 = 5,
  Pillar_6 = 6,
  Pillar_7 = 7,
  Pillar_8 = 8,
  Pillar_9 = 9,
  Pillar_10 = 10,
  Pillar_11 = 11,
  Pillar_12 = 12,
  Pillar_13 = 13,
  Pillar_14 = 14,
  Pillar_15 = 15,
  Pillar_16 = 16,
  Pillar_17 = 17,
  StairL = 21,
  StairR = 22,
};

// The member's name ("None", "Pillar_1", ..., "StairR"); "" for a value outside the enumeration.
std::string_view ToName(eConnector connector);

// The member whose number is written in text ("3", "21"); nothing for any other text.
std::optional<eConnector> ParseConnectorNumber(std::string_view text);
