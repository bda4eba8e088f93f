// The connector tables: plate names or numbers, ordered pairs, and the
// problems of a connector file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "content/tables/ConnectorTable.h"
#include "content/tables/PillarDownTable.h"
#include "content/tables/StairLTable.h"
#include "content/tables/StairRTable.h"
#include "content/tables/ePlate.h"

namespace {

using table_test::Level;
using table_test::TableTest;

// The tests build different connector tables on purpose: the file format, the pair lookup and the
// error lines are the same, and the name in an error line is that of the table built.
class ConnectorTableTest : public TableTest {};

// Plates are keyed by name or by number: "7" is reached below as Pipe and "8" as Nest.
// Circle/Square and Square/Circle hold different connectors, so a lookup that ignored the order of
// the pair would show.
constexpr const char* kPillars = R"({
  "Circle": {"Square": "3", "Circle": "1", "Air": "0"},
  "Square": {"Circle": "21"},
  "7":      {"Swing": "17", "8": "22"}
})";

TEST_F(ConnectorTableTest, GetConnectorsReadsOrderedPairsOfPlateNamesOrNumbers) {
  const PillarDownTable table(kPillars);
  struct Case {
    ePlate first;
    ePlate second;
    std::string connector;
  };
  const std::vector<Case> cases = {
      {ePlate::Circle, ePlate::Square, "3"}, {ePlate::Square, ePlate::Circle, "21"},
      {ePlate::Circle, ePlate::Circle, "1"}, {ePlate::Circle, ePlate::Air, "0"},
      {ePlate::Pipe, ePlate::Swing, "17"},   {ePlate::Pipe, ePlate::Nest, "22"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(table.GetConnectors(static_cast<int>(c.first), static_cast<int>(c.second)), c.connector)
        << ToName(c.first) << "/" << ToName(c.second);
  }
  // Three pairs under Circle, one under Square and two under "7" make six, so no pair was merged
  // or lost.
  EXPECT_EQ(table.pairs.size(), cases.size());
  EXPECT_TRUE(Lines().empty()) << Dump();
  EXPECT_TRUE(table.GetListID().empty()) << "the base row dictionary is not used";
}

TEST_F(ConnectorTableTest, DataIsTheFileAsReadInFileOrder) {
  // data holds the keys as written, so "7" stays "7" here although pairs knows it as a plate
  // number.
  const ConnectorTable table(kPillars);
  std::vector<std::string> outer;
  for (const auto& [plate, inner] : table.data) outer.push_back(plate);
  EXPECT_EQ(outer, (std::vector<std::string>{"Circle", "Square", "7"}));
  std::vector<std::string> inner;
  for (const auto& [plate, connector] : table.data.at("Circle")) inner.push_back(plate + "=" + connector);
  EXPECT_EQ(inner, (std::vector<std::string>{"Square=3", "Circle=1", "Air=0"}));
}

TEST_F(ConnectorTableTest, AnAbsentPairLogsItAsAListAndGivesEmptyText) {
  const StairRTable table(R"({"Fan": {"Hammock": "22"}})");
  // (Fan, Hammock) is present; the reverse pair is a separate entry and absent.
  EXPECT_EQ(table.GetConnectors(3, 4), "22");
  EXPECT_EQ(table.GetConnectors(4, 3), "");
  // The hit on [3, 4] logs nothing, so the single line belongs to the reversed pair.
  ASSERT_EQ(Lines().size(), 1u) << Dump();
  EXPECT_EQ(Lines()[0].level, Level::Debug);
  EXPECT_EQ(Lines()[0].text, "not ContainsKey([4, 3])");
}

// Plates become numbers before pairs are compared, so "Circle" and "1" collide although they are
// different JSON keys.
TEST_F(ConnectorTableTest, ARepeatedPairIsLoggedWithTheTableAndThePairAndTheFirstIsKept) {
  struct Case {
    const char* what;
    std::string text;
    std::string kept;
  };
  // In the first case Circle/Fan stores "3" for [1, 3], and "1"/Fan then names the same pair and
  // its "5" is dropped. In the second, "3" comes before "Fan" inside Circle, so "7" wins over "9".
  const std::vector<Case> cases = {
      {"name and number of the first plate", R"({"Circle": {"Fan": "3"}, "1": {"Fan": "5"}})", "3"},
      {"name and number of the second plate", R"({"Circle": {"3": "7", "Fan": "9"}})", "7"},
  };
  for (const auto& c : cases) {
    ClearLines();
    const StairLTable table(c.text);
    EXPECT_EQ(table.GetConnectors(1, 3), c.kept) << c.what;
    EXPECT_EQ(CountLines(Level::Error, {"StairLTable", "[1, 3]", "twice"}), 1) << c.what << "\n" << Dump();
  }
}

// Each text holds one bad entry followed by the good pair Fan/Fan. A size of 1 and the answer "1"
// show that the bad entry was skipped and that reading went on after it.
TEST_F(ConnectorTableTest, BadPlatesAndConnectorsAreLoggedAndLeftOut) {
  struct Case {
    const char* what;
    std::string text;
    std::string fragment;
  };
  // Plate names match by exact case, so "circle" is unknown. "18" lies between the accepted "17"
  // and "21", so a plain range check would not be enough to refuse it. An unquoted 3 is refused
  // too, although the text "3" is a valid connector.
  const std::vector<Case> cases = {
      {"unknown outer plate", R"({"Triangle": {"Circle": "3"}, "Fan": {"Fan": "1"}})", "\"Triangle\""},
      {"unknown inner plate", R"({"Fan": {"circle": "3", "Fan": "1"}})", "\"circle\""},
      {"connector out of the enumeration", R"({"Fan": {"Circle": "18", "Fan": "1"}})", "\"18\""},
      {"connector not a number", R"({"Fan": {"Circle": "Pillar_3", "Fan": "1"}})", "\"Pillar_3\""},
      {"connector not a string", R"({"Fan": {"Circle": 3, "Fan": "1"}})", "\"Circle\""},
  };
  for (const auto& c : cases) {
    ClearLines();
    const ConnectorTable table(c.text);
    EXPECT_EQ(table.pairs.size(), 1u) << c.what;
    EXPECT_EQ(table.GetConnectors(3, 3), "1") << c.what;
    EXPECT_TRUE(Logged(Level::Error, {"ConnectorTable", c.fragment})) << c.what << "\n" << Dump();
  }
}

}  // namespace
