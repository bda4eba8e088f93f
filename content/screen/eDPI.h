#pragma once
// The six aspect classes a portrait screen is sorted into. Each member's value
// is the screen's height divided by its width, times 100, rounded, so a class
// can be compared with a measured ratio directly.

#include <string_view>

enum class eDPI {
  DPI_4_3 = 133,
  DPI_16_10 = 160,
  DPI_16_9 = 178,
  DPI_18_9 = 200,
  DPI_195_90 = 217,
  DPI_21_9 = 233,
};

// The member's name ("DPI_4_3", ..., "DPI_21_9"); "" for a value outside the enumeration.
std::string_view ToName(eDPI dpi);
