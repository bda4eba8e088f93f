#pragma once
// Every asset bundle of the game. A member's name is the file name of its
// bundle in the package's "APKAssets" folder and the first half of every
// asset key ("catsprite_Cat1_1"), so names and values must never change.

#include <optional>
#include <string_view>

enum class eBundle {
  None = 0,
  bgm_stage1 = 1,
  bgm_stage2 = 2,
  level = 3,
  sound = 4,
  table = 5,
  ui = 6,
  platform = 7,
  connector = 8,
  box = 9,
  cat = 10,
  cat1 = 11,
  cat1_ui = 12,
  catsprite = 13,
  catdecoration = 14,
  itemsprite = 15,
  particle = 16,
  plate = 17,
  material = 18,
  shader = 19,
  background = 20,
  platformeditor = 21,
  element = 22,
  achievement = 23,
  photo = 24,
  font = 25,
  other = 26,
};

// How many members there are (values 0 .. kBundleCount - 1).
inline constexpr int kBundleCount = 27;

// The member's name ("catsprite", ...); "" for a value outside the enumeration.
std::string_view ToName(eBundle bundle);
// The member with that exact name; nothing for an unknown name.
std::optional<eBundle> BundleFromName(std::string_view name);
