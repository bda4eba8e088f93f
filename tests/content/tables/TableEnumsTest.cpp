// The plate and connector enumerations the connector tables are written in.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/tables/eConnector.h"
#include "content/tables/ePlate.h"

namespace {

// Checks how the two enumerations convert to and from text. Plates are parsed from their names and
// connectors from their decimal numbers, while ToName turns a value of either back into its member
// name. A text that fits no member gives nullopt, not a default member.
TEST(TableEnumsTest, PlateNamesAndNumbersMatch) {
  const std::vector<std::pair<std::string, int>> plates = {
      {"Air", 0},         {"Circle", 1},      {"Square", 2}, {"Fan", 3},  {"Hammock", 4},
      {"Cage_Square", 5}, {"Cage_Circle", 6}, {"Pipe", 7},   {"Nest", 8}, {"Swing", 9},
  };
  for (const auto& [name, number] : plates) {
    EXPECT_EQ(ParsePlate(name), static_cast<ePlate>(number)) << name;
    EXPECT_EQ(ToName(static_cast<ePlate>(number)), name);
  }
  // The whole text must match: another case, a trailing space or the number in place of the name
  // fails.
  for (const std::string bad : {"circle", "1", "", "Swing "}) EXPECT_EQ(ParsePlate(bad), std::nullopt) << bad;
  // 10 is one past Swing (9), and a value outside the members has an empty name.
  EXPECT_EQ(ToName(static_cast<ePlate>(10)), "");
}

// Membership decides, not a range: 17 and 21 parse, but 18 and 19 lie in a gap between them and
// fail.
TEST(TableEnumsTest, ConnectorNumbersParseOnlyForMembers) {
  const std::vector<std::pair<std::string, std::optional<eConnector>>> cases = {
      {"0", eConnector::None},       {"1", eConnector::Pillar_1}, {"3", eConnector::Pillar_3},
      {"17", eConnector::Pillar_17}, {"21", eConnector::StairL},  {"22", eConnector::StairR},
      {"18", std::nullopt},          {"19", std::nullopt},        {"23", std::nullopt},
      {"-1", std::nullopt},          {"", std::nullopt},          {"3a", std::nullopt},
      {" 3", std::nullopt},          {"StairL", std::nullopt},
  };
  for (const auto& [text, connector] : cases) EXPECT_EQ(ParseConnectorNumber(text), connector) << text;
  EXPECT_EQ(ToName(eConnector::StairR), "StairR");
  EXPECT_EQ(ToName(eConnector::Pillar_12), "Pillar_12");
}

}  // namespace
