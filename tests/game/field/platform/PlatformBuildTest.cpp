// Building the tower: a new player's tower from the generation table, the
// tower of a returning player from the saved platforms, and the platforms a
// level-up adds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/tables/eConnector.h"
#include "framework/save/PlayerData.h"
#include "framework/utility/UsefullMethod.h"
#include "tests/game/field/platform/PlatformTestSupport.h"

namespace platform_test {
namespace {

using Level = test::LogLevel;

// Tolerance for comparing platform positions, which are multiples of 3.2 and not exact in floating
// point.
constexpr float kNear = 1e-4f;
// The layer a rebuilt cat is on while the first tutorial has not been finished.
constexpr int kTutorialLayer = 12;

class PlatformBuildTest : public PlatformFieldTest {};

TEST_F(PlatformBuildTest, NewPlayerGetsOnePlatformPerFrameFromTheShippedTable) {
  WriteContent();
  // Level 1 of the shipped generation table: the ground row and two rows of three.
  constexpr int kLevelOnePlatforms = 9;
  // Starts the build without running it to the end. The test steps the frames itself so that it
  // can look at the tower between two platforms.
  Manager()->Initialize();
  // The first platform is placed at once, each later one a frame after the one before.
  for (int frame = 0; frame < kLevelOnePlatforms; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    // The count is read before the frame runs: 1 on the first pass and 9 on the last. The frame
    // after the ninth platform is the one that closes the build.
    EXPECT_EQ(Manager()->AllPlatforms().size(), static_cast<std::size_t>(frame + 1));
    // Holds even on the last pass, when all nine platforms stand, because the start-up is ended by
    // the closing frame and not by the last platform.
    EXPECT_TRUE(SceneLoader::Initializing);
    EXPECT_FALSE(SavedTextHas("\"4_4\"")) << "the save is written only when the tower stands";
    engine.RunFrame();
  }
  EXPECT_TRUE(Manager()->BuildHandle().IsDone());
  EXPECT_EQ(Manager()->AllPlatforms().size(), static_cast<std::size_t>(kLevelOnePlatforms));
  EXPECT_NEAR(LoadingBar::Progress(), 0.25, 1e-5) << "the tower's share of the loading bar";
  EXPECT_FALSE(SceneLoader::Initializing);
  EXPECT_FALSE(SceneLoader::UserLogin) << "the login was started";
  EXPECT_TRUE(SavedTextHas("\"6_4\""));
  EXPECT_EQ(PlayerDataSystem::Instance()->CopyPlatformSaveStates().size(),
            static_cast<std::size_t>(kLevelOnePlatforms));
}

TEST_F(PlatformBuildTest, NewPlatformsStandWhereTheirRowsSay) {
  WriteContent();
  BuildTower();
  // Rows of the shipped level 1 with the plates of their platform kinds.
  struct Case {
    // A platform stands at ((x - 4) x 3.2, (y - 4) x 3.2), with (4, 4) as the origin. For (6, 2)
    // that gives 6.4 and -6.4, and for (2, 0) it gives -6.4 and -12.8.
    float x, y;
    float worldX, worldY;  // manager at the origin until a fitting moves it
    int plateID;
    std::string adornment;
  };
  const std::vector<Case> cases = {
      {2, 0, -6.4f, -12.8f, 0, "0"},  // PF_Ground
      {4, 4, 0, 0, 2, "8+16"},        // PF_Square_Wool
      {6, 2, 6.4f, -6.4f, 1, "1"},    // PF_Circle_Bell
      {2, 4, -6.4f, 0, 1, "0"},       // PF_Circle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    Platform* platform = Manager()->GetPlatform(c.x, c.y);
    ASSERT_NE(platform, nullptr);
    // The local position is compared, so the result does not change if the manager above it is
    // moved.
    const engine::Vector3 local = platform->transform()->localPosition();
    EXPECT_NEAR(local.x, c.worldX, kNear);
    EXPECT_NEAR(local.y, c.worldY, kNear);
    EXPECT_EQ(platform->data.PlateID, c.plateID);
    EXPECT_EQ(platform->data.Adornment, c.adornment);
    EXPECT_EQ(platform->colorCode.HexPlate, "FFFFFFFF");
    // One key serves twice: it is the name of the platform's object and the form in which the save
    // lists it, such as "2_0" for column 2 in row 0.
    const std::string key = PlayerDataSystem::Vector2ToStringKey({c.x, c.y});
    EXPECT_EQ(platform->gameObject()->Name(), key);
    const PlatformSaveState* saved = PlayerDataSystem::Instance()->GetPlatformSaveState({c.x, c.y});
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->PlateID, c.plateID);
    EXPECT_EQ(saved->LayerY, static_cast<int>(c.y));
    EXPECT_EQ(saved->ColorCode, "FFFFFFFF");
    // Each row draws in its own group, ordered by the row number on the platform sorting layer.
    engine::Transform* group = platform->transform()->parent();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->gameObject()->Name(), std::to_string(static_cast<int>(c.y)));
    EXPECT_EQ(group->parent(), Manager()->transform());
    // The order sits on the group, not on the single platform, so everything in a row is sorted
    // together and a higher row gets a larger number.
    const auto* sorting = group->gameObject()->GetComponent<engine::SortingGroup>();
    ASSERT_NE(sorting, nullptr);
    EXPECT_EQ(sorting->sortingOrder(), static_cast<int>(c.y));
    EXPECT_EQ(sorting->sortingLayerName(), "Platform");
  }
}

TEST_F(PlatformBuildTest, GroundRowIsNoDropTargetButUpperRowsAre) {
  WriteContent();
  BuildTower();
  struct Case {
    float x, y;
    bool tappable;
  };
  for (const Case& c : std::vector<Case>{{2, 0, false}, {4, 0, false}, {4, 2, true}, {6, 4, true}}) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    Platform* platform = Manager()->GetPlatform(c.x, c.y);
    ASSERT_NE(platform, nullptr);
    const engine::Vector3 at = platform->transform()->position();
    // The point tested is one unit above the platform's own position. Row 0 refuses it although a
    // platform stands there.
    EXPECT_EQ(platform->IsOnPlace(at.x, at.y + 1), c.tappable);
    // The manager's search has to agree with the platform's own answer: it returns that platform,
    // or null over the ground row.
    EXPECT_EQ(Manager()->GetOnPlace(at.x, at.y + 1), c.tappable ? platform : nullptr);
    EXPECT_EQ(platform->gameObject()->layer(), 11) << "the editor's touch mask finds platforms";
  }
}

TEST_F(PlatformBuildTest, ALevelMissingFromTheTableBuildsNoPlatformsButStillEndsTheStartUp) {
  WriteContent();
  // The level has to be set before the build starts, since it is the key under which the
  // generation table is read.
  PlayerDataSystem::Instance()->SetLevel(99);
  BuildTower();
  EXPECT_TRUE(Manager()->AllPlatforms().empty());
  // An empty list still has to reach the end of the build; otherwise the game would stay in its
  // initializing state.
  EXPECT_FALSE(SceneLoader::Initializing);
  EXPECT_EQ(CountLines(Level::Debug, "Not ContainsKey(99)"), 1);
}

// ------------------------------------------------------------------ rebuild from the save

struct SavedCase {
  const char* name;
  // Decides the two fields after it: before the tutorial is finished the cat returns in its
  // tutorial state and layer, afterwards as an ordinary idle cat.
  bool finishedT1;
  eCatNowState catState;
  bool onTutorialLayer;
};

class PlatformRebuildTest : public PlatformFieldTest, public ::testing::WithParamInterface<SavedCase> {
 protected:
  // Builds one saved platform. The cat and the box are optional, and the defaults describe an
  // empty platform.
  static PlatformSaveState State(int plateID, std::string colorCode, int layerY, std::string catID = "",
                                 eBoxType boxType = eBoxType::None) {
    PlatformSaveState state;
    state.PlateID = plateID;
    state.ColorCode = std::move(colorCode);
    state.LayerY = layerY;
    state.CatID = std::move(catID);
    // The earning time belongs to a cat, so a platform saved without one gets zero.
    state.EarnTimer = state.CatID.empty() ? 0.0f : 1.5f;
    state.BoxType = boxType;
    return state;
  }
  void SaveTower() {
    PlayerDataSystem* record = PlayerDataSystem::Instance();
    // Platform (2, 4) is entered last although its column comes first. That way the rebuild can be
    // seen to follow the order of entry and not sorted coordinates.
    record->SetPlatformState(4, 0, State(0, "FFFFFFFF", 0));
    record->SetPlatformState(4, 2, State(1, "FFC8A8FF", 2, "Cat1_2"));
    record->SetPlatformState(4, 4, State(2, "FFFFFFFF", 4, "", eBoxType::Rare));
    record->SetPlatformState(2, 4, State(2, "12345678", 4));
  }
};

TEST_P(PlatformRebuildTest, SavedPlatformsComeBackWithTheirCatsBoxesAndConnectors) {
  const SavedCase& c = GetParam();
  WriteContent();
  // The tutorial state has to be set before the tower is built, because the cats take their state
  // and layer while they are rebuilt.
  if (c.finishedT1) {
    PlayerData tutorialDone;
    tutorialDone.FeatureTip = eFeatureTip::Finished_T1;
    TutorialSystem::Instance()->Initialize(tutorialDone);
  }
  SaveTower();
  const int frames = BuildTower();

  EXPECT_EQ(frames, 4) << "one saved platform per frame";
  // The loop below reads the platforms by index, so a wrong count must stop the test here.
  ASSERT_EQ(Manager()->AllPlatforms().size(), 4u);
  const std::vector<std::string> order = {"4_0", "4_2", "4_4", "2_4"};
  for (std::size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(Manager()->AllPlatforms()[i]->gameObject()->Name(), order[i]) << "in the order of the save";
  EXPECT_NEAR(LoadingBar::Progress(), 0.25, 1e-5);
  EXPECT_FALSE(SceneLoader::Initializing);
  // The states were entered only in memory. The key is missing from the written text, so neither
  // entering them nor rebuilding from them wrote the save.
  EXPECT_FALSE(SavedTextHas("\"4_2\"")) << "rebuilding writes nothing";

  Platform* withCat = Manager()->GetPlatform(4, 2);
  ASSERT_NE(withCat, nullptr);
  ::Cat* cat = withCat->Cat();
  ASSERT_NE(cat, nullptr);
  EXPECT_EQ(cat->ID, "Cat1_2");
  EXPECT_EQ(cat->Platform(), withCat);
  EXPECT_EQ(cat->transform()->parent(), withCat->transform());
  EXPECT_EQ(cat->catNowState, c.catState);
  // Compares two truth values, so the row for the finished tutorial also fails if the cat is
  // wrongly left on the tutorial layer.
  EXPECT_EQ(cat->gameObject()->layer() == kTutorialLayer, c.onTutorialLayer);
  EXPECT_FALSE(withCat->HasBox());
  // The saved colour is looked up in the colour table (peach).
  EXPECT_EQ(withCat->colorCode.HexPlate, "FFC8A8FF");
  // The save holds only the plate colour; the matching pillar colour is not stored and has to come
  // from the table.
  EXPECT_EQ(withCat->colorCode.HexPillar, "FFE4D4FF");

  Platform* withBox = Manager()->GetPlatform(4, 4);
  ASSERT_NE(withBox, nullptr);
  ASSERT_NE(withBox->Box(), nullptr);
  EXPECT_EQ(withBox->Box()->BoxType, eBoxType::Rare);
  EXPECT_EQ(withBox->Box()->Platform(), withBox);
  EXPECT_FALSE(withBox->HasCat());
  EXPECT_EQ(withBox->data.Adornment, "0") << "rebuilt platforms carry no adornment";

  // A colour the table does not know falls back to the default pair.
  EXPECT_EQ(Manager()->GetPlatform(2, 4)->colorCode.HexPlate, "FFFFFFFF");
  // Just one of the four saved colours is unknown, so the message appears exactly once.
  EXPECT_EQ(CountLines(Level::Debug, "12345678 is not in Key"), 1);

  // Connectors are not saved; they come back from the platforms (shipped pillar table: Circle over Air
  // is pillar 1, Square over Circle pillar 5), coloured by the upper platform's pillar colour.
  Connector* ground = Manager()->FindConnector(4, 1);
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->Type(), eConnector::Pillar_1);
  // The platform above this point is (4, 2), whose peach pair gives the pillar colour. The
  // connector at (4, 3) lies below the white platform (4, 4) and is therefore white.
  EXPECT_EQ(ground->ColorHex(), "FFE4D4FF");
  Connector* middle = Manager()->FindConnector(4, 3);
  ASSERT_NE(middle, nullptr);
  EXPECT_EQ(middle->Type(), eConnector::Pillar_5);
  EXPECT_EQ(middle->ColorHex(), "FFFFFFFF");
}

INSTANTIATE_TEST_SUITE_P(
    TutorialState, PlatformRebuildTest,
    ::testing::Values(SavedCase{"BeforeTheFirstTutorialEnds", false, eCatNowState::IdleTutorial, true},
                      SavedCase{"AfterTheFirstTutorial", true, eCatNowState::Idle, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ level-ups

struct LevelUpCase {
  const char* name;
  // Rows differ only in how full the tower is when the level-up arrives; the level-up itself
  // always offers the same two platforms.
  int standing;  // platforms of level 1
  int after;     // after the level-up that brings two more
};

class PlatformLevelUpTest : public PlatformFieldTest, public ::testing::WithParamInterface<LevelUpCase> {};

TEST_P(PlatformLevelUpTest, ALevelUpAddsItsWholeListUnlessTheTowerIsFull) {
  const LevelUpCase& c = GetParam();
  std::vector<Placed> placed;
  // Fills rows of eight from the bottom: i = 0 gives (2, 2), i = 7 gives (16, 2) and i = 8 starts
  // the next row at (2, 4). Even 46 platforms reach only row 12, so they never take the locations
  // in row 40.
  for (int i = 0; i < c.standing; ++i) placed.push_back({2 * (i % 8) + 2, 2 * (i / 8) + 2, "PF_Circle", 1});
  placed.push_back({2, 40, "PF_Square", 2});
  placed.push_back({4, 40, "PF_Square", 2});
  WriteField(placed);
  BuildTower();
  // Confirms that the level 2 entries stayed out of the first build; otherwise the growth below
  // would mean nothing.
  ASSERT_EQ(static_cast<int>(Manager()->AllPlatforms().size()), c.standing);

  // Fullness is judged once for the whole list, not for each platform. From 45 both are added and
  // the tower passes the limit to 47, while from 46 neither is.
  Manager()->AddNewPlatforms(2);

  EXPECT_EQ(static_cast<int>(Manager()->AllPlatforms().size()), c.after);
  const bool added = c.after > c.standing;
  // The second platform of the list is the one looked up, so a list cut off after its first entry
  // would be noticed.
  EXPECT_EQ(Manager()->GetPlatform(4, 40) != nullptr, added);
  EXPECT_EQ(SavedTextHas("\"4_40\""), added) << "the added platforms are written at once";
}

INSTANTIATE_TEST_SUITE_P(TowerSize, PlatformLevelUpTest,
                         ::testing::Values(LevelUpCase{"BelowTheLimit", 44, 46},
                                           LevelUpCase{"OneBelowTheLimitPassesIt", 45, 47},
                                           LevelUpCase{"AtTheLimit", 46, 46}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform_test
