// LoadJson: each table is made once from the table bundle, which stays open;
// a missing or malformed table file is logged with its name and gives an
// empty table instead of a crash.

#include <gtest/gtest.h>

#include <filesystem>

#include "content/tables/AchievementTable.h"
#include "content/tables/CatTable.h"
#include "content/tables/ColorCodeTable.h"
#include "content/tables/DailyTable.h"
#include "content/tables/DailyWheelTable.h"
#include "content/tables/ExpTable.h"
#include "content/tables/GachaMachineTable.h"
#include "content/tables/GachaTable.h"
#include "content/tables/ItemTable.h"
#include "content/tables/LocalizationTable.h"
#include "content/tables/PillarDownTable.h"
#include "content/tables/PlateTable.h"
#include "content/tables/PlatformGenerateTable.h"
#include "content/tables/PlatformTable.h"
#include "content/tables/SlotGiftTable.h"
#include "content/tables/SlotRareTable.h"
#include "content/tables/SlotTable.h"
#include "content/tables/StairLTable.h"
#include "content/tables/StairRTable.h"
#include "content/tables/ValueTable.h"
#include "support/ShippedContent.h"
#include "tests/content/resources/ResourceTestSupport.h"

namespace {

using restest::ResourceTest;

// Packs small JSON tables into a table bundle in the test's own content folder, loads them through
// ResourceStation::LoadJson and checks three things: the returned table, how often a bundle was
// opened, and which error lines were captured. The station's state is static, so the kept tables
// and the open bundle outlive a single call. The tests rely on that for reuse and must reset it
// where a fresh read is wanted. The last test repacks the shipped table files and runs every
// listed table type through the same path.
constexpr const char* kCats = R"({"Cat1_1": {"Stage": 1, "Level": 1, "Next": "Cat1_2"}})";
constexpr const char* kValues = R"({"Common": {"MaxMoney": 1000}})";

// ErrorsAbout is public because ExpectEveryShippedTableHasRows is a free function, and CountLines
// is a protected member of the base fixture.
class ResourceTablesTest : public ResourceTest {
 public:
  std::size_t ErrorsAbout(const std::string& name) const { return CountLines(engine::LogType::Error, name); }
};

TEST_F(ResourceTablesTest, ATableIsMadeOnceAndHandedOutAgainWithoutReading) {
  MakeBundle(eBundle::table, {{"CatTable.json", kCats}, {"ValueTable.json", kValues}});
  CatTable* first = ResourceStation::LoadJson<CatTable>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Next("Cat1_1"), "Cat1_2");
  // Taken after the first load, so the later comparison counts only what the second call opens.
  const int opens = ResourceStation::BundleOpenCount();
  // Even with the bundle gone, the kept table comes back: nothing is read again.
  std::filesystem::remove(ResourceStation::BundleFullPath(eBundle::table));
  EXPECT_EQ(ResourceStation::LoadJson<CatTable>(), first);
  EXPECT_EQ(ResourceStation::BundleOpenCount(), opens);
  EXPECT_EQ(ResourceStation::tables.count("CatTable"), 1u);
}

TEST_F(ResourceTablesTest, TheTableBundleStaysOpenForEveryTable) {
  MakeBundle(eBundle::table, {{"CatTable.json", kCats}, {"ValueTable.json", kValues}});
  ResourceStation::LoadJson<CatTable>();
  ResourceStation::LoadJson<ValueTable>();
  EXPECT_EQ(ResourceStation::BundleOpenCount(), 1);
  ASSERT_EQ(ResourceStation::AssetBundleTemp.count(eBundle::table), 1u);
  EXPECT_TRUE(ResourceStation::AssetBundleTemp.at(eBundle::table)->IsLoaded());
  // TempAb must point at the very bundle held in AssetBundleTemp, not at a second opening of the
  // same file.
  EXPECT_EQ(ResourceStation::TempAb, ResourceStation::AssetBundleTemp.at(eBundle::table));
}

TEST_F(ResourceTablesTest, AnUnreadableTableGivesAnEmptyTableAndOneLineNamingIt) {
  struct Case {
    const char* name;
    bool makeBundle;
    const char* catTable;  // nullptr: not in the bundle
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"malformed", true, "{\"Cat1_1\": ", "malformed"},
      {"not an object", true, "[1, 2, 3]", "malformed"},
      {"an object without rows", true, "{}", "no rows"},
      {"missing from the bundle", true, nullptr, "not in the table bundle"},
      {"no table bundle", false, nullptr, "not in the table bundle"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the reset, LoadJson would hand back the table kept from the previous case, and the
    // new file would never be read.
    ResourceStation::ResetForTests();
    // The last case needs the file gone. On the first pass there is nothing to delete, and remove
    // then just returns false.
    std::filesystem::remove(ResourceStation::BundleFullPath(eBundle::table));
    if (c.makeBundle) {
      // ValueTable.json is valid in every bundle made here, so the bundle itself opens and only
      // the CatTable entry differs between cases.
      std::vector<restest::File> files = {{"ValueTable.json", kValues}};
      if (c.catTable) files.push_back({"CatTable.json", c.catTable});
      MakeBundle(eBundle::table, files);
    }
    // Captured lines pile up over the whole loop, so each case measures its own growth instead of
    // an absolute count.
    const std::size_t before = CountLines(engine::LogType::Error, "CatTable");
    CatTable* table = ResourceStation::LoadJson<CatTable>();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->GetListID().empty());
    EXPECT_EQ(table->Level("Cat1_1"), 0) << "the game runs on zeros";
    EXPECT_TRUE(Logged(engine::LogType::Error, {"CatTable", c.logged}));
    EXPECT_EQ(ResourceStation::LoadJson<CatTable>(), table) << "the empty table is kept too";
    // Counted after the second LoadJson, so it also proves that handing out the kept empty table
    // logs nothing more.
    EXPECT_EQ(CountLines(engine::LogType::Error, "CatTable"), before + 1) << "logged once";
  }
}

// Every table the game ships reads through the station with rows and without an error line.
template <class... Tables>
void ExpectEveryShippedTableHasRows(ResourceTablesTest& test) {
  (
      [&test] {
        // The type name serves as trace label and as the text searched for in error lines, so a
        // failure names the table it belongs to.
        const std::string name = engine::TypeName<Tables>();
        SCOPED_TRACE(name);
        const std::size_t errors = test.ErrorsAbout(name);
        const Tables* table = ResourceStation::LoadJson<Tables>();
        // The fold calls one lambda per table type, from left to right. A failed ASSERT returns
        // only from its own lambda, so the remaining tables are still checked.
        ASSERT_NE(table, nullptr);
        EXPECT_GT(table->RowCount(), 0u);
        EXPECT_EQ(test.ErrorsAbout(name), errors);
      }(),
      ...);
}

TEST_F(ResourceTablesTest, EveryShippedTableLoadsWithRows) {
  // The content path points at the test's folder, so the shipped JSON files are read one by one
  // and packed into a new bundle there. The directory walk does not descend into subfolders.
  std::vector<restest::File> files;
  for (const auto& entry : std::filesystem::directory_iterator(test::ShippedBundles() / "table"))
    if (entry.path().extension() == ".json")
      files.push_back({entry.path().filename().string(), test::ReadFile(entry.path())});
  MakeBundle(eBundle::table, files);
  ExpectEveryShippedTableHasRows<
      AchievementTable, CatTable, ColorCodeTable, DailyTable, DailyWheelTable, ExpTable, GachaMachineTable,
      GachaTable, ItemTable, LocalizationTable, PillarDownTable, PlateTable, PlatformGenerateTable,
      PlatformTable, SlotGiftTable, SlotRareTable, SlotTable, StairLTable, StairRTable, ValueTable>(*this);
  // Having rows does not prove that a value was read from them, so one known value is checked as
  // well. The table is the one kept from the call above.
  EXPECT_GT(ResourceStation::LoadJson<ValueTable>()->MaxMoney(), 0);
}

}  // namespace
