// The behaviour every table shares through TableBase and TableReader: file
// order, absent keys, zero values for left-out or bad fields, duplicate keys
// and unreadable files.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "content/tables/AchievementTable.h"
#include "content/tables/CatTable.h"
#include "content/tables/DailyWheelTable.h"
#include "content/tables/ItemTable.h"
#include "content/tables/SlotGiftTable.h"
#include "content/tables/StairLTable.h"
#include "content/tables/TableLoadError.h"
#include "content/tables/ValueTable.h"

namespace {

using table_test::Level;
using table_test::TableTest;

class TableBaseTest : public TableTest {};

TEST_F(TableBaseTest, GetListIDKeepsTheFileOrderOfTheRows) {
  // Neither sorted nor reverse order, so a sorted or hashed map would show.
  const CatTable table(R"({"Cat1_3": {}, "Cat1_1": {}, "Cat1_10": {}, "Cat1_2": {}, "A": {}})");
  const std::vector<std::string> expected = {"Cat1_3", "Cat1_1", "Cat1_10", "Cat1_2", "A"};
  EXPECT_EQ(table.GetListID(), expected);
  EXPECT_EQ(table.GetListID(), expected) << "the cached list must not change on a second call";
}

TEST_F(TableBaseTest, AnEmptyTableGivesAnEmptyKeyListOnEveryCall) {
  const CatTable fromNothing;
  const CatTable fromEmptyObject("{}");
  // Asked twice, because a cache that takes an empty list for one not yet built goes down a
  // different path on the second call.
  for (const CatTable* table : {&fromNothing, &fromEmptyObject}) {
    EXPECT_TRUE(table->GetListID().empty());
    EXPECT_TRUE(table->GetListID().empty());
  }
  EXPECT_TRUE(Lines().empty()) << Dump();
}

TEST_F(TableBaseTest, DataOfAnAbsentKeyLogsAtDebugLevelAndGivesZeros) {
  const CatTable table(R"({"Cat1_1": {"Asset": "cat", "Level": 1, "Profit": 5}})");
  // Leaves the log empty before the lookup, so the one line expected below can come from Data
  // alone.
  ClearLines();
  EXPECT_EQ(table.Data("Cat9_9"), CatData{});
  ASSERT_EQ(Lines().size(), 1u) << Dump();
  EXPECT_EQ(Lines()[0].level, Level::Debug);
  EXPECT_EQ(Lines()[0].text, "Not ContainsKey : Cat9_9 !!!!");
}

TEST_F(TableBaseTest, DataOfAPresentKeyGivesTheRowWithLeftOutFieldsZero) {
  const CatTable table(R"({"Cat1_1": {"Asset": "cat", "Level": 3, "Profit": 5000000000}})");
  // Comparing the whole row, and not just the three fields that are set, covers the left-out ones
  // too. The Profit is above the 32-bit range and must not be cut.
  CatData expected;
  expected.Asset = "cat";
  expected.Level = 3;
  expected.Profit = 5000000000;
  EXPECT_EQ(table.Data("Cat1_1"), expected);
  EXPECT_TRUE(Lines().empty()) << "left-out fields are not an error\n" << Dump();
}

// Unlike Data, which logs an absent key, the accessors for single fields give zero or empty text
// without a line.
TEST_F(TableBaseTest, PerFieldAccessorsOfAnAbsentKeyGiveZeroSilently) {
  const CatTable table(R"({"Cat1_1": {"Asset": "cat", "Level": 3, "Profit": 7}})");
  ClearLines();
  EXPECT_EQ(table.Asset("nope"), "");
  EXPECT_EQ(table.Level("nope"), 0);
  EXPECT_EQ(table.Profit("nope"), 0);
  EXPECT_TRUE(Lines().empty()) << Dump();
}

TEST_F(TableBaseTest, NullAndUnknownMembersAreReadSilently) {
  // A null counts as a left-out field, and "Colour", which this table does not read, is passed
  // over. "Stage" comes last to show that reading went on after them.
  const CatTable table(R"({"Cat1_1": {"Level": null, "Asset": null, "Colour": "red", "Stage": 2}})");
  EXPECT_EQ(table.Level("Cat1_1"), 0);
  EXPECT_EQ(table.Asset("Cat1_1"), "");
  EXPECT_EQ(table.Stage("Cat1_1"), 2);
  EXPECT_TRUE(Lines().empty()) << Dump();
}

TEST_F(TableBaseTest, ValuesAtTheEdgesOfTheirTypesAreReadExactly) {
  // The 64-bit limits must not pass through a double, which holds whole numbers exactly up to 2^53
  // only: 9223372036854775807 would be rounded up to 9223372036854775808 and no longer fit.
  const CatTable cats(
      R"({"max": {"Level": 2147483647, "Profit": 9223372036854775807},
          "min": {"Level": -2147483648, "Profit": -9223372036854775808}})");
  const ItemTable items(R"({"i": {"Rank": 255, "Only": 0}})");
  // A whole number in the file is accepted for a float field, so 2 reads as 2.0 without an error.
  const DailyWheelTable wheel(R"({"whole": {"Probability": 2}, "part": {"Probability": 0.25}})");
  EXPECT_EQ(cats.Level("max"), 2147483647);
  EXPECT_EQ(cats.Profit("max"), INT64_MAX);
  EXPECT_EQ(cats.Level("min"), INT32_MIN);
  EXPECT_EQ(cats.Profit("min"), INT64_MIN);
  EXPECT_EQ(items.Rank("i"), 255);
  EXPECT_FLOAT_EQ(wheel.Probability("whole"), 2.0f);
  EXPECT_FLOAT_EQ(wheel.Probability("part"), 0.25f);
  EXPECT_TRUE(Lines().empty()) << Dump();
}

// A wrong value reads zero, leaves the row's other fields alone and gives one
// error line that names the table, the row and the field.
struct BadValueCase {
  const char* what;
  // The name expected in the error line; it has to match the table that the function below builds.
  std::string table;
  std::string field;
  // The JSON object of one row, which the test wraps under the key "r".
  std::string row;
  // Loads the text and tells whether the field read zero and field "Stage"/"Count" kept 7.
  std::function<bool(const std::string& content)> readsZeroKeepingTheRest;
  std::string detail;  // what the error line says about the value
};

TEST_F(TableBaseTest, AWrongTypeOrOutOfRangeValueIsLoggedAndReadsZero) {
  // These helpers build the table inside the call, so the lines from loading arrive after
  // ClearLines. The second half of the check looks at a neighbouring field set to 7, which would
  // read zero if the whole row were dropped because of one bad value.
  const auto catLevel = [](const std::string& c) {
    const CatTable t(c);
    return t.Level("r") == 0 && t.Stage("r") == 7;
  };
  const auto catAsset = [](const std::string& c) {
    const CatTable t(c);
    return t.Asset("r").empty() && t.Stage("r") == 7;
  };
  const auto catProfit = [](const std::string& c) {
    const CatTable t(c);
    return t.Profit("r") == 0 && t.Stage("r") == 7;
  };
  const auto itemRank = [](const std::string& c) {
    const ItemTable t(c);
    return t.Rank("r") == 0 && t.Stage("r") == 7;
  };
  // The neighbour that must survive is Count for this table and Times for the achievements.
  const auto wheelProbability = [](const std::string& c) {
    const DailyWheelTable t(c);
    return t.Probability("r") == 0.0f && t.Count("r") == 7;
  };
  // The value-initialised type is 0, which is no member of the enumeration, as the "type 0" case
  // shows, so a refused type cannot be taken for a real one.
  const auto achievementType = [](const std::string& c) {
    const AchievementTable t(c);
    return t.Type("r") == eAchievementType{} && t.Times("r") == 7;
  };
  // Several values lie just past an edge: -2147483649 is one below the smallest int, and
  // 9223372036854775808 is one above the largest 64-bit one. 1e39 fits a double but not a float,
  // whose limit is about 3.4e38. Types 0 and 12 fit a byte and fail as members of the enumeration,
  // while 256 already fails the byte check and so has a different message.
  const std::vector<BadValueCase> cases = {
      {"string for int", "CatTable", "Level", R"({"Level": "5", "Stage": 7})", catLevel, "should be an int"},
      {"fraction for int", "CatTable", "Level", R"({"Level": 2.5, "Stage": 7})", catLevel,
       "should be an int"},
      {"bool for int", "CatTable", "Level", R"({"Level": true, "Stage": 7})", catLevel, "should be an int"},
      {"int too big", "CatTable", "Level", R"({"Level": 3000000000, "Stage": 7})", catLevel,
       "outside the int range"},
      {"int too small", "CatTable", "Level", R"({"Level": -2147483649, "Stage": 7})", catLevel,
       "outside the int range"},
      {"number for string", "CatTable", "Asset", R"({"Asset": 5, "Stage": 7})", catAsset,
       "should be a string"},
      {"object for string", "CatTable", "Asset", R"({"Asset": {"a": 1}, "Stage": 7})", catAsset,
       "should be a string"},
      {"64-bit too big", "CatTable", "Profit", R"({"Profit": 9223372036854775808, "Stage": 7})", catProfit,
       "outside the 64-bit int range"},
      {"string for 64-bit", "CatTable", "Profit", R"({"Profit": "10", "Stage": 7})", catProfit,
       "should be a 64-bit int"},
      {"byte 300", "ItemTable", "Rank", R"({"Rank": 300, "Stage": 7})", itemRank,
       "outside the byte range 0 to 255"},
      {"byte -1", "ItemTable", "Rank", R"({"Rank": -1, "Stage": 7})", itemRank,
       "outside the byte range 0 to 255"},
      {"string for byte", "ItemTable", "Rank", R"({"Rank": "1", "Stage": 7})", itemRank, "should be a byte"},
      {"string for float", "DailyWheelTable", "Probability", R"({"Probability": "0.5", "Count": 7})",
       wheelProbability, "should be a number"},
      {"float too big", "DailyWheelTable", "Probability", R"({"Probability": 1e39, "Count": 7})",
       wheelProbability, "outside the float range"},
      {"type 12", "AchievementTable", "Type", R"({"Type": 12, "Times": 7})", achievementType,
       "no eAchievementType"},
      {"type 0", "AchievementTable", "Type", R"({"Type": 0, "Times": 7})", achievementType,
       "no eAchievementType"},
      {"type 256", "AchievementTable", "Type", R"({"Type": 256, "Times": 7})", achievementType,
       "outside the byte range"},
  };
  for (const auto& c : cases) {
    ClearLines();
    // For the first case the text becomes {"r": {"Level": "5", "Stage": 7}}.
    EXPECT_TRUE(c.readsZeroKeepingTheRest(R"({"r": )" + c.row + "}")) << c.what;
    // One line in all: loading reports the bad value once, and the accessors used by the check add
    // nothing.
    ASSERT_EQ(Lines().size(), 1u) << c.what << "\n" << Dump();
    EXPECT_EQ(Lines()[0].level, Level::Error) << c.what;
    EXPECT_TRUE(Logged(Level::Error, {c.table, "row \"r\"", "field \"" + c.field + "\"", c.detail}))
        << c.what << "\n"
        << Dump();
  }
}

TEST_F(TableBaseTest, ARowThatIsNoObjectIsLoggedAndReadsZero) {
  const CatTable table(R"({"Cat1_1": 5, "Cat1_2": {"Level": 2}})");
  // The bad row keeps its key and its place in the list, unlike a slot row without a usable
  // weight, which is left out altogether.
  EXPECT_EQ(table.GetListID(), (std::vector<std::string>{"Cat1_1", "Cat1_2"}));
  EXPECT_EQ(table.Data("Cat1_1"), CatData{});
  EXPECT_EQ(table.Level("Cat1_2"), 2);
  EXPECT_EQ(CountLines(Level::Error, {"CatTable", "\"Cat1_1\"", "not an object"}), 1) << Dump();
}

TEST_F(TableBaseTest, ARepeatedKeyIsLoggedAndTheFirstOneIsKept) {
  // The second "a" comes after "b", so the two copies are not neighbours, and the list must still
  // name "a" once, at its first place.
  const CatTable rows(R"({"a": {"Level": 1}, "b": {"Level": 5}, "a": {"Level": 2}})");
  EXPECT_EQ(rows.GetListID(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(rows.Level("a"), 1);
  EXPECT_EQ(CountLines(Level::Error, {"CatTable", "\"a\"", "twice"}), 1) << Dump();

  ClearLines();
  // The same rule holds one level down: of two "Level" members in a row the first counts, and the
  // error line names both the row and the member.
  const CatTable members(R"({"a": {"Level": 1, "Level": 2}})");
  EXPECT_EQ(members.Level("a"), 1);
  EXPECT_EQ(CountLines(Level::Error, {"CatTable", "\"a\"", "\"Level\"", "twice"}), 1) << Dump();
}

TEST_F(TableBaseTest, AnUnreadableFileThrowsTableLoadErrorNamingTheTable) {
  // Covers empty and cut-off text, well-formed JSON whose root is no object, a missing value, a
  // second root after the first, and single quotes. A file that is wrong as a whole throws,
  // whereas a bad row or field is logged and the rest is kept.
  const std::vector<std::string> texts = {
      "", "{", "[]", "42", "\"text\"", "null", R"({"a": {"Level": 1})", R"({"a": })", "{} {}", "{'a': {}}",
  };
  for (const auto& text : texts) {
    try {
      const CatTable table(text);
      // Reached when the constructor did not throw. ADD_FAILURE records the failure and lets the
      // loop go on to the other texts; an exception of another type would leave the loop and end
      // the test as failed.
      ADD_FAILURE() << "no error for: " << text;
    } catch (const TableLoadError& error) {
      EXPECT_EQ(error.TableName(), "CatTable") << text;
      EXPECT_FALSE(error.ParserMessage().empty()) << text;
      EXPECT_NE(std::string(error.what()).find("CatTable"), std::string::npos) << text;
      // The full message must carry the parser's own words as well as the table name, so what()
      // alone is enough to find the fault in the file.
      EXPECT_NE(std::string(error.what()).find(error.ParserMessage()), std::string::npos) << text;
    }
  }
}

// The tables here share their loading code, so the name has to be that of the table being built
// and not that of a common base.
TEST_F(TableBaseTest, EveryTableKindReportsItsOwnNameWhenUnreadable) {
  struct Case {
    std::string name;
    // Wrapped in a function so that the constructor runs inside the try block and not while the
    // list of cases is being made.
    std::function<void()> load;
  };
  // StairLTable comes twice because "{" fails in parsing, while "[1]" parses and is refused for
  // its root, and both ways out must carry the name.
  const std::vector<Case> cases = {
      {"ValueTable", [] { ValueTable table("{"); }},
      {"SlotGiftTable", [] { SlotGiftTable table("{"); }},
      {"StairLTable", [] { StairLTable table("{"); }},
      {"StairLTable", [] { StairLTable table("[1]"); }},
  };
  for (const auto& c : cases) {
    try {
      c.load();
      ADD_FAILURE() << c.name;
    } catch (const TableLoadError& error) {
      EXPECT_EQ(error.TableName(), c.name);
    }
  }
}

}  // namespace
