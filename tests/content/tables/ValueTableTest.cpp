// The value table's properties, read from its row "Common".

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TableTestSupport.h"
#include "content/tables/ValueTable.h"

namespace {

using table_test::Level;
using table_test::TableTest;

// Loads value tables from JSON text and reads them through their named properties. Each property
// takes its number from the row "Common"; when that row is absent the load logs one error and the
// properties read as zero. The base fixture records the log, so the tests can also check that
// reading a property stays silent.
class ValueTableTest : public TableTest {};

TEST_F(ValueTableTest, EveryPropertyReadsItsFieldOfTheCommonRow) {
  // Another row first, with other values: the properties must read "Common".
  const ValueTable table(R"({
    "Other":  {"MaxLevel": 99, "MaxMoney": 99, "OfflineMin": 99},
    "Common": {"MaxLevel": 35, "MaxMoney": 999999999999999, "OfflineMin": 5, "OfflineMax": 120,
               "Gem1GachaCost": 30, "Gem10GachaCost": 270, "SpeedUpAddSecond": 150,
               "SpeedUpLimitSecond": 3600, "FreeGachaCDHour": 8, "Profit5XAddSecond": 300,
               "NoobPackAddHour": 48}
  })");
  struct Read {
    const char* name;
    // 64 bits are needed here: the MaxMoney value 999999999999999 does not fit in 32.
    std::int64_t actual;
    std::int64_t expected;
  };
  // The expected numbers all differ, so a property that read another one's field would fail.
  const std::vector<Read> reads = {
      {"MaxLevel", table.MaxLevel(), 35},
      {"MaxMoney", table.MaxMoney(), 999999999999999},
      {"OfflineMin", table.OfflineMin(), 5},
      {"OfflineMax", table.OfflineMax(), 120},
      {"Gem1GachaCost", table.Gem1GachaCost(), 30},
      {"Gem10GachaCost", table.Gem10GachaCost(), 270},
      {"SpeedUpAddSecond", table.SpeedUpAddSecond(), 150},
      {"SpeedUpLimitSecond", table.SpeedUpLimitSecond(), 3600},
      {"FreeGachaCDHour", table.FreeGachaCDHour(), 8},
      {"Profit5XAddSecond", table.Profit5XAddSecond(), 300},
      {"NoobPackAddHour", table.NoobPackAddHour(), 48},
  };
  for (const auto& read : reads) EXPECT_EQ(read.actual, read.expected) << read.name;
  EXPECT_EQ(ValueTable::Common, "Common");
  EXPECT_TRUE(Lines().empty()) << Dump();
}

TEST_F(ValueTableTest, AFileWithoutCommonIsLoggedOnceAndEveryPropertyIsZero) {
  // Row names are case sensitive, so "common" does not stand in for "Common" and its 35 and 100
  // are ignored.
  const ValueTable table(R"({"common": {"MaxLevel": 35, "MaxMoney": 100}})");
  EXPECT_EQ(table.MaxLevel(), 0);
  EXPECT_EQ(table.MaxMoney(), 0);
  EXPECT_EQ(table.NoobPackAddHour(), 0);
  // A second read of the same property, to show that repeated reads add no log lines.
  EXPECT_EQ(table.MaxLevel(), 0);
  ASSERT_EQ(Lines().size(), 1u) << "one line at load, none per read\n" << Dump();
  EXPECT_TRUE(Logged(Level::Error, {"ValueTable", "\"Common\"", "missing"})) << Dump();
}

}  // namespace
