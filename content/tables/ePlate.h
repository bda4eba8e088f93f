#pragma once
// The plate kinds a platform can carry. The connector tables name plates by
// these member names, and the platform table stores their numbers, so names
// and values must never change.

#include <optional>
#include <string_view>

enum class ePlate {
  Air = 0,
  Circle = 1,
  Square = 2,
  Fan = 3,
  Hammock = 4,
  Cage_Square = 5,
  Cage_Circle = 6,
  Pipe = 7,
  Nest = 8,
  Swing = 9
};

// The member's name ("Air", "Circle", ...); "" for a value outside the enumeration.
std::string_view ToName(ePlate plate);

// The member with exactly this name (case-sensitive); nothing for any other text.
std::optional<ePlate> ParsePlate(std::string_view name);
