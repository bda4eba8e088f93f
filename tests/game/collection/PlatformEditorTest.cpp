// The platform editor on the real main scene: the second tutorial from its
// start to its end (and its end when the editor closes early), selecting
// platforms and applying an item to all of them, the background choice,
// locked items, the close button and the back key.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/EventTriggerListener.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/save/eFeatureTip.h"
#include "framework/save/eTutorialStep.h"
#include "game/collection/CollectionSeams.h"
#include "game/collection/editor/PlatformEditor.h"
#include "game/field/platform/Platform.h"
#include "game/field/platform/PlatformManager.h"
#include "game/gacha/GachaSystem.h"
#include "game/progress/GamePlayerDataRules.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "support/GameFieldFixture.h"

namespace {

class PlatformEditorTest : public gamefield_test::GameFieldTest {
 protected:
  PlatformEditorTest() {
    WriteContent();
    OpenMain();
    // The game's item rules: plates, colours and backgrounds are one-off items.
    Record()->SetRules(std::make_shared<GamePlayerDataRules>());
    // Level 2's platform stands at (4, 6), the platform the second tutorial points at.
    PlatformManager::Instance()->AddNewPlatforms(2);
    Tutorial()->SetCurrStep(eTutorialStep::Finished_T1);
    Tutorial()->TouchTip(eFeatureTip::Finished_T1);
    CollectionSeams::ShowIAP = [this](std::function<void()>) { ++iapOpened; };
  }
  ~PlatformEditorTest() override {
    CollectionSeams::Reset();
    GachaSystem::ResetForTests();
  }

  TutorialSystem* Tutorial() { return TutorialSystem::Instance(); }
  PlatformManager* Manager() { return PlatformManager::Instance(); }
  PlatformEditor* Open() {
    PlatformEditor* editor = UIStation::Canvas<PlatformEditor>();
    EXPECT_NE(editor, nullptr);
    if (!editor) return nullptr;
    editor->Show();
    test::RunFrames(engine, 40);  // the panel slides in
    return editor;
  }
  void TapPlatform(float x, float y) {
    engine::GameObject* object = Manager()->GetPlatform(x, y)->gameObject();
    engine::EventTriggerListener::Get(object)->onClick(object);
  }
  static void TapItem(BookMark* page, const std::string& item) {
    EditorButton* button = page->ButtonOf(item);
    ASSERT_NE(button, nullptr) << item;
    button->OnTap();
  }
  int PlateInRecord(const char* key) {
    for (const auto& [location, state] : Record()->CopyPlatformSaveStates())
      if (location == key) return state.PlateID;
    return -1;
  }
  std::string ColorInRecord(const char* key) {
    for (const auto& [location, state] : Record()->CopyPlatformSaveStates())
      if (location == key) return state.ColorCode;
    return "";
  }
  int iapOpened = 0;
};

TEST_F(PlatformEditorTest, TheSecondTutorialRunsFromTheSeventhPlatformToTheSquarePlate) {
  PlatformEditor* editor = Open();
  ASSERT_NE(editor, nullptr);
  EXPECT_STREQ(editor->ModeName(), "tutorial");
  EXPECT_EQ(Tutorial()->CurrStep(), eTutorialStep::e_1_7thPlatform);

  TapPlatform(4, 6);
  EXPECT_EQ(Tutorial()->CurrStep(), eTutorialStep::e_2_ClickSquare);
  EXPECT_EQ(editor->pagePlate->Counts(), (std::map<std::string, int>{{"Circle", 1}}));

  TapItem(editor->pagePlate.Get(), "12020");
  EXPECT_EQ(Tutorial()->CurrStep(), eTutorialStep::Finished_T2);
  EXPECT_TRUE(Tutorial()->HadTip(eFeatureTip::Editor));
  EXPECT_EQ(Record()->Record().TiroStep, eTutorialStep::Finished_T2);
  EXPECT_EQ(Manager()->GetPlatform(4, 6)->PlateID(), 2);
  EXPECT_EQ(PlateInRecord("4_6"), 2);
  EXPECT_STREQ(editor->ModeName(), "normal");
  EXPECT_EQ(editor->pagePlate->Counts(), (std::map<std::string, int>{{"Square", 1}}));
}

TEST_F(PlatformEditorTest, ClosingDuringTheTutorialEndsItWithTheEditorTip) {
  PlatformEditor* editor = Open();
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(Tutorial()->CurrStep(), eTutorialStep::e_1_7thPlatform);
  editor->SlideOut();
  test::RunFrames(engine, 40);  // the panel slides out
  EXPECT_TRUE(Tutorial()->HadTip(eFeatureTip::Editor));
  EXPECT_FALSE(editor->IsOpen());
  EXPECT_STREQ(editor->ModeName(), "normal");
  // Step 7 was never saved: the record still holds the end of the first tutorial.
  EXPECT_EQ(Record()->Record().TiroStep, eTutorialStep::Finished_T1);
}

TEST_F(PlatformEditorTest, AColourGoesToEverySelectedPlatformAndTheCountsFollow) {
  Tutorial()->TouchTip(eFeatureTip::Editor);
  GachaSystem::AddNewItemTip("Color", "13020");  // just drawn: the colour tab carries the "new" marker
  PlatformEditor* editor = Open();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->pageColor->tip->gameObject()->activeSelf());
  EXPECT_FALSE(editor->pageBackground->tip->gameObject()->activeSelf());
  editor->Switch(editor->pageColor.Get());
  for (const auto& [x, y] : std::vector<std::pair<float, float>>{{2, 2}, {4, 2}, {6, 4}}) TapPlatform(x, y);
  EXPECT_EQ(Manager()->Selecteds().size(), 3u);
  EXPECT_EQ(editor->pageColor->Counts(), (std::map<std::string, int>{{"default", 3}}));
  // Unselecting one and selecting it again counts it once.
  TapPlatform(4, 2);
  TapPlatform(4, 2);
  EXPECT_EQ(editor->pageColor->Counts(), (std::map<std::string, int>{{"default", 3}}));

  TapItem(editor->pageColor.Get(), "13020");  // peach, a colour every new game owns
  EXPECT_EQ(editor->pageColor->Counts(), (std::map<std::string, int>{{"peach", 3}}));
  for (const char* key : {"2_2", "4_2", "6_4"}) EXPECT_EQ(ColorInRecord(key), "FFC8A8FF") << key;
  EXPECT_EQ(ColorInRecord("4_4"), "FFFFFFFF");  // not selected, not changed
  EXPECT_TRUE(editor->pageColor->ButtonOf("13020")->IsSelected());
  EXPECT_FALSE(editor->pageColor->ButtonOf("13010")->IsSelected());

  editor->SlideOut();
  test::RunFrames(engine, 40);  // the panel slides out
  EXPECT_TRUE(Manager()->Selecteds().empty());
  EXPECT_TRUE(editor->pageColor->Counts().empty());
  EXPECT_TRUE(editor->pagePlate->Counts().empty());
  EXPECT_TRUE(GachaSystem::NewColor.empty());  // seen in the editor: no longer new
}

TEST_F(PlatformEditorTest, TwoCirclesAndASquareGetTheFanPlateTogether) {
  Tutorial()->TouchTip(eFeatureTip::Editor);
  PlatformEditor* editor = Open();
  ASSERT_NE(editor, nullptr);
  for (const auto& [x, y] : std::vector<std::pair<float, float>>{{4, 2}, {6, 4}, {2, 2}}) TapPlatform(x, y);
  EXPECT_EQ(editor->pagePlate->Counts(), (std::map<std::string, int>{{"Circle", 2}, {"Square", 1}}));
  EXPECT_TRUE(editor->pagePlate->ButtonOf("12010")->IsSelected());
  EXPECT_TRUE(editor->pagePlate->ButtonOf("12020")->IsSelected());
  TapItem(editor->pagePlate.Get(), "12030");
  EXPECT_EQ(editor->pagePlate->Counts(), (std::map<std::string, int>{{"Fan", 3}}));
  EXPECT_FALSE(editor->pagePlate->ButtonOf("12010")->IsSelected());
  EXPECT_TRUE(editor->pagePlate->ButtonOf("12030")->IsSelected());
  for (const char* key : {"4_2", "6_4", "2_2"}) EXPECT_EQ(PlateInRecord(key), 3) << key;
}

TEST_F(PlatformEditorTest, TheBackgroundPageDropsTheSelectionAndStoresTheChoice) {
  Tutorial()->TouchTip(eFeatureTip::Editor);
  PlatformEditor* editor = Open();
  ASSERT_NE(editor, nullptr);
  TapPlatform(4, 2);
  editor->Switch(editor->pageColor.Get());  // same mode: the selection stays
  EXPECT_EQ(Manager()->Selecteds().size(), 1u);
  editor->Switch(editor->pageBackground.Get());
  EXPECT_TRUE(Manager()->Selecteds().empty());
  TapItem(editor->pageBackground.Get(), "14030");
  EXPECT_EQ(PlayerPrefsSystem::BackGround(), 3);
  EXPECT_TRUE(editor->pageBackground->ButtonOf("14030")->IsSelected());
  EXPECT_FALSE(editor->pageBackground->ButtonOf("14010")->IsSelected());
  TapItem(editor->pageBackground.Get(), "14050");  // not owned: nothing changes
  EXPECT_EQ(PlayerPrefsSystem::BackGround(), 3);
}

TEST_F(PlatformEditorTest, ALockedItemOpensTheGachaMenuOnlyOnceTheTutorialAllowsPurchases) {
  Tutorial()->TouchTip(eFeatureTip::Editor);
  PlatformEditor* editor = Open();
  ASSERT_NE(editor, nullptr);
  TapPlatform(4, 2);
  TapItem(editor->pagePlate.Get(), "12090");  // Swing: not owned
  EXPECT_EQ(iapOpened, 0);
  EXPECT_EQ(PlateInRecord("4_2"), 1);
  Tutorial()->TouchTip(eFeatureTip::CatLv4);
  TapItem(editor->pagePlate.Get(), "12090");
  EXPECT_EQ(iapOpened, 1);
  EXPECT_EQ(PlateInRecord("4_2"), 1);
}

TEST_F(PlatformEditorTest, TheBackKeyClosesTheEditorInsteadOfOfferingToQuit) {
  Tutorial()->TouchTip(eFeatureTip::Editor);
  PlatformEditor* editor = Open();
  ASSERT_NE(editor, nullptr);
  Game()->EscapeDo();
  EXPECT_FALSE(editor->IsOpen());
  EXPECT_FALSE(UIStation::IsOpen(eUI::Quit));
  // Closed, taps on platforms select nothing any more.
  test::RunFrames(engine, 40);
  TapPlatform(4, 2);
  EXPECT_TRUE(Manager()->Selecteds().empty());
}

}  // namespace
