// The achievements popup: rows built in display order, rebuilt when a
// reward is taken, and the tip mode that the first reward ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/ui/UIStation.h"
#include "engine/template/Template.h"
#include "engine/ui/Button.h"
#include "game/boot/GamePopups.h"
#include "game/progress/AchievementComponents.h"
#include "game/progress/AchievementElement.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/PopupAchievement.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "tests/game/progress/ProgressTestSupport.h"

namespace {

std::string ElementTemplateText() {
  const auto path = std::filesystem::path(__FILE__).parent_path() /
                    "../../../assets/bundles/element/AchievementElement.json";
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PopupAchievementTest : public progresstest::ProgressTest {
 protected:
  PopupAchievementTest() {
    RegisterGamePopups();
    RegisterAchievementComponents();
    FilePopupTemplate("PopupAchievement");
    UIStation::elements["AchievementElement"] = std::make_shared<const engine::TemplateData>(
        engine::Template::Parse(ElementTemplateText(), "AchievementElement"));
    SetTips(eFeatureTip::Finished_T1 | eFeatureTip::CatLv3 | eFeatureTip::CatLv4);
    AchievementManager::Instance()->Initialize();
  }
  std::vector<std::string> RowIds(PopupAchievement* popup) const {
    std::vector<std::string> ids;
    for (const auto& row : popup->elements) ids.push_back(row->Id());
    return ids;
  }
};

TEST_F(PopupAchievementTest, RowsFollowTheDisplayOrderAndTheFirstRewardEndsTheTipMode) {
  AchievementManager* manager = AchievementManager::Instance();
  manager->AddRecordValue(eAchievementType::MergeTimes);  // merge_1 (target 1) waits for its reward
  PopupAchievement* popup = UIStation::Canvas<PopupAchievement>();
  ASSERT_NE(popup, nullptr);
  EXPECT_STREQ(popup->Mode().Name(), "AchiveTipMode");
  popup->Show();
  RunFrames(40);  // one row per frame, then the pop-in
  ASSERT_TRUE(popup->RowsBuilt());
  EXPECT_EQ(RowIds(popup), (std::vector<std::string>{"merge_1", "click_1", "cats_1"}));
  EXPECT_TRUE(popup->Row(0)->ButtonGet->interactable());
  EXPECT_FALSE(popup->Row(1)->ButtonGet->interactable());

  // The reward popup is not in this test: the row's reward action is run as the popup would.
  popup->Row(0)->OnGet();
  EXPECT_TRUE(TutorialSystem::Instance()->HadTip(eFeatureTip::Achievement));
  EXPECT_STREQ(popup->Mode().Name(), "AchiveNormalMode");
  popup->Row(0)->Reward(1);
  EXPECT_EQ(manager->AchievementState("merge_1"), eAchievementState::Completed);
  EXPECT_EQ(RowIds(popup), (std::vector<std::string>{"click_1", "cats_1", "merge_1"}));
}

}  // namespace
