// Each per-field accessor reads its own field: a row gives every field a
// different value, so an accessor wired to the wrong member shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "content/tables/AchievementTable.h"
#include "content/tables/CatTable.h"
#include "content/tables/ColorCodeTable.h"
#include "content/tables/DailyTable.h"
#include "content/tables/DailyWheelTable.h"
#include "content/tables/ExpTable.h"
#include "content/tables/GachaMachineTable.h"
#include "content/tables/GachaTable.h"
#include "content/tables/ItemTable.h"
#include "content/tables/PlateTable.h"
#include "content/tables/PlatformGenerateTable.h"
#include "content/tables/PlatformTable.h"
#include "content/tables/SlotTable.h"

namespace {

using table_test::TableTest;

// One accessor check, with the value read and the value wanted both held as text, so that string,
// integer, byte, bool and float fields fit in one list.
struct Read {
  const char* field;
  std::string actual;
  std::string expected;
};

// Taking a 64-bit integer widens whatever integer type an accessor gives. A byte of 3 therefore
// prints as "3" and not as the character with that code, a true prints as "1", and large amounts
// keep their digits.
std::string Text(std::int64_t number) { return std::to_string(number); }

// EXPECT_EQ lets the loop go on after a mismatch, so a single run names all the wrong accessors of
// a table.
void ExpectAll(const std::vector<Read>& reads) {
  for (const auto& read : reads) EXPECT_EQ(read.actual, read.expected) << read.field;
}

class FieldAccessorTest : public TableTest {};

// Profit and Cost lie above 2147483647, the largest 32-bit int, so an accessor or field that
// narrowed them would give other digits. The three decorations differ as well, which shows a
// mix-up between slots.
TEST_F(FieldAccessorTest, CatTable) {
  const CatTable t(R"({"c": {"Asset": "a", "LocalName": "n", "LocalInfo": "i", "Stage": 2, "Level": 3,
      "Next": "x", "Exp": 4, "Profit": 5000000000, "Cost": 6000000000, "Decoration1": "d1",
      "Decoration2": "d2", "Decoration3": "d3", "Photo": "p"}})");
  ExpectAll({{"Asset", t.Asset("c"), "a"},
             {"LocalName", t.LocalName("c"), "n"},
             {"LocalInfo", t.LocalInfo("c"), "i"},
             {"Stage", Text(t.Stage("c")), "2"},
             {"Level", Text(t.Level("c")), "3"},
             {"Next", t.Next("c"), "x"},
             {"Exp", Text(t.Exp("c")), "4"},
             {"Profit", Text(t.Profit("c")), "5000000000"},
             {"Cost", Text(t.Cost("c")), "6000000000"},
             {"Decoration1", t.Decoration1("c"), "d1"},
             {"Decoration2", t.Decoration2("c"), "d2"},
             {"Decoration3", t.Decoration3("c"), "d3"},
             {"Photo", t.Photo("c"), "p"}});
}

// Only tells whether the stored value is 1, so its expected "1" is a true turned into a number by
// Text, while the "2" and "3" of Stage and Rank are the stored numbers themselves.
TEST_F(FieldAccessorTest, ItemTable) {
  const ItemTable t(R"({"i": {"LocalName": "n", "Stage": 2, "Rank": 3, "Feature": "f", "Only": 1}})");
  ExpectAll({{"LocalName", t.LocalName("i"), "n"},
             {"Stage", Text(t.Stage("i")), "2"},
             {"Rank", Text(t.Rank("i")), "3"},
             {"Feature", t.Feature("i"), "f"},
             {"Only", Text(t.Only("i")), "1"}});
}

// Five tables share one list, so the labels ItemID, Count and Probability occur more than once.
// Their expected values differ from table to table (ItemID is 19011, 101 and 1), and those values
// tell which table a failure comes from.
TEST_F(FieldAccessorTest, ExpGachaDailyAndPlateTables) {
  const ExpTable exp(R"({"1": {"Exp": 20}})");
  const GachaTable gacha(R"({"g": {"Pool": 11, "ItemID": "19011", "Probability": 30}})");
  const DailyTable daily(R"({"d": {"Day": 4, "ItemID": "101", "Count": 50}})");
  const DailyWheelTable wheel(R"({"w": {"ItemID": "1", "Count": 6, "Area": 7, "Probability": 0.5}})");
  const PlateTable plate(R"({"3": {"Name": "Fan", "SpriteCount": 2}})");
  // The wheel's probability is a float and cannot go through Text, which would cut 0.5 down to 0.
  // Both sides use std::to_string instead and so round alike, giving "0.500000".
  ExpectAll({{"Exp", Text(exp.Exp("1")), "20"},
             {"Pool", Text(gacha.Pool("g")), "11"},
             {"ItemID", gacha.ItemID("g"), "19011"},
             {"Probability", Text(gacha.Probability("g")), "30"},
             {"Day", Text(daily.Day("d")), "4"},
             {"ItemID", daily.ItemID("d"), "101"},
             {"Count", Text(daily.Count("d")), "50"},
             {"ItemID", wheel.ItemID("w"), "1"},
             {"Count", Text(wheel.Count("w")), "6"},
             {"Area", Text(wheel.Area("w")), "7"},
             {"Probability", std::to_string(wheel.Probability("w")), std::to_string(0.5f)},
             {"Name", plate.Name("3"), "Fan"},
             {"SpriteCount", Text(plate.SpriteCount("3")), "2"}});
}

TEST_F(FieldAccessorTest, GachaMachineTable) {
  // The pool numbers follow a scheme: the tens digit is the pool's position, and the last digit is
  // 1 for the pool and 2 for its percent. A 32 where 31 was wanted therefore means that the
  // percent of the third pool was read in place of the pool itself, and a 41 means that the fourth
  // pool was read.
  const GachaMachineTable t(R"({"m": {"LocalName": "n", "Icon": "i", "CostItem": "100", "CostItemValue": 2,
      "Times": 3, "Gacha1Pool": 11, "Gacha1PoolPercent": 12, "Gacha2Pool": 21, "Gacha2PoolPercent": 22,
      "Gacha3Pool": 31, "Gacha3PoolPercent": 32, "Gacha4Pool": 41, "Gacha4PoolPercent": 42,
      "Gacha5Pool": 51, "Gacha5PoolPercent": 52, "BonusGachaID": "b"}})");
  ExpectAll({{"LocalName", t.LocalName("m"), "n"},
             {"Icon", t.Icon("m"), "i"},
             {"CostItem", t.CostItem("m"), "100"},
             {"CostItemValue", Text(t.CostItemValue("m")), "2"},
             {"Times", Text(t.Times("m")), "3"},
             {"Gacha1Pool", Text(t.Gacha1Pool("m")), "11"},
             {"Gacha1PoolPercent", Text(t.Gacha1PoolPercent("m")), "12"},
             {"Gacha2Pool", Text(t.Gacha2Pool("m")), "21"},
             {"Gacha2PoolPercent", Text(t.Gacha2PoolPercent("m")), "22"},
             {"Gacha3Pool", Text(t.Gacha3Pool("m")), "31"},
             {"Gacha3PoolPercent", Text(t.Gacha3PoolPercent("m")), "32"},
             {"Gacha4Pool", Text(t.Gacha4Pool("m")), "41"},
             {"Gacha4PoolPercent", Text(t.Gacha4PoolPercent("m")), "42"},
             {"Gacha5Pool", Text(t.Gacha5Pool("m")), "51"},
             {"Gacha5PoolPercent", Text(t.Gacha5PoolPercent("m")), "52"},
             {"BonusGachaID", t.BonusGachaID("m"), "b"}});
}

TEST_F(FieldAccessorTest, AchievementTable) {
  // Times and ProfitValue are beyond the 32-bit range and must come back whole. ItemNUm is a text
  // field, so its number is quoted in the file and is compared without Text.
  const AchievementTable t(R"({"a": {"Type": 11, "Rank": 2, "LocalName": "n", "LocalInfo": "i",
      "Times": 9000000000, "ProfitType": 3, "ProfitValue": 8000000000, "ItemID": "101", "ItemNUm": "5",
      "Next": "b"}})");
  // Type is an enumeration and is compared on its own; the stored 11 must come out as MergeTimes.
  EXPECT_EQ(t.Type("a"), eAchievementType::MergeTimes);
  ExpectAll({{"Rank", Text(t.Rank("a")), "2"},
             {"LocalName", t.LocalName("a"), "n"},
             {"LocalInfo", t.LocalInfo("a"), "i"},
             {"Times", Text(t.Times("a")), "9000000000"},
             {"ProfitType", Text(t.ProfitType("a")), "3"},
             {"ProfitValue", Text(t.ProfitValue("a")), "8000000000"},
             {"ItemID", t.ItemID("a"), "101"},
             {"ItemNUm", t.ItemNUm("a"), "5"},
             {"Next", t.Next("a"), "b"}});
}

TEST_F(FieldAccessorTest, PlatformColourAndSlotTables) {
  const PlatformTable platform(R"({"p": {"PlateID": 4, "Adornment": "1+2"}})");
  const PlatformGenerateTable generate(
      R"({"g": {"Level": 2, "LocX": 3, "LocY": 4, "PlatformID": "p", "ColorID": "c"}})");
  // HexPlate and HexPillar take a row key, here "default", whereas ColorCode and Key of the same
  // table take a plate colour.
  const ColorCodeTable colour(R"({"default": {"HexPlate": "AABBCC", "HexPillar": "112233"}})");
  // CNumber must be at least 1 here. With a smaller weight the row would be rejected at load, and
  // TaskID, Parameter and CNumber would all read zero.
  const SlotTable slot(R"({"s": {"TaskID": 1, "Parameter": 2, "CNumber": 3}})");
  ExpectAll({{"PlateID", Text(platform.PlateID("p")), "4"},
             {"Adornment", platform.Adornment("p"), "1+2"},
             {"Level", Text(generate.Level("g")), "2"},
             {"LocX", Text(generate.LocX("g")), "3"},
             {"LocY", Text(generate.LocY("g")), "4"},
             {"PlatformID", generate.PlatformID("g"), "p"},
             {"ColorID", generate.ColorID("g"), "c"},
             {"HexPlate", colour.HexPlate("default"), "AABBCC"},
             {"HexPillar", colour.HexPillar("default"), "112233"},
             {"TaskID", Text(slot.TaskID("s")), "1"},
             {"Parameter", Text(slot.Parameter("s")), "2"},
             {"CNumber", Text(slot.CNumber("s")), "3"}});
  // Covers the loading as well as the reading of all four tables, so a rejected slot row or a
  // badly typed field would show up here as a line.
  EXPECT_TRUE(Lines().empty()) << Dump();
}

}  // namespace
