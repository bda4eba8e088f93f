// The slot tables: rows without a usable weight are rejected at load, and the
// draw is weighted by CNumber through the engine's seedable random source.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "content/tables/SlotGiftTable.h"
#include "content/tables/SlotRareTable.h"
#include "content/tables/SlotTable.h"
#include "engine/core/Random.h"

namespace {

using table_test::Level;
using table_test::TableTest;

class SlotTableTest : public TableTest {};

// Rows are told apart by TaskID.
std::map<int, int> CountByTask(const std::vector<sSlotData>& rows) {
  // A task seen for the first time starts at zero, so the result holds the tasks present and no
  // others. Comparing whole maps therefore also catches a row that should not be there.
  std::map<int, int> counts;
  for (const auto& row : rows) ++counts[row.TaskID];
  return counts;
}

TEST_F(SlotTableTest, RowsWithAWeightBelowOneAreRejectedAtLoadWithALogLine) {
  // 1 is the smallest weight that is kept. "none" has no CNumber, which reads as zero, so it is
  // rejected like "zero".
  const SlotGiftTable table(R"({
    "keep1": {"TaskID": 1, "CNumber": 1},
    "zero":  {"TaskID": 2, "CNumber": 0},
    "minus": {"TaskID": 3, "CNumber": -2},
    "none":  {"TaskID": 4},
    "keep5": {"TaskID": 5, "CNumber": 5}
  })");
  EXPECT_EQ(table.GetListID(), (std::vector<std::string>{"keep1", "keep5"}));
  for (const std::string row : {"zero", "minus", "none"}) {
    EXPECT_EQ(CountLines(Level::Error, {"SlotGiftTable", "\"" + row + "\"", "CNumber"}), 1) << row << "\n"
                                                                                            << Dump();
  }
  // One line for each of the three rejected rows and none for the two that are kept.
  EXPECT_EQ(Lines().size(), 3u) << Dump();
  // One copy of "keep1" and five of "keep5" make a list of six.
  EXPECT_EQ(CountByTask(table.GetRandomList()), (std::map<int, int>{{1, 1}, {5, 5}}));
}

TEST_F(SlotTableTest, GetRandomListHoldsEveryRowCNumberTimesInRandomOrder) {
  const SlotRareTable table(R"({
    "a": {"TaskID": 1, "Parameter": 10, "CNumber": 3},
    "b": {"TaskID": 2, "Parameter": 20, "CNumber": 1},
    "c": {"TaskID": 3, "Parameter": 30, "CNumber": 4}
  })");
  // A fixed seed makes the eight orders the same on every run, so the check on differing orders
  // cannot fail now and then.
  engine::Random::InitState(7);
  std::vector<std::vector<int>> orders;
  for (int call = 0; call < 8; ++call) {
    const auto list = table.GetRandomList();
    // The copies add up to 3 + 1 + 4 = 8 entries on every call, whatever their order.
    EXPECT_EQ(CountByTask(list), (std::map<int, int>{{1, 3}, {2, 1}, {3, 4}}));
    std::vector<int> order;
    for (const auto& row : list) {
      // Each entry is the table's row as it is, weight included.
      EXPECT_EQ(row, table.Data(row.TaskID == 1 ? "a" : row.TaskID == 2 ? "b" : "c"));
      order.push_back(row.TaskID);
    }
    orders.push_back(order);
  }
  bool differ = false;
  // One order unlike the first is enough. Eight entries with 3, 1 and 4 alike can stand in 280
  // distinct orders, so eight shuffles that all agree are next to impossible.
  for (const auto& order : orders) differ = differ || order != orders[0];
  EXPECT_TRUE(differ) << "eight lists of 8 entries all in one order are not random";
}

// Expected counts follow from weight over total: {5, 3, 2} should give about 2000, 1200 and 800 of
// the 4000 draws.
TEST_F(SlotTableTest, TheDrawIsWeightedByCNumber) {
  struct Case {
    std::vector<int> weights;
    std::uint64_t seed;
  };
  // 3 and 1 give the first row about three draws in four.
  const std::vector<Case> cases = {{{3, 1}, 1}, {{3, 1}, 99}, {{5, 3, 2}, 2}, {{1, 1, 1, 1}, 3}, {{1, 9}, 4}};
  const int draws = 4000;
  for (const auto& c : cases) {
    std::string text = "{";
    int total = 0;
    // Builds the table text with a row for each weight, as in {"r0": {"TaskID": 0, "CNumber": 3},
    // "r1": {"TaskID": 1, "CNumber": 1}}. TaskID equals the index of the weight, which lets the
    // counts be looked up by i further down.
    for (std::size_t i = 0; i < c.weights.size(); ++i) {
      text += (i ? ", " : "") + std::string("\"r") + std::to_string(i) +
              "\": {\"TaskID\": " + std::to_string(i) + ", \"CNumber\": " + std::to_string(c.weights[i]) +
              "}";
      total += c.weights[i];
    }
    const SlotTable table(text + "}");
    engine::Random::InitState(c.seed);
    std::map<int, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[table.GetGachaResultData().TaskID];
    for (std::size_t i = 0; i < c.weights.size(); ++i) {
      // For row 0 of {3, 1}, p is 0.75, the expected count is 3000 and the tolerance is 4 *
      // sqrt(750), about 109.5, so counts from 2891 to 3109 pass.
      const double p = static_cast<double>(c.weights[i]) / total;
      const double expected = draws * p;
      // Four binomial standard deviations: a correct draw fails this about once in 16000.
      const double tolerance = 4.0 * std::sqrt(draws * p * (1.0 - p));
      // A row that was never drawn is read from the map as 0, which lies outside the tolerance in
      // all these cases and so fails.
      EXPECT_NEAR(counts[static_cast<int>(i)], expected, tolerance)
          << "row " << i << " of weights case seeded " << c.seed;
    }
  }
}

TEST_F(SlotTableTest, TheSameSeedGivesTheSameDraws) {
  const SlotTable table(R"({"a": {"TaskID": 1, "CNumber": 2}, "b": {"TaskID": 2, "CNumber": 3}})");
  // Seeds anew on each call, so a run does not depend on the draws made before it.
  const auto run = [&](std::uint64_t seed) {
    engine::Random::InitState(seed);
    std::vector<int> tasks;
    for (int i = 0; i < 50; ++i) tasks.push_back(table.GetGachaResultData().TaskID);
    return tasks;
  };
  EXPECT_EQ(run(42), run(42));
  // With weights 2 and 3, two independent draws agree with chance 0.4 * 0.4 + 0.6 * 0.6 = 0.52, so
  // fifty in a row agreeing by luck can be ruled out.
  EXPECT_NE(run(42), run(43));
}

TEST_F(SlotTableTest, ADrawFromAnEmptyTableLogsAndGivesAnEmptyRow) {
  // A table can be empty because its file has no rows or because its last row was rejected at
  // load; both must behave alike.
  for (const std::string text : {"{}", R"({"zero": {"TaskID": 1, "CNumber": 0}})"}) {
    const SlotTable table(text);
    // Drops the line about the rejected row, so that what is counted below comes from the calls
    // and not from loading.
    ClearLines();
    EXPECT_TRUE(table.GetRandomList().empty());
    EXPECT_EQ(table.GetGachaResultData(), sSlotData{});
    EXPECT_EQ(CountLines(Level::Error, {"SlotTable", "no rows"}), 1) << Dump();
  }
}

}  // namespace
