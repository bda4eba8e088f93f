/*
 * Checks how tutorial steps and tip sets are turned into text. Both tests run a table of values
 * through TutorialNames and print the numeric value when a row fails, since the name itself may be
 * what is wrong. Values without a name must read as their number.
 */
#include "game/progress/tutorial/TutorialNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The values 10 and -1 belong to no step and must come out as plain numbers.
TEST(TutorialNamesTest, StepsReadAsTheirMemberNamesAndStrayValuesAsNumbers) {
  struct Case {
    eTutorialStep step;
    std::string name;
  };
  const std::vector<Case> cases = {
      {eTutorialStep::None, "None"},
      {eTutorialStep::s1_CloneBox, "s1_CloneBox"},
      {eTutorialStep::s5_FingerMove, "s5_FingerMove"},
      {eTutorialStep::Finished_T1, "Finished_T1"},
      {eTutorialStep::e_1_7thPlatform, "e_1_7thPlatform"},
      {eTutorialStep::e_2_ClickSquare, "e_2_ClickSquare"},
      {eTutorialStep::Finished_T2, "Finished_T2"},
      {static_cast<eTutorialStep>(10), "10"},
      {static_cast<eTutorialStep>(-1), "-1"},
  };
  for (const Case& c : cases) EXPECT_EQ(TutorialNames::StepName(c.step), c.name) << static_cast<int>(c.step);
}

// The order follows the bits, not the way the set was written: CatLv2 | Finished_T1 reads
// "Finished_T1, CatLv2". The empty set has the name "None" but an empty list.
TEST(TutorialNamesTest, TipSetsListTheirMembersLowestBitFirst) {
  struct Case {
    eFeatureTip tips;
    std::string name;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {eFeatureTip::None, "None", {}},
      {eFeatureTip::CatLv8, "CatLv8", {"CatLv8"}},
      {eFeatureTip::CatLv2 | eFeatureTip::Finished_T1, "Finished_T1, CatLv2", {"Finished_T1", "CatLv2"}},
      {eFeatureTip::CatLv8 | eFeatureTip::Editor | eFeatureTip::ClickBoxCloner,
       "ClickBoxCloner, Editor, CatLv8",
       {"ClickBoxCloner", "Editor", "CatLv8"}},
      // A bit no tip owns: the set reads as its number, while the list still names the known ones.
      {static_cast<eFeatureTip>(131072 | 1), "131073", {"Finished_T1"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TutorialNames::TipName(c.tips), c.name) << static_cast<int>(c.tips);
    EXPECT_EQ(TutorialNames::TipNames(c.tips), c.names) << static_cast<int>(c.tips);
  }
}

}  // namespace
