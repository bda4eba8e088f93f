// What the tower answers the cat, box and box-cloner logic: free places,
// the first cats, the cats' kinds, actions on locations without a platform,
// and the state it shows the automation dump.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tests/game/field/platform/PlatformTestSupport.h"

namespace platform_test {
namespace {

using Level = test::LogLevel;
using engine::Vector2;

// Two ground platforms and three above them.
const std::vector<Placed> kSmallField = {
    {2, 0, "PF_Air"}, {4, 0, "PF_Air"}, {2, 2, "PF_Circle"}, {4, 2, "PF_Square"}, {6, 2, "PF_Circle"}};

// Each test begins with the five platforms standing and no cat or box on them. The tests that loop
// over cases keep one tower for the whole loop, so a case has to take its own cats and boxes away
// before the next one starts.
class PlatformQueriesTest : public PlatformFieldTest {
 protected:
  void SetUp() override {
    // The content has to be on disk first, because the build started by BuildTower reads its
    // tables, templates and pictures from these bundles.
    WriteField(kSmallField);
    BuildTower();
  }
  // Ground platforms can hold a cat only through the save; put one there directly.
  void PlaceCatOnGround(float x) { Manager()->GetPlatform(x, 0)->CloneCat("Cat1_1", 0, false); }
};

// EmptyLoc, IsFull and FreePlaceCount must agree. With cats on (2, 2) and (6, 2) and a box on (4,
// 2), the list is empty, the count is 0 and the field is full, although (2, 0) and (4, 0) stand
// unused.
TEST_F(PlatformQueriesTest, FreePlacesNeverIncludeTheGroundRow) {
  struct Case {
    const char* name;
    std::vector<Vector2> cats;
    std::vector<Vector2> boxes;
    bool catOnGround;
    // Compared as a vector, so the order counts too: the free places come in the order of
    // kSmallField.
    std::vector<Vector2> empty;
    bool full;
  };
  const std::vector<Case> cases = {
      {"nothing placed", {}, {}, false, {{2, 2}, {4, 2}, {6, 2}}, false},
      {"a box and a cat", {{6, 2}}, {{2, 2}}, false, {{4, 2}}, false},
      {"upper rows taken, ground empty", {{2, 2}, {6, 2}}, {{4, 2}}, false, {}, true},
      {"a cat on the ground frees nothing", {}, {}, true, {{2, 2}, {4, 2}, {6, 2}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Vector2 at : c.cats) Manager()->CloneCat(at.x, at.y, "Cat1_1");
    for (const Vector2 at : c.boxes) Manager()->CloneBox(at.x, at.y, eBoxType::Common);
    if (c.catOnGround) PlaceCatOnGround(2);
    EXPECT_EQ(Manager()->EmptyLoc(), c.empty);
    EXPECT_EQ(Manager()->IsFull(), c.full);
    EXPECT_EQ(Manager()->FreePlaceCount(), static_cast<int>(c.empty.size()));
    // Clear the field for the next case.
    for (Platform* platform : Manager()->AllPlatforms()) {
      // Switch the object off while the platform still points to it; after SetCat(nullptr) this
      // loop could no longer reach it, and it would stay active into the next case.
      if (platform->Cat()) platform->Cat()->gameObject()->SetActive(false);
      if (platform->Box()) platform->Box()->gameObject()->SetActive(false);
      platform->SetCat(nullptr);
      platform->SetBox(nullptr);
    }
  }
}

// The platforms decide the order, not the placing: cats put on (6, 2), (4, 2), (2, 2) come back as
// those on (2, 2) and (4, 2). The number asked for does not shrink the result here either, since
// asking for one with two cats standing still gives both.
TEST_F(PlatformQueriesTest, GetCatsGivesAtMostTwoInPlatformOrder) {
  struct Case {
    const char* name;
    std::vector<Vector2> placedInThisOrder;
    int num;
    std::vector<Vector2> expected;  // platforms of the cats returned
  };
  const std::vector<Case> cases = {
      {"no cats", {}, 2, {}},
      {"one cat", {{4, 2}}, 2, {{4, 2}}},
      {"three cats, five asked", {{6, 2}, {4, 2}, {2, 2}}, 5, {{2, 2}, {4, 2}}},
      {"two cats, one asked", {{6, 2}, {2, 2}}, 1, {{2, 2}, {6, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Vector2 at : c.placedInThisOrder) Manager()->CloneCat(at.x, at.y, "Cat1_1");
    std::vector<Vector2> got;
    // The cats all share the ID "Cat1_1", so they are told apart by the location of the platform
    // each one stands on.
    for (::Cat* cat : Manager()->GetCats(c.num)) got.push_back(cat->Platform()->location);
    EXPECT_EQ(got, c.expected);
    for (Platform* platform : Manager()->AllPlatforms()) {
      if (platform->Cat()) platform->Cat()->gameObject()->SetActive(false);
      platform->SetCat(nullptr);
    }
  }
}

TEST_F(PlatformQueriesTest, CatKindsAreListedInPlatformOrderInOneReusedList) {
  Manager()->CloneCat(6, 2, "Cat1_3");
  Manager()->CloneCat(2, 2, "Cat1_1");
  Manager()->CloneBox(4, 2, eBoxType::Gift);
  // This is a reference to the manager's own list, which the next call refills. Its contents
  // therefore have to be checked before that call, and a caller that wants to keep them needs a
  // copy. The box on (4, 2) adds no entry.
  const std::vector<std::string>& first = Manager()->CatOnPlatformListID();
  EXPECT_EQ(first, (std::vector<std::string>{"Cat1_1", "Cat1_3"}));
  Manager()->GetPlatform(2, 2)->ChangeCat("Cat1_2");
  const std::vector<std::string>& second = Manager()->CatOnPlatformListID();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second, (std::vector<std::string>{"Cat1_2", "Cat1_3"}));
}

// All four ways of placing must update the record in memory, but the tutorial box must leave the
// saved text untouched.
TEST_F(PlatformQueriesTest, PlacingByLocationRecordsAndWritesOnlyWhereItShould) {
  struct Case {
    const char* name;
    void (*place)(PlatformManager*);
    bool written;
  };
  const std::vector<Case> cases = {
      {"cat", [](PlatformManager* m) { m->CloneCat(4, 2, "Cat1_1"); }, true},
      {"tutorial cat", [](PlatformManager* m) { m->TutorialCloneCat(4, 2, "Cat1_1"); }, true},
      {"box", [](PlatformManager* m) { m->CloneBox(4, 2, eBoxType::Common); }, true},
      {"tutorial box", [](PlatformManager* m) { m->TutorialCloneBox(4, 2, eBoxType::CommonTutorial); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the "4_2" entry written by an earlier case would still be found, and the
    // tutorial box would seem to have been written.
    engine::Preferences().DeleteAll();
    c.place(Manager());
    const PlatformSaveState* saved = PlayerDataSystem::Instance()->GetPlatformSaveState({4, 2});
    ASSERT_NE(saved, nullptr);
    const Platform* platform = Manager()->GetPlatform(4, 2);
    // The expected values come from the platform itself, so both fields are checked in each case:
    // after a box is placed, CatID must be empty again and not keep the "Cat1_1" of the case
    // before.
    EXPECT_EQ(saved->CatID, platform->Cat() ? platform->Cat()->ID : "");
    EXPECT_EQ(saved->BoxType, platform->Box() ? platform->Box()->BoxType : eBoxType::None);
    EXPECT_EQ(SavedTextHas("\"4_2\""), c.written);
    for (Platform* each : Manager()->AllPlatforms()) {
      if (each->Cat()) each->Cat()->gameObject()->SetActive(false);
      if (each->Box()) each->Box()->gameObject()->SetActive(false);
      each->SetCat(nullptr);
      each->SetBox(nullptr);
    }
  }
}

TEST_F(PlatformQueriesTest, ActionsWhereNoPlatformStandsOnlyLog) {
  struct Case {
    const char* name;
    void (*act)(PlatformManager*);
  };
  const std::vector<Case> cases = {
      {"CloneCat", [](PlatformManager* m) { m->CloneCat(9, 9, "Cat1_1"); }},
      {"TutorialCloneCat", [](PlatformManager* m) { m->TutorialCloneCat(9, 9, "Cat1_1"); }},
      {"CloneBox", [](PlatformManager* m) { m->CloneBox(9, 9, eBoxType::Common); }},
      {"TutorialCloneBox", [](PlatformManager* m) { m->TutorialCloneBox(9, 9, eBoxType::CommonTutorial); }},
      {"AddSelected", [](PlatformManager* m) { m->AddSelected(9, 9); }},
      {"Change plate", [](PlatformManager* m) { m->Change(9, 9, 2); }},
      {"Change colours", [](PlatformManager* m) { m->Change(9, 9, "FF0000FF", "00FF00FF"); }},
      {"ShowTutorialOnPlatform",
       [](PlatformManager* m) { m->ShowTutorialOnPlatform(eTutorialStep::None, 9, 9); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drop the lines of the build and of earlier cases, so that the count of exactly one below
    // belongs to this action alone.
    ClearLines();
    c.act(Manager());
    EXPECT_EQ(CountLines(Level::Debug, "Not ContainsKey((9, 9))"), 1);
    // Asking for a missing location must not create a record for it as a side effect.
    EXPECT_EQ(PlayerDataSystem::Instance()->GetPlatformSaveState({9, 9}), nullptr);
    EXPECT_EQ(Manager()->AllPlatforms().size(), kSmallField.size());
    EXPECT_TRUE(Manager()->Selecteds().empty());
    for (const Platform* platform : Manager()->AllPlatforms()) EXPECT_FALSE(platform->HasTutorialHandler());
  }
}

TEST_F(PlatformQueriesTest, DumpShowsEveryPlatformAndTheFreePlaces) {
  Manager()->CloneCat(2, 2, "Cat1_2");
  Manager()->CloneBox(6, 2, eBoxType::Rare);
  const auto dump = nlohmann::json::parse(Manager()->DumpJson());
  ASSERT_TRUE(dump.contains("at"));
  // Empty and ground platforms are listed too, so the size is five and not just the two occupied
  // ones.
  EXPECT_EQ(dump["at"].size(), kSmallField.size());
  EXPECT_EQ(dump["free"], 1) << "only (4, 2): the ground row does not count";
  const auto& withCat = dump["at"]["2_2"];
  // Plate 1 comes from the fixture row "PF_Circle", and the white below is what the generation
  // table's "default" ColorID turns into.
  EXPECT_EQ(withCat["plate"], 1);
  EXPECT_EQ(withCat["color"], "FFFFFFFF");
  EXPECT_EQ(withCat["cat"], "Cat1_2");
  EXPECT_EQ(withCat["box"], "None");
  // Compared with the live cat's state, so the test does not depend on which state a newly placed
  // cat is in.
  EXPECT_EQ(withCat["catState"], CatNowStateName(Manager()->GetPlatform(2, 2)->Cat()->catNowState));
  const auto& withBox = dump["at"]["6_2"];
  EXPECT_EQ(withBox["cat"], "");
  EXPECT_EQ(withBox["catState"], "None");
  EXPECT_EQ(withBox["box"], "Rare");
  EXPECT_EQ(dump["at"]["4_2"]["plate"], 2);
}

}  // namespace
}  // namespace platform_test
