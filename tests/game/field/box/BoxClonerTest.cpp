// The box cloner built from its shipped template: which state it starts in,
// the countdown (box-time levels, speed-up), taps, the full notice, the tip
// run and the rare-box rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/localization/LocalizationSource.h"
#include "engine/template/Template.h"
#include "engine/time/GameClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/utility/UsefullMethod.h"
#include "game/field/box/BoxCloner.h"
#include "game/field/cat/CatBoxFixture.h"
#include "game/progress/AchievementManager.h"

namespace {

using catbox_test::CatBoxTest;

// Each test builds one or more real machines from the shipped template on the fixture tower, moves
// time on by running frames or calls the machine directly, then reads its state and the platforms.
// The box cloner acts on shared state, namely the player record, the tutorial's tips and the
// platforms, so a test sets tips and record values first where the starting state depends on them.
// Frames last 1/45 s, which is why the time checks allow a couple of frames either way.
class BoxClonerTest : public CatBoxTest {
 protected:
  BoxClonerTest() {
    // The provider loads the table from ResourceStation when it is called. The destructor clears
    // it before the base fixture resets ResourceStation, because a derived destructor runs first.
    LocalizationSource::SetTableProvider(
        LocalizationSource::TableProvider([] { return ResourceStation::LoadJson<LocalizationTable>(); }));
  }
  ~BoxClonerTest() override { LocalizationSource::SetTableProvider({}); }

  BoxCloner* MakeCloner() {
    const engine::TemplateData data = engine::Template::Parse(
        catbox_test::ReadFile(catbox_test::ShippedBundles() / "element" / "BoxCloner.json"), "BoxCloner");
    // The checks here are EXPECT, since ASSERT cannot be used in a function that returns a value.
    // A failed build comes back as nullptr, for the caller to assert on.
    EXPECT_TRUE(data.valid());
    auto* canvas = engine::GameObject::Create("MainCanvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* made = engine::Template::Instantiate(data, canvas->transform());
    EXPECT_NE(made, nullptr);
    BoxCloner* cloner = made ? made->GetComponent<BoxCloner>() : nullptr;
    RunFrames(2);  // it starts and, with the field standing, picks its state
    return cloner;
  }
  void SetSpeedUp(bool on) {
    const engine::DateTime now = engine::GameClock().Now();
    // Speed-up is stored as an end time, so "off" is written as an end one hour in the past.
    // CheckSpeedUp then makes the game system look at the new value.
    Record().SetSpeedUpEndTime(on ? now.AddHours(1) : now.AddHours(-1));
    GameSystem::Instance()->CheckSpeedUp();
  }
  static int BoxCount() {
    int count = 0;
    for (const Platform* platform : PlatformManager::Instance()->AllPlatforms())
      if (platform->HasBox()) ++count;
    return count;
  }
  // Frames until the first box drops (at most `limit`).
  int FramesUntilABox(int limit) {
    // Counting from the boxes already standing lets a test call this repeatedly, each call waiting
    // for one more drop. The result is -1 when the limit passes without one, which fails the
    // callers' checks.
    const int before = BoxCount();
    for (int frame = 1; frame <= limit; ++frame) {
      RunFrames(1);
      if (BoxCount() > before) return frame;
    }
    return -1;
  }
  // Fills every free platform above the ground row with a cat.
  void FillField() {
    for (const engine::Vector2 place : PlatformManager::Instance()->EmptyLoc())
      At(place.x, place.y)->CloneCat("Cat1_1", 0, false);
    RunFrames(1);
  }
};

TEST_F(BoxClonerTest, StartsInTheStateThePlayersProgressCallsFor) {
  struct Case {
    const char* name;
    eFeatureTip tips;
    eBoxClonerNowState state;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"first tutorial running: hidden", eFeatureTip::None, eBoxClonerNowState::Tutorial, false},
      {"tutorial done, tip unseen: the tip run", eFeatureTip::Finished_T1, eBoxClonerNowState::Tip, true},
      {"tip seen: counting", eFeatureTip::Finished_T1 | eFeatureTip::ClickBoxCloner, eBoxClonerNowState::Idle,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tips have to be in place before MakeCloner, because the machine picks its state during
    // the two frames run there.
    SetTips(c.tips);
    BoxCloner* cloner = MakeCloner();
    ASSERT_NE(cloner, nullptr);
    EXPECT_EQ(cloner->BoxClonerNowState, c.state);
    EXPECT_EQ(cloner->Active(), c.shown);
    // A counting machine has had up to two frames of its countdown already.
    EXPECT_NEAR(cloner->CloneTimer(), cloner->MAX_TIMER(), 2.5f / 45);
    engine::GameObject::Destroy(cloner->gameObject());
    RunFrames(1);
  }
}

// Each box-time level reached takes one second off the ten: a count of 8 has passed 1, 3 and 8,
// giving 7 s, and 128 has passed all five, giving 5 s. Speed-up leaves MAX_TIMER at 5 and halves
// only the time that passes, to 2.5 s.
TEST_F(BoxClonerTest, TheCountdownShortensWithBoxTimeAndRunsTwiceAsFastUnderSpeedUp) {
  struct Case {
    std::int64_t boxTimeCount;  // levels at 1, 3, 8, 28, 128
    bool speedUp;
    float maxTimer;
    float seconds;  // until the box drops
  };
  const std::vector<Case> cases = {
      {0, false, 10, 10}, {1, false, 9, 9}, {8, false, 7, 7}, {128, false, 5, 5}, {128, true, 5, 2.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.boxTimeCount) + (c.speedUp ? " speed-up" : ""));
    Record().SetItemCount("19012", c.boxTimeCount);
    SetSpeedUp(c.speedUp);
    BoxCloner* cloner = MakeCloner();
    ASSERT_NE(cloner, nullptr);
    EXPECT_FLOAT_EQ(cloner->MAX_TIMER(), c.maxTimer);
    // The limit of 1000 frames is about 22 s, more than twice the longest countdown of 450 frames.
    // A result of -1 would fall outside the tolerance.
    const int frames = FramesUntilABox(1000);
    // One frame is 1/45 s; the drop comes in the frame the countdown reaches zero, give or take one.
    EXPECT_NEAR(frames / 45.0f, c.seconds, 2.5f / 45);
    EXPECT_EQ(cloner->BoxClonerNowState, eBoxClonerNowState::Clone);
    engine::GameObject::Destroy(cloner->gameObject());
    for (Platform* platform : PlatformManager::Instance()->AllPlatforms())
      if (::Box* box = platform->Box()) {
        // The platform lets go of the box before the box is destroyed, so it keeps no pointer to a
        // dead object, and the next case starts with free platforms.
        platform->SetBox(nullptr);
        engine::GameObject::Destroy(box->gameObject());
      }
    RunFrames(1);
  }
}

TEST_F(BoxClonerTest, SpeedUpSwitchesBetweenIdleAndSpeedUp) {
  BoxCloner* cloner = MakeCloner();
  ASSERT_EQ(cloner->BoxClonerNowState, eBoxClonerNowState::Idle);
  EXPECT_EQ(cloner->CloneBoxAnimateName, "Click");
  SetSpeedUp(true);
  // The state is read only after a frame has run, in both directions.
  RunFrames(1);
  EXPECT_EQ(cloner->BoxClonerNowState, eBoxClonerNowState::SpeedUp);
  EXPECT_EQ(cloner->CloneBoxAnimateName, "Speedup_2");
  EXPECT_EQ(cloner->CloneBoxEyeAnimateName, "Speedup_1");
  SetSpeedUp(false);
  RunFrames(1);
  EXPECT_EQ(cloner->BoxClonerNowState, eBoxClonerNowState::Idle);
}

TEST_F(BoxClonerTest, TapsTakeASecondEachButNeverDropABoxThemselves) {
  BoxCloner* cloner = MakeCloner();
  ASSERT_FLOAT_EQ(cloner->MAX_TIMER(), 10);
  const float start = cloner->CloneTimer();
  cloner->OnCloneBoxDown(nullptr);
  EXPECT_EQ(cloner->RectTransformCloneBox->transform()->localScale(), BoxCloner::DownSize);
  cloner->OnCloneBoxUp(nullptr);
  EXPECT_EQ(cloner->RectTransformCloneBox->transform()->localScale(), BoxCloner::UpSize);
  // The comparison is with the value read before the tap, not with 10, because MakeCloner has
  // already run two frames.
  EXPECT_FLOAT_EQ(cloner->CloneTimer(), start - 1);
  EXPECT_FALSE(cloner->GameObjectCloneBoxEye->activeSelf());  // the eye blinks

  // With the first tap this makes 13, more than the ten seconds available, so the countdown must
  // stop at 0 and not go negative. No frame runs in between, so no box can have dropped yet; the
  // next frame drops exactly one. The achievement still counts all 13 taps.
  for (int i = 0; i < 12; ++i) {
    cloner->OnCloneBoxDown(nullptr);
    cloner->OnCloneBoxUp(nullptr);
  }
  EXPECT_FLOAT_EQ(cloner->CloneTimer(), 0);
  EXPECT_EQ(BoxCount(), 0);
  EXPECT_EQ(AchievementManager::Instance()->AchievementRecord(eAchievementType::ClickCloneBox), 13);
  RunFrames(1);
  EXPECT_EQ(BoxCount(), 1);
  RunFrames(30);
  EXPECT_TRUE(cloner->GameObjectCloneBoxEye->activeSelf());
}

TEST_F(BoxClonerTest, AFullFieldShowsTheNoticeAndAFreedPlatformRestartsTheCountdown) {
  BoxCloner* cloner = MakeCloner();
  FillField();
  RunFrames(1);
  ASSERT_EQ(cloner->BoxClonerNowState, eBoxClonerNowState::Full);
  EXPECT_EQ(cloner->RectTransformTimerBack->anchoredPosition(), BoxCloner::TIMERBACK_HIDE);
  EXPECT_EQ(cloner->TextFull->text(), LocalizationSource::Text("Platform_Full"));
  EXPECT_FALSE(cloner->TextFull->text().empty());
  // 600 frames are over 13 s, longer than a whole countdown of 10 s, so a machine that was still
  // counting would have dropped a box.
  RunFrames(600);
  EXPECT_EQ(BoxCount(), 0);

  ::Cat* cat = At(4, 2)->Cat();
  cat->MoveOutGame();
  // The platform is cleared separately from the cat leaving the game; a platform that still holds
  // a cat would not count as free.
  At(4, 2)->SetCat(nullptr);
  RunFrames(1);
  EXPECT_EQ(cloner->BoxClonerNowState, eBoxClonerNowState::Idle);
  EXPECT_EQ(cloner->RectTransformTimerBack->anchoredPosition(), BoxCloner::TIMERBACK_SHOW);
  EXPECT_EQ(cloner->TextFull->text(), "");
  // The countdown starts over from its full length instead of resuming where it stood when the
  // field filled up.
  EXPECT_NEAR(cloner->CloneTimer(), cloner->MAX_TIMER(), 2.0f / 45);
}

TEST_F(BoxClonerTest, TheTipRunDropsTwoCommonBoxesThenCountsNormally) {
  SetTips(eFeatureTip::Finished_T1);
  BoxCloner* cloner = MakeCloner();
  ASSERT_EQ(cloner->BoxClonerNowState, eBoxClonerNowState::Tip);
  EXPECT_GT(FramesUntilABox(500), 0);
  // The first drop neither ends the run nor records the tip. Both happen with the second, and the
  // state then already reads Idle in the frame of the drop.
  EXPECT_EQ(cloner->BoxClonerNowState, eBoxClonerNowState::Tip);
  EXPECT_FALSE(TutorialSystem::Instance()->HadTip(eFeatureTip::ClickBoxCloner));
  EXPECT_GT(FramesUntilABox(500), 0);
  EXPECT_EQ(cloner->BoxClonerNowState, eBoxClonerNowState::Idle);
  EXPECT_TRUE(TutorialSystem::Instance()->HadTip(eFeatureTip::ClickBoxCloner));
  for (const Platform* platform : PlatformManager::Instance()->AllPlatforms()) {
    if (platform->HasBox()) {
      EXPECT_EQ(platform->Box()->BoxType, eBoxType::Common);
    }
  }
}

TEST_F(BoxClonerTest, NoRareBoxDropsBeforeTheCatLv4Tip) {
  BoxCloner* cloner = MakeCloner();
  const auto countRare = [&](int drops) {
    int rare = 0;
    for (int i = 0; i < drops; ++i) {
      // CloneBox is called directly, which skips the countdown. Every box is removed before the
      // next drop, so the small tower never fills up during 1000 drops.
      EXPECT_TRUE(cloner->CloneBox(true));
      for (Platform* platform : PlatformManager::Instance()->AllPlatforms()) {
        if (::Box* box = platform->Box()) {
          if (box->BoxType == eBoxType::Rare) ++rare;
          platform->SetBox(nullptr);
          engine::GameObject::Destroy(box->gameObject());
        }
      }
    }
    return rare;
  };
  EXPECT_EQ(countRare(1000), 0);
  // SetTips hands over a fresh record, so the earlier tips are listed again. The same machine is
  // used, which shows that the rule is applied at each drop and not fixed when it is built.
  SetTips(eFeatureTip::Finished_T1 | eFeatureTip::ClickBoxCloner | eFeatureTip::CatLv4);
  // About one in a hundred now.
  const int rare = countRare(1000);
  // At one in a hundred, 1000 drops give about ten rare boxes. Independent drops would give none
  // only about 4 times in 100,000 runs, and 40 is four times the expected number.
  EXPECT_GT(rare, 0);
  EXPECT_LT(rare, 40);
}

// The per-frame dispatcher asks for the root's own active flag: a parent that is off does not
// make a cat or the machine read as inactive, and the root's own flag off does.
TEST_F(BoxClonerTest, IsActiveReadsTheRootsOwnFlagNotItsParents) {
  SetTips(eFeatureTip::Finished_T1 | eFeatureTip::ClickBoxCloner);
  BoxCloner* cloner = MakeCloner();
  ASSERT_NE(cloner, nullptr);
  ::Cat* cat = PlaceCat(2, 2, "Cat1_1");
  ASSERT_NE(cat, nullptr);
  struct Case {
    const char* name;
    IUpdateMono* entry;
    engine::GameObject* root;
  };
  const Case cases[] = {{"box cloner", cloner, cloner->root.Get()}, {"cat", cat, cat->root.Get()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.root, nullptr);
    auto* holder = engine::GameObject::Create("Holder");
    engine::Transform* oldParent = c.root->transform()->parent();
    c.root->transform()->SetParent(holder->transform());
    holder->SetActive(false);
    EXPECT_TRUE(c.entry->IsActive()) << "only the parent is off";
    // The holder goes back on first, so that the root's own flag is the only one off in the second
    // check.
    holder->SetActive(true);
    c.root->SetActive(false);
    EXPECT_FALSE(c.entry->IsActive()) << "its own flag is off";
    c.root->SetActive(true);
    // The root returns to its old parent before the holder is destroyed, since destroying the
    // holder would take its children with it.
    c.root->transform()->SetParent(oldParent);
    engine::GameObject::Destroy(holder);
  }
}

TEST_F(BoxClonerTest, DuringTheFirstTutorialTheMachineIsHiddenAndStandsStill) {
  SetTips(eFeatureTip::None);
  BoxCloner* cloner = MakeCloner();
  ASSERT_EQ(cloner->BoxClonerNowState, eBoxClonerNowState::Tutorial);
  EXPECT_FALSE(cloner->Active());
  EXPECT_FALSE(cloner->IsActive());
  // Hidden, it gets no per-frame steps: its countdown stands still.
  const float timer = cloner->CloneTimer();
  // A machine that was counting would lose about 2.2 s over these 100 frames.
  RunFrames(100);
  EXPECT_FLOAT_EQ(cloner->CloneTimer(), timer);
}

}  // namespace
