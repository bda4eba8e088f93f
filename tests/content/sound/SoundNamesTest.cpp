/*
 * Checks the two sound enumerations against hand-written tables of number and clip name. Effects
 * are walked by position through kAllSoundNames, which pins that array's order as well as its
 * contents, while tracks are listed enumerator by enumerator. Both tests finish with a number one
 * past the last listed member, for which ToName must give empty text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/sound/BGMName.h"
#include "content/sound/SoundName.h"

namespace soundtest {
namespace {

// Names are clip names in the bundles and values are fixed, so both are checked member by member.
TEST(SoundNames, EveryEffectHasItsValueAndClipName) {
  const std::vector<std::pair<int, std::string>> expected = {
      {0, "None"},       {1, "AddMoney"},   {2, "AdsFinish"},   {3, "BallonCatMoney"}, {4, "BoxDrop"},
      {5, "ButtonNo"},   {6, "ButtonYes"},  {7, "CatDrag1"},    {8, "CatDrag2"},       {9, "CatDrag3"},
      {10, "CatDrag4"},  {11, "CatDrag5"},  {12, "CatDrag6"},   {13, "DailySeal"},     {14, "EpicWin"},
      {15, "Fuse"},      {16, "GachaOpen"}, {17, "GachaSpray"}, {18, "GemFly"},        {19, "LevelUp"},
      {20, "NewCat"},    {21, "Offline"},   {22, "OpenBox"},    {23, "Rate"},          {24, "ShopMoneyBuy"},
      {25, "SlotStart"}, {26, "TapBox"},    {27, "Touch"},      {28, "WheelReward"},   {29, "WheelStart"},
  };
  // Stops the test on a length mismatch, because the loop uses one index for both lists and would
  // run past the end of a shorter kAllSoundNames.
  ASSERT_EQ(kAllSoundNames.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(static_cast<int>(kAllSoundNames[i]), expected[i].first);
    EXPECT_EQ(ToName(kAllSoundNames[i]), expected[i].second);
  }
  EXPECT_EQ(ToName(static_cast<SoundName>(30)), "");
}

TEST(SoundNames, EveryTrackHasItsValueAndClipName) {
  // The enumerator stands beside its number, so two tracks that swapped values fail here even
  // though both names still exist.
  const std::vector<std::pair<BGMName, std::pair<int, std::string>>> expected = {
      {BGMName::None, {0, "None"}},
      {BGMName::Stage1, {1, "Stage1"}},
      {BGMName::Stage1SpeedUp, {2, "Stage1SpeedUp"}},
      {BGMName::Stage2, {3, "Stage2"}},
  };
  for (const auto& [bgm, valueAndName] : expected) {
    EXPECT_EQ(static_cast<int>(bgm), valueAndName.first);
    EXPECT_EQ(ToName(bgm), valueAndName.second);
  }
  EXPECT_EQ(ToName(static_cast<BGMName>(4)), "");
}

}  // namespace
}  // namespace soundtest
