// The colour table's "default" row and its index by plate colour.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "content/tables/ColorCodeTable.h"

namespace {

using table_test::Level;
using table_test::TableTest;

// "default" sits between the other two rows, so finding it cannot depend on its being first or
// last.
constexpr const char* kColours = R"({
  "red":     {"HexPlate": "FF0000", "HexPillar": "AA0000"},
  "default": {"HexPlate": "FFFFFF", "HexPillar": "CCCCCC"},
  "green":   {"HexPlate": "00FF00", "HexPillar": "00AA00"}
})";

class ColorCodeTableTest : public TableTest {};

TEST_F(ColorCodeTableTest, ColorCodeAndKeyFindTheRowByItsPlateColour) {
  const ColorCodeTable table(kColours);
  EXPECT_EQ(table.Default(), (sColorCode{"FFFFFF", "CCCCCC"}));
  struct Case {
    std::string hex;
    std::string key;
  };
  const std::vector<Case> cases = {{"FF0000", "red"}, {"00FF00", "green"}, {"FFFFFF", "default"}};
  // A plate colour leads to its row by three routes that must agree: "00FF00" gives "green"
  // through Key and through the first part of the index entry, and ColorCode gives the same row as
  // Data("green").
  for (const auto& c : cases) {
    EXPECT_EQ(table.Key(c.hex), c.key) << c.hex;
    EXPECT_EQ(table.ColorCode(c.hex), table.Data(c.key)) << c.hex;
    EXPECT_EQ(table.colorcodes.at(c.hex).first, c.key);
  }
  // "FFFFFF" is a real hit on the default row and not the fallback, so it must leave no line
  // either.
  EXPECT_TRUE(Lines().empty()) << Dump();
}

TEST_F(ColorCodeTableTest, AnUnknownPlateColourLogsAndFallsBackToDefault) {
  const ColorCodeTable table(kColours);
  // Exact text: another case or an alpha suffix is a different colour.
  for (const std::string hex : {"123456", "ff0000", "FF0000FF", ""}) {
    // Cleared for each colour, so the count below covers this colour's lookups alone.
    ClearLines();
    EXPECT_EQ(table.ColorCode(hex), table.Default()) << hex;
    EXPECT_EQ(table.Key(hex), "default") << hex;
    // Asking for the row and for the key of an unknown colour leaves two lines in all, with the
    // same text.
    ASSERT_EQ(Lines().size(), 2u) << Dump();
    for (const auto& line : Lines()) {
      EXPECT_EQ(line.level, Level::Debug);
      EXPECT_EQ(line.text, hex + " is not in Key");
    }
  }
}

TEST_F(ColorCodeTableTest, ARepeatedPlateColourIsLoggedAndTheFirstRowKeepsIt) {
  const ColorCodeTable table(R"({
    "default": {"HexPlate": "FFFFFF"},
    "blue":    {"HexPlate": "0000FF", "HexPillar": "000011"},
    "navy":    {"HexPlate": "0000FF", "HexPillar": "000022"}
  })");
  // "blue" stands before "navy" in the file, so it owns the index entry for "0000FF"; "navy" can
  // then be reached by its key but not by its colour.
  EXPECT_EQ(table.Key("0000FF"), "blue");
  EXPECT_EQ(table.ColorCode("0000FF").HexPillar, "000011");
  EXPECT_EQ(table.GetListID().size(), 3u) << "both rows stay in the table";
  EXPECT_EQ(CountLines(Level::Error, {"ColorCodeTable", "\"blue\"", "\"navy\"", "0000FF"}), 1) << Dump();
}

}  // namespace
