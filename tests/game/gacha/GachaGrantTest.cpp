// GachaGrant: counts, levels, first copies, the run's new-item lists and the
// achievement counts by rank.

#include "game/gacha/GachaGrant.h"

#include <string>
#include <vector>

#include "game/progress/AchievementManager.h"
#include "tests/game/gacha/GachaTestSupport.h"

namespace {

using gachatest::GachaTest;

class GachaGrantTest : public GachaTest {
 protected:
  static std::int64_t Counted(eAchievementType type) { return Record().AchievementRecords()[type]; }
};

TEST_F(GachaGrantTest, AFirstCopyIsNewAndARepeatIsNot) {
  // The same id twice in one call: the second entry must already see the copy given by the first,
  // so the counts run 0 to 1 and then 1 to 2.
  const std::vector<GachaUIData> granted = GachaGrant::AddItems({"11011", "11011"});
  ASSERT_EQ(granted.size(), 2u);
  EXPECT_TRUE(granted[0].IsNew);
  EXPECT_EQ(granted[0].OldCount, 0);
  EXPECT_EQ(granted[0].NewCount, 1);
  // Level 0 means not owned; the first copy brings level 1.
  EXPECT_EQ(granted[0].OldLevel, 0);
  EXPECT_EQ(granted[0].NewLevel, 1);
  EXPECT_FALSE(granted[1].IsNew);
  EXPECT_EQ(granted[1].OldCount, 1);
  EXPECT_EQ(granted[1].NewCount, 2);
  EXPECT_EQ(Record().GetItemCount("11011"), 2);
  EXPECT_EQ(GachaSystem::NewItems("CatParts"), std::vector<std::string>{"11011"}) << "listed once, when new";
  EXPECT_EQ(Counted(eAchievementType::KindsOfNProps), 1);
}

TEST_F(GachaGrantTest, FirstCopiesCountTowardTheKindsOfTheirRank) {
  // The ranks in the item table are 0, 1, 2 and 2, so the N and R counters rise by one and the SR
  // counter by two, whatever kind of item it is.
  GachaGrant::AddItems({"11011", "12090", "14090", "19013"});
  EXPECT_EQ(Counted(eAchievementType::KindsOfNProps), 1);
  EXPECT_EQ(Counted(eAchievementType::KindsOfRProps), 1);
  EXPECT_EQ(Counted(eAchievementType::KindsOfSRProps), 2);
  EXPECT_EQ(GachaSystem::NewItems("Plate"), std::vector<std::string>{"12090"});
  EXPECT_EQ(GachaSystem::NewItems("BackGround"), std::vector<std::string>{"14090"});
  EXPECT_FALSE(GachaSystem::HaveNewColor());
}

TEST_F(GachaGrantTest, UpgradesCountFromLevel2Upwards) {
  struct Case {
    std::int64_t countBefore;
    int upgrades;  // UpgradeRProps after one more copy of the R part "11012"
  };
  // 2 -> 3 is level 1 -> 2 (no upgrade), 7 -> 8 level 2 -> 3, 27 -> 28 level 3 -> 4, 5 -> 6 no level change.
  for (const Case& c : {Case{2, 0}, Case{7, 1}, Case{27, 1}, Case{5, 0}}) {
    // The cases share one record, so the item count is set outright and the counter put back to 0.
    // Otherwise the upgrade from the 7 to 8 case would still be counted in the next one.
    Record().SetItemCount("11012", c.countBefore);
    Record().AchievementRecords()[eAchievementType::UpgradeRProps] = 0;
    GachaGrant::AddItems({"11012"});
    EXPECT_EQ(Counted(eAchievementType::UpgradeRProps), c.upgrades) << "from count " << c.countBefore;
  }
}

TEST_F(GachaGrantTest, AnOwnedOneOffItemIsNotAddedAgain) {
  Record().AddItemCount("12090", 1);
  const std::vector<GachaUIData> granted = GachaGrant::AddItems({"12090"});
  // An item that cannot be added still gets its entry in the result, with its count left at 1.
  ASSERT_EQ(granted.size(), 1u);
  EXPECT_FALSE(granted[0].IsNew);
  EXPECT_EQ(granted[0].NewCount, 1);
  EXPECT_EQ(Record().GetItemCount("12090"), 1);
}

}  // namespace
