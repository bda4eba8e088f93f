/*
 * Turns tutorial steps and sets of feature tips into readable text from two constant tables. Steps
 * are looked up by their number, tips by testing each table entry's bits against the set. TipName
 * builds on TipNames, but first rules out values that the table cannot fully describe.
 */
#include "game/progress/tutorial/TutorialNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// The position is the step's numeric value, so a step added to the enum needs its name at the same
// place here.
constexpr std::array<std::string_view, 10> kStepNames = {
    "None",          "s1_CloneBox", "s2_OpenBox1st",   "s3_CloneBox",     "s4_OpenBox2nd",
    "s5_FingerMove", "Finished_T1", "e_1_7thPlatform", "e_2_ClickSquare", "Finished_T2",
};

// Single-bit tips in bit order.
constexpr std::array<std::pair<eFeatureTip, std::string_view>, 17> kTipNames = {{
    {eFeatureTip::Finished_T1, "Finished_T1"},
    {eFeatureTip::ClickBoxCloner, "ClickBoxCloner"},
    {eFeatureTip::CatLv2, "CatLv2"},
    {eFeatureTip::CatLv3, "CatLv3"},
    {eFeatureTip::CatLv4, "CatLv4"},
    {eFeatureTip::CatLv5, "CatLv5"},
    {eFeatureTip::CatLv6, "CatLv6"},
    {eFeatureTip::CatLv7, "CatLv7"},
    {eFeatureTip::Editor, "Editor"},
    {eFeatureTip::Gacha, "Gacha"},
    {eFeatureTip::Achievement, "Achievement"},
    {eFeatureTip::DailyReward, "DailyReward"},
    {eFeatureTip::DailyWheel, "DailyWheel"},
    {eFeatureTip::OpenShop, "OpenShop"},
    {eFeatureTip::ShopGift, "ShopGift"},
    {eFeatureTip::RatePop, "RatePop"},
    {eFeatureTip::CatLv8, "CatLv8"},
}};

// The union of the bits in the table, so a tip added there counts as named without a change here.
constexpr int AllNamedBits() {
  int bits = 0;
  for (const auto& [tip, name] : kTipNames) bits |= static_cast<int>(tip);
  return bits;
}

}  // namespace

std::string TutorialNames::StepName(eTutorialStep step) {
  const int value = static_cast<int>(step);
  if (value < 0 || value >= static_cast<int>(kStepNames.size())) return std::to_string(value);
  return std::string(kStepNames[static_cast<std::size_t>(value)]);
}

std::string TutorialNames::TipName(eFeatureTip tips) {
  const int value = static_cast<int>(tips);
  if (value == 0) return "None";
  // One unnamed bit turns the whole set into its number, even if other bits have names; a partial
  // list would hide the stray bit.
  if ((value & ~AllNamedBits()) != 0) return std::to_string(value);
  std::string text;
  for (const std::string& name : TipNames(tips)) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

std::vector<std::string> TutorialNames::TipNames(eFeatureTip tips) {
  std::vector<std::string> names;
  // The table's order decides the order of the names, so entries must stay sorted by bit.
  for (const auto& [tip, name] : kTipNames)
    if ((tips & tip) == tip) names.emplace_back(name);
  return names;
}
