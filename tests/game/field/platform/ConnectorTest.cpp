// Connectors: where they are made, which type the connector tables give
// them, which picture and row group that type draws with, and how the order
// of the platforms' checks decides a point shared by both stairs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/tables/eConnector.h"
#include "tests/game/field/platform/PlatformTestSupport.h"

namespace platform_test {
namespace {

using Level = test::LogLevel;

// Fixture connector tables. The pillar table's "abc" is no connector number, so the table leaves the
// entry out and the pair reads as missing; Square over Square has no entry at all.
const char* const kPillars = R"({
  "Circle": {"Air": "1", "Circle": "abc", "Square": "5"},
  "Square": {"Circle": "7", "Fan": "12"},
  "Fan": {"Circle": "5"}})";
const char* const kStairL =
    R"({"Square": {"Square": "21"}, "Fan": {"Fan": "21"}, "Circle": {"Circle": "0"}})";
const char* const kStairR = R"({"Square": {"Square": "22"}, "Circle": {"Circle": "22"}})";
// The default pair gives every new platform this pillar colour.
const char* const kColours = R"({"default": {"HexPlate": "FFFFFFFF", "HexPillar": "336699FF"}})";

struct TypeCase {
  const char* name;
  std::vector<Placed> platforms;
  float x, y;  // the connector's point
  eConnector type;
  std::string sprite;  // "" for none
  bool mirrored;
  int rowGroup;
  const char* missingPairLog;  // a fragment of the debug line, or nullptr
};

class ConnectorTypeTest : public PlatformFieldTest, public ::testing::WithParamInterface<TypeCase> {};
class ConnectorTest : public PlatformFieldTest {};

TEST_P(ConnectorTypeTest, PairOfPlatformsGivesTheTableType) {
  const TypeCase& c = GetParam();
  WriteField(c.platforms, {{"PillarDownTable", kPillars},
                           {"StairLTable", kStairL},
                           {"StairRTable", kStairR},
                           {"ColorCodeTable", kColours}});
  BuildTower();

  Connector* connector = Manager()->FindConnector(c.x, c.y);
  ASSERT_NE(connector, nullptr) << "two platforms meet here";
  EXPECT_EQ(connector->Type(), c.type) << ToName(connector->Type());
  EXPECT_EQ(SpriteName(connector->spriteRenderer.Get()), c.sprite);
  EXPECT_EQ(connector->spriteRenderer->flipX(), c.mirrored);
  EXPECT_EQ(connector->transform()->parent()->gameObject()->Name(), std::to_string(c.rowGroup));
  EXPECT_EQ(connector->spriteRenderer->sortingOrder(), static_cast<int>(c.y));
  EXPECT_EQ(connector->gameObject()->Name(), "Connector " + std::to_string(static_cast<int>(c.x)) + ", " +
                                                 std::to_string(static_cast<int>(c.y)));
  if (c.type != eConnector::None) {
    EXPECT_EQ(connector->ColorHex(), "336699FF");
  }
  if (c.missingPairLog) {
    EXPECT_GE(CountLines(Level::Debug, c.missingPairLog), 1);
  }
  const engine::Vector3 local = connector->transform()->localPosition();
  EXPECT_NEAR(local.x, (c.x - 4) * 3.2f, 1e-4f);
  EXPECT_NEAR(local.y, (c.y - 5) * 3.2f + 1.5f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ConnectorTypeTest,
    ::testing::Values(
        TypeCase{"PillarCircleOverAir",
                 {{4, 0, "PF_Air"}, {4, 2, "PF_Circle"}},
                 4,
                 1,
                 eConnector::Pillar_1,
                 "pillar_1",
                 false,
                 0,
                 nullptr},
        TypeCase{"PillarCircleOverSquare",
                 {{4, 2, "PF_Square"}, {4, 4, "PF_Circle"}},
                 4,
                 3,
                 eConnector::Pillar_5,
                 "pillar_5",
                 false,
                 2,
                 nullptr},
        // Pillar 7 reaches over the plate below it and so draws with its own row.
        TypeCase{"TallPillarDrawsInItsOwnRow",
                 {{4, 2, "PF_Circle"}, {4, 4, "PF_Square"}},
                 4,
                 3,
                 eConnector::Pillar_7,
                 "pillar_7",
                 false,
                 3,
                 nullptr},
        TypeCase{"TallPillarWithoutPicture",
                 {{4, 2, "PF_Fan"}, {4, 4, "PF_Square"}},
                 4,
                 3,
                 eConnector::Pillar_12,
                 "",
                 false,
                 3,
                 nullptr},
        TypeCase{"NonNumericEntryShowsNothing",
                 {{4, 2, "PF_Circle"}, {4, 4, "PF_Circle"}},
                 4,
                 3,
                 eConnector::None,
                 "",
                 false,
                 2,
                 "not ContainsKey([1, 1])"},
        TypeCase{"MissingPairShowsNothing",
                 {{4, 2, "PF_Square"}, {4, 4, "PF_Square"}},
                 4,
                 3,
                 eConnector::None,
                 "",
                 false,
                 2,
                 "not ContainsKey([2, 2])"},
        // Upper platform to the right: the left-leaning stair, drawn as the mirrored stair picture.
        TypeCase{"StairLeft",
                 {{4, 2, "PF_Square"}, {6, 4, "PF_Square"}},
                 5,
                 3,
                 eConnector::StairL,
                 "stair",
                 true,
                 2,
                 nullptr},
        TypeCase{"StairRight",
                 {{6, 2, "PF_Square"}, {4, 4, "PF_Square"}},
                 5,
                 3,
                 eConnector::StairR,
                 "stair",
                 false,
                 2,
                 nullptr},
        // Circle over Circle is "0" in the left table; the right pair is tried next, but no platforms stand
        // there, so nothing is drawn.
        TypeCase{"LeftPairWithoutStairTriesTheRightPair",
                 {{4, 2, "PF_Circle"}, {6, 4, "PF_Circle"}},
                 5,
                 3,
                 eConnector::None,
                 "",
                 false,
                 2,
                 nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectorTest, ARightStairIsFoundWhenTheLeftOneGivesNothing) {
  // (6, 4) over (4, 2) leans left; (4, 4) over (6, 2) leans right. The left pair (Fan over Circle) is
  // not in the left table, so the check coming from (6, 4) falls back to the right pair.
  WriteField({{6, 2, "PF_Square"}, {4, 2, "PF_Circle"}, {4, 4, "PF_Square"}, {6, 4, "PF_Fan"}},
             {{"PillarDownTable", kPillars}, {"StairLTable", kStairL}, {"StairRTable", kStairR}});
  BuildTower();
  Connector* connector = Manager()->FindConnector(5, 3);
  ASSERT_NE(connector, nullptr);
  EXPECT_EQ(connector->Type(), eConnector::StairR);
}

struct OrderCase {
  const char* name;
  std::vector<Placed> platforms;  // in the order they are built
  eConnector type;
};

class ConnectorOrderTest : public PlatformFieldTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ConnectorOrderTest, BothDiagonalsShareOneConnectorWhoseTypeTheLastCheckDecides) {
  const OrderCase& c = GetParam();
  WriteField(c.platforms, {{"StairLTable", kStairL}, {"StairRTable", kStairR}});
  BuildTower();
  Connector* connector = Manager()->FindConnector(5, 3);
  ASSERT_NE(connector, nullptr);
  EXPECT_EQ(connector->Type(), c.type);
  // Four platforms in a square: two pillars and the one stair point between them.
  EXPECT_EQ(Manager()->ConnectorCount(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    BuildOrder, ConnectorOrderTest,
    ::testing::Values(
        // The last platform is the upper right one: it checks the point to its lower left, left stair first.
        OrderCase{"UpperRightLast",
                  {{4, 2, "PF_Square"}, {6, 2, "PF_Square"}, {4, 4, "PF_Square"}, {6, 4, "PF_Square"}},
                  eConnector::StairL},
        // The last platform is the upper left one: it checks the point to its lower right, right stair first.
        OrderCase{"UpperLeftLast",
                  {{4, 2, "PF_Square"}, {6, 2, "PF_Square"}, {6, 4, "PF_Square"}, {4, 4, "PF_Square"}},
                  eConnector::StairR}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectorTest, ConnectorsAreMadeOnlyWhereAPairOfPlatformsMeets) {
  // Level 2 brings (6, 4), diagonal to both (4, 2) and (4, 6), and repeats the taken location (4, 2).
  WriteField({{4, 2, "PF_Square"},
              {8, 4, "PF_Square"},
              {4, 6, "PF_Square"},
              {6, 4, "PF_Square", 2},
              {4, 2, "PF_Circle", 2}});
  BuildTower();
  // (4, 2) and (8, 4) are too far apart; (4, 2) and (4, 6) are two rows apart.
  for (const engine::Vector2 point : std::vector<engine::Vector2>{{5, 3}, {6, 3}, {4, 3}, {4, 5}, {5, 5}})
    EXPECT_EQ(Manager()->GetConnector(point.x, point.y), nullptr) << point.x << ", " << point.y;
  EXPECT_EQ(Manager()->ConnectorCount(), 0u);

  Manager()->AddNewPlatforms(2);

  EXPECT_EQ(Manager()->AllPlatforms().size(), 4u) << "a taken location is not built twice";
  EXPECT_EQ(CountLines(Level::Warn, "already stands"), 1);
  EXPECT_EQ(Manager()->GetPlatform(4, 2)->data.PlateID, 2) << "the first platform there stays";
  EXPECT_EQ(Manager()->ConnectorCount(), 2u);
  Connector* lower = Manager()->FindConnector(5, 3);
  Connector* upper = Manager()->FindConnector(5, 5);
  ASSERT_NE(lower, nullptr);
  ASSERT_NE(upper, nullptr);
  EXPECT_EQ(Manager()->GetConnector(5, 3), lower) << "a point keeps its connector";
}

}  // namespace
}  // namespace platform_test
