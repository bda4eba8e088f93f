// The platform table's GetData and the generation table's level index.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "content/tables/PlatformGenerateTable.h"
#include "content/tables/PlatformTable.h"

namespace {

using table_test::Level;
using table_test::TableTest;

class PlatformTablesTest : public TableTest {};

TEST_F(PlatformTablesTest, GetDataGivesTheRowOrLogsAndGivesZeros) {
  const PlatformTable table(R"({"p1": {"PlateID": 3, "Adornment": "1+4"}})");
  EXPECT_EQ(table.GetData("p1"), (PlatformData{3, "1+4"}));
  EXPECT_TRUE(Lines().empty()) << Dump();

  // A miss gives a plate number of zero and empty text, the same as a default-made row, so a
  // caller cannot tell the two apart by the value alone. The log line is the sign of a miss.
  EXPECT_EQ(table.GetData("p9"), PlatformData{});
  ASSERT_EQ(Lines().size(), 1u) << Dump();
  EXPECT_EQ(Lines()[0].level, Level::Debug);
  EXPECT_EQ(Lines()[0].text, "not ContainsKey(p9) !!!");
}

// Levels interleave in the file; each level's list keeps the file order.
constexpr const char* kGenerate = R"({
  "r1": {"Level": 2, "LocX": 0, "LocY": 0, "PlatformID": "a"},
  "r2": {"Level": 1, "LocX": 1, "LocY": 0, "PlatformID": "b"},
  "r3": {"Level": 2, "LocX": 2, "LocY": 1, "PlatformID": "c"},
  "r4": {"Level": 2, "LocX": 3, "LocY": 2, "PlatformID": "d"}
})";

// Gives the PlatformID of each row and not its key in the file: "r1" appears as "a". The four IDs
// differ, so comparing these lists checks both membership and order.
std::vector<std::string> Ids(const std::vector<sPlatformGenerate>& rows) {
  std::vector<std::string> ids;
  for (const auto& row : rows) ids.push_back(row.PlatformID);
  return ids;
}

TEST_F(PlatformTablesTest, LevelKeyDataGroupsTheRowsByLevelInFileOrder) {
  const PlatformGenerateTable table(kGenerate);
  // Levels 1 and 2 occur in the file, and no other level may have an entry.
  ASSERT_EQ(table.LevelKeyData.size(), 2u);
  EXPECT_EQ(Ids(table.LevelKeyData.at(1)), (std::vector<std::string>{"b"}));
  EXPECT_EQ(Ids(table.LevelKeyData.at(2)), (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_EQ(Ids(table.PlatformDatas(2)), (std::vector<std::string>{"a", "c", "d"}));
  // Index 1 of level 2 is "r3" and not "r2", because "r2" belongs to level 1 and is skipped.
  EXPECT_EQ(table.PlatformDatas(2)[1], table.Data("r3"));
  EXPECT_TRUE(Lines().empty()) << Dump();
}

TEST_F(PlatformTablesTest, PlatformDatasOfALevelWithoutRowsLogsAndGivesANewEmptyList) {
  const PlatformGenerateTable table(kGenerate);
  auto first = table.PlatformDatas(7);
  EXPECT_TRUE(first.empty());
  ASSERT_EQ(Lines().size(), 1u) << Dump();
  EXPECT_EQ(Lines()[0].level, Level::Debug);
  // Exact text, with a capital N and no exclamation marks, unlike the line that GetData of the
  // platform table logs.
  EXPECT_EQ(Lines()[0].text, "Not ContainsKey(7)");

  first.push_back(sPlatformGenerate{});  // a caller filling its list must not change the next answer
  EXPECT_TRUE(table.PlatformDatas(7).empty());
  // The lookup must not insert the missing level, as operator[] on a map would do; otherwise the
  // index would grow with each unknown level asked for.
  EXPECT_EQ(table.LevelKeyData.count(7), 0u);
}

}  // namespace
