// T1's start on the real play field: the tower built from the shipped
// tables, the tutorial linked to the real platform manager (no fakes), and
// the box the tutorial drops looked at on its platform.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "content/resources/ResourceStation.h"
#include "engine/core/Transform.h"
#include "engine/template/Template.h"
#include "game/field/box/Box.h"
#include "game/field/platform/Platform.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "tests/game/field/platform/PlatformTestSupport.h"

namespace tutorial_test {
namespace {

class TutorialOnFieldTest : public platform_test::PlatformFieldTest {
 protected:
  void SetUp() override {
    ResourceStation::AddTemplate(ResourceStation::Key(eBundle::other, "FingerClick"),
                                 std::make_shared<const engine::TemplateData>(
                                     engine::Template::Parse(kFingerTemplate, "FingerClick")));
  }
  static TutorialSystem& Tutorial() { return *TutorialSystem::Instance(); }
  void Frames(int count) { test::RunFrames(engine, count); }
};

TEST_F(TutorialOnFieldTest, ANewRecordGetsItsFirstTutorialBoxOnThePlatformAt4_4) {
  WriteContent();
  BuildTower();
  Platform* platform = Manager()->GetPlatform(4, 4);
  ASSERT_NE(platform, nullptr);
  ASSERT_EQ(Tutorial().CurrStep(), eTutorialStep::None);

  Tutorial().PerformCurrStep();
  Frames(20);
  EXPECT_EQ(platform->Box(), nullptr);
  Frames(5);
  ASSERT_NE(platform->Box(), nullptr);
  EXPECT_EQ(platform->Box()->BoxType, eBoxType::CommonTutorial);
  EXPECT_EQ(platform->Box()->gameObject()->layer(), 12) << "on the tutorial touch layer";
  EXPECT_EQ(Tutorial().CurrStep(), eTutorialStep::s2_OpenBox1st);
  // The step's save carries the box along, so a restart finds it again.
  const PlayerData saved = SLMaster::GetSLMaster()->Load();
  EXPECT_EQ(saved.TiroStep, eTutorialStep::s2_OpenBox1st);
  const auto stage = saved.StageDatas.find(1);
  ASSERT_NE(stage, saved.StageDatas.end());
  const auto state = stage->second.PlatformSaveState.find("4_4");
  ASSERT_NE(state, stage->second.PlatformSaveState.end());
  EXPECT_EQ(state->second.BoxType, eBoxType::CommonTutorial);

  // The finger points at the box from its right, where the box's finger position is.
  Frames(25);
  ASSERT_TRUE(Tutorial().FingerVisible());
  const engine::Vector3 finger = Tutorial().Finger()->transform()->position();
  const engine::Vector3 place = platform->transform()->position();
  EXPECT_NEAR(finger.x, place.x + 2.7f, 1e-3f);
  EXPECT_NEAR(finger.y, place.y + 2.2f, 1.0f);  // the box may still be landing when the finger is aimed
  EXPECT_EQ(finger.z, 0);
}

TEST_F(TutorialOnFieldTest, ATowerWithoutThePlatformAt4_4OnlyLogsTheMissingLocation) {
  WriteField({{2, 0, "PF_Air"}, {4, 2, "PF_Circle"}, {6, 4, "PF_Circle"}});
  BuildTower();
  ASSERT_EQ(Manager()->GetPlatform(4, 4), nullptr);
  ClearLines();

  Tutorial().PerformCurrStep();
  Frames(25 * 2);
  EXPECT_EQ(CountLines(test::LogLevel::Debug, "Not ContainsKey((4, 4))"), 1);
  EXPECT_FALSE(Tutorial().FingerVisible());
  for (Platform* other : Manager()->AllPlatforms()) EXPECT_FALSE(other->HasBox());
}

}  // namespace
}  // namespace tutorial_test
