// Dropping a dragged cat: merges of the same kind, swaps with other kinds
// and boxes, moves to empty platforms, and the cases that send it home.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/preload/PreLoadSystem.h"
#include "content/ui/UIStation.h"
#include "engine/assets/AssetBundle.h"
#include "engine/platform/AppPaths.h"
#include "engine/template/Template.h"
#include "game/field/cat/CatBoxFixture.h"
#include "game/field/income/CatEarnMoney.h"
#include "game/field/income/IncomeComponents.h"
#include "game/progress/AchievementManager.h"

namespace {

using catbox_test::CatBoxTest;

struct Spot {
  float x, y;
};

// Adds no members of its own; it gives the merge tests a suite name while placing, dragging and
// frame stepping come from the shared base fixture.
class CatMergeTest : public CatBoxTest {};

// The game's preload, with the merge effect the build draws (the "particle" bundle beside this program):
// the pooled cat has been Cat1_1 and left the game, and the parked merge effect returns to the pool, so
// the first merge takes it instead of building a second one.
TEST_F(CatMergeTest, ThePreloadLeavesAReadyCatAndAMergeEffectThatTheFirstMergeReuses) {
  const auto built = engine::AppPaths::ExecutableDir() / "APKAssets" / "particle";
  if (!std::filesystem::exists(built)) GTEST_SKIP() << "the bundles are not built";
  const auto bundle = engine::AssetBundle::LoadFromFile(built);
  ASSERT_NE(bundle, nullptr);
  const auto effect = bundle->LoadAsset("ParticleFuseStar");
  ASSERT_TRUE(effect.has_value());
  RegisterIncomeComponents();
  catbox_test::FileTemplate(eBundle::particle, "ParticleFuseStar", std::string(effect->Text()));

  engine::ObjectPool& pool = ResourceStation::Pool();
  const std::string catKey = ResourceStation::Key(eBundle::cat, "Cat");
  const std::string effectKey = ResourceStation::Key(eBundle::particle, "ParticleFuseStar");
  const int cats = static_cast<int>(CatEarnMoney::Cats.size());
  engine.sequences().Start(PreLoadSystem::PreLoadCat());
  engine.sequences().Start(PreLoadSystem::PreLoadParticle());
  RunFrames(135);  // three seconds: the parked burst has faded
  EXPECT_EQ(static_cast<int>(CatEarnMoney::Cats.size()), cats) << "it left the game: it earns nothing";
  ASSERT_GE(pool.FreeCount(catKey), 1) << "the cat went back to the pool";
  engine::GameObject* ready = ResourceStation::PoolSpawn(eBundle::cat, "Cat", nullptr);
  ASSERT_NE(ready, nullptr);
  EXPECT_EQ(ready->GetComponent<::Cat>()->ID, "Cat1_1") << "it had been given the kind Cat1_1";
  ResourceStation::Pool().Despawn(ready);
  EXPECT_EQ(pool.SpawnedCount(effectKey), 0);
  ASSERT_EQ(pool.FreeCount(effectKey), 1) << "the parked merge effect returned to the pool";

  ::Cat* a = PlaceCat(2, 2, "Cat1_1");
  ::Cat* b = PlaceCat(4, 2, "Cat1_1");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  DragTo(b, At(2, 2)->transform()->position());
  RunFrames(5);
  ASSERT_NE(At(2, 2)->Cat(), nullptr);
  EXPECT_EQ(At(2, 2)->Cat()->ID, "Cat1_2") << "the two cats merged";
  EXPECT_EQ(pool.SpawnedCount(effectKey), 1) << "the merge plays the effect";
  EXPECT_EQ(pool.SpawnedCount(effectKey) + pool.FreeCount(effectKey), 1) << "one effect serves the merge";
  RunFrames(135);
  EXPECT_EQ(pool.FreeCount(effectKey), 1) << "and it returned again";
}

TEST_F(CatMergeTest, TheDropDecidesWhatHappens) {
  // One row is one complete drag. Every row runs in the same field, so the end of the loop has to
  // empty both platforms before the next row places its cats.
  struct Case {
    const char* name;
    std::string dragged;   // on (2, 2)
    std::string other;     // on (4, 2); "" for none
    // Checked before the other kind when the field is set up, so a row with a box leaves that kind
    // empty.
    bool otherIsBox;       // a box on (4, 2) instead of a cat
    Spot drop;             // where the finger lets go
    std::string onHome;    // cat kind on (2, 2) afterwards ("" for none)
    std::string onTarget;  // cat kind on (4, 2) afterwards
    // Kinds alone cannot tell some outcomes apart. With Cat1_1 on both platforms, a drop that goes
    // home and a drop that swaps both leave Cat1_1 on each, so this flag asks for the cat object
    // itself.
    bool draggedOnTarget;  // the dragged cat itself ends on (4, 2)
    eBoxType boxOnHome;    // the box that ends on (2, 2)
  };
  const std::vector<Case> cases = {
      {"same kinds merge into the next",
       "Cat1_1",
       "Cat1_1",
       false,
       {4, 2},
       "",
       "Cat1_2",
       true,
       eBoxType::None},
      {"different kinds change places",
       "Cat1_1",
       "Cat1_3",
       false,
       {4, 2},
       "Cat1_3",
       "Cat1_1",
       true,
       eBoxType::None},
      {"the top kind goes home from another kind",
       "Cat1_40",
       "Cat1_3",
       false,
       {4, 2},
       "Cat1_40",
       "Cat1_3",
       false,
       eBoxType::None},
      {"the top kind goes home from its own kind",
       "Cat1_40",
       "Cat1_40",
       false,
       {4, 2},
       "Cat1_40",
       "Cat1_40",
       false,
       eBoxType::None},
      {"its own platform sends it home",
       "Cat1_1",
       "Cat1_1",
       false,
       {2, 2},
       "Cat1_1",
       "Cat1_1",
       false,
       eBoxType::None},
      {"no platform sends it home",
       "Cat1_1",
       "Cat1_1",
       false,
       {40, 40},
       "Cat1_1",
       "Cat1_1",
       false,
       eBoxType::None},
      {"an empty platform takes it", "Cat1_2", "", false, {4, 2}, "", "Cat1_2", true, eBoxType::None},
      {"a box changes places with it", "Cat1_2", "", true, {4, 2}, "", "Cat1_2", true, eBoxType::Common},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ::Cat* dragged = PlaceCat(2, 2, c.dragged);
    // The drag needs a real cat. A failed assertion leaves the whole test, not just this row, so
    // later rows would not run.
    ASSERT_NE(dragged, nullptr);
    if (c.otherIsBox) {
      ASSERT_NE(PlaceBox(4, 2, eBoxType::Common), nullptr);
    } else if (!c.other.empty()) {
      ASSERT_NE(PlaceCat(4, 2, c.other), nullptr);
    }

    // The platform under the finger is chosen by grid coordinates: (4, 2) is the other spot, (2,
    // 2) the cat's own, and (40, 40) lies where nothing was placed.
    DragTo(dragged, OverPlatform(c.drop.x, c.drop.y));
    RunFrames(10);  // the return movement ends

    Platform* home = At(2, 2);
    Platform* target = At(4, 2);
    EXPECT_EQ(home->Cat() ? home->Cat()->ID : "", c.onHome);
    EXPECT_EQ(target->Cat() ? target->Cat()->ID : "", c.onTarget);
    // Compares pointers, not kinds. In a merge the dragged cat is the survivor: it stands on (4,
    // 2) with its ID raised from Cat1_1 to Cat1_2, and the cat that was there is gone.
    EXPECT_EQ(target->Cat() == dragged, c.draggedOnTarget);
    EXPECT_EQ(home->Box() ? home->Box()->BoxType : eBoxType::None, c.boxOnHome);
    // The link has to hold both ways: the platform names its cat, and the cat names the same
    // platform. A swap that updated only one side would fail here.
    EXPECT_EQ(dragged->Platform(), c.draggedOnTarget ? target : home);
    EXPECT_EQ(dragged->catNowState, eCatNowState::Idle);
    EXPECT_FALSE(GameSystem::Instance()->IsCatDrag);
    // The figure is back on its cat.
    ASSERT_NE(dragged->TransformCatAnimation(), nullptr);
    const engine::Vector3 figure = dragged->TransformCatAnimation()->position();
    const engine::Vector3 cat = dragged->transform()->position();
    EXPECT_NEAR(figure.x, cat.x, 1e-3f);
    EXPECT_NEAR(figure.y, cat.y, 1e-3f);

    // Clear the field for the next case.
    for (Platform* platform : {home, target}) {
      // After a swap, each platform holds what the other held before. Clearing whatever stands on
      // both spots now therefore covers every outcome without knowing which one happened.
      if (::Cat* cat = platform->Cat()) cat->MoveOutGame();
      if (::Box* box = platform->Box()) engine::GameObject::Destroy(box->gameObject());
      platform->SetCat(nullptr);
      platform->SetBox(nullptr);
    }
    // Gives the removals a frame to finish before the next row fills the same two spots.
    RunFrames(1);
  }
}

TEST_F(CatMergeTest, AMergeRecordsBothPlatformsAndPaysTheConsumedKindsExperience) {
  ::Cat* dragged = PlaceCat(2, 2, "Cat1_3");
  PlaceCat(4, 2, "Cat1_3");
  // Only the gain is compared, so the test does not depend on the experience the player starts
  // with.
  const float expBefore = ValueSystem::Instance()->Exp();
  DragTo(dragged, OverPlatform(4, 2));

  // No frames are run after the drag returns, so the count, the experience, the save and the
  // achievement must all be settled by then.
  EXPECT_EQ(CatCount(), 1);
  // Cat1_3 gives 4; the new Cat1_4 would give 6.
  EXPECT_FLOAT_EQ(ValueSystem::Instance()->Exp() - expBefore, 4);
  EXPECT_EQ(Saved(2, 2).CatID, "");
  EXPECT_EQ(Saved(4, 2).CatID, "Cat1_4");
  EXPECT_EQ(AchievementManager::Instance()->AchievementRecord(eAchievementType::MergeTimes), 1);
}

TEST_F(CatMergeTest, AKindNeverOwnedQueuesTheNewCatPopupOnce) {
  UIStation* station = UIStation::Instance();
  // A bare new-cat popup, so the entry opens and stays in the line while it is open.
  UIStation::popupuis["PopupNewCat"] = std::make_shared<const engine::TemplateData>(engine::Template::Parse(
      R"({"name": "PopupNewCat", "active": false, "components": [{"type": "PopupNewCat"}]})", "PopupNewCat"));
  const auto mergeOnce = [&] {
    ::Cat* dragged = PlaceCat(2, 2, "Cat1_1");
    PlaceCat(4, 2, "Cat1_1");
    DragTo(dragged, OverPlatform(4, 2));
    RunFrames(2);
    dragged->MoveOutGame();
    At(4, 2)->SetCat(nullptr);
  };
  ASSERT_TRUE(Record().IsNewCat("Cat1_2"));

  mergeOnce();
  ASSERT_TRUE(station->IsLiningUp(eUI::NewCat));
  const auto& queued = station->uiLineUp->actions.at(static_cast<int>(eUI::NewCat));
  // The popup is shown with the consumed kind: it presents that kind and its next.
  EXPECT_EQ(queued.arguments, std::vector<std::string>{"Cat1_1"});
  EXPECT_FALSE(Record().IsNewCat("Cat1_2"));
  EXPECT_EQ(Record().GetMaxCat(), "Cat1_2");
  const std::int64_t kinds = AchievementManager::Instance()->AchievementRecord(eAchievementType::TypesOfCats);

  station->RemoveAction(eUI::NewCat);
  mergeOnce();
  EXPECT_FALSE(station->IsLiningUp(eUI::NewCat));
  EXPECT_EQ(AchievementManager::Instance()->AchievementRecord(eAchievementType::TypesOfCats), kinds);
}

TEST_F(CatMergeTest, WhileOneCatIsDraggedASecondFingerOnAnotherCatDoesNothing) {
  ::Cat* first = PlaceCat(2, 2, "Cat1_1");
  ::Cat* second = PlaceCat(6, 2, "Cat1_2");
  engine::EventSystems::PointerEventData pointer;

  first->OnPointerDown(pointer);
  ASSERT_EQ(first->catNowState, eCatNowState::Drag);
  EXPECT_TRUE(GameSystem::Instance()->IsCatDrag);
  second->OnPointerDown(pointer);
  EXPECT_EQ(second->catNowState, eCatNowState::Idle);

  first->OnPointerUp(pointer);
  RunFrames(10);
  EXPECT_FALSE(GameSystem::Instance()->IsCatDrag);
  // The same press on the same cat now works, which shows that the running drag blocked it earlier
  // and not something about the cat.
  second->OnPointerDown(pointer);
  EXPECT_EQ(second->catNowState, eCatNowState::Drag);
}

TEST_F(CatMergeTest, TutorialCatsOnlyMergeAndOtherwiseReturnAsTutorialCats) {
  SetTips(eFeatureTip::None);
  At(2, 2)->CloneCatTutorial("Cat1_1", 0, false);
  At(4, 2)->CloneCatTutorial("Cat1_1", 0, false);
  RunFrames(1);
  ::Cat* dragged = At(2, 2)->Cat();
  ASSERT_EQ(dragged->catNowState, eCatNowState::IdleTutorial);
  EXPECT_EQ(dragged->gameObject()->layer(), ::Cat::LayerTutorial);

  // An empty platform does not take a tutorial cat.
  DragTo(dragged, OverPlatform(6, 2));
  RunFrames(10);
  EXPECT_EQ(At(2, 2)->Cat(), dragged);
  EXPECT_EQ(dragged->catNowState, eCatNowState::IdleTutorial);

  // The cat that was just sent home is dragged again, so a refused drop must leave it able to
  // move.
  DragTo(dragged, OverPlatform(4, 2));
  RunFrames(2);
  EXPECT_EQ(At(4, 2)->Cat(), dragged);
  EXPECT_EQ(dragged->ID, "Cat1_2");
  // The merge ends its time as a tutorial cat: state and layer both change to those of an ordinary
  // cat, whereas the refused drop above kept the tutorial state.
  EXPECT_EQ(dragged->catNowState, eCatNowState::Idle);
  EXPECT_EQ(dragged->gameObject()->layer(), ::Cat::LayerCat);
}

}  // namespace
