// Plays the cat shop from saved records, as a player past level 6 would: coins, gems, the discount and
// a full tower. Each script starts from a record of saves/ copied into both save slots.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace {

const std::filesystem::path kHere = std::filesystem::path(__FILE__).parent_path();

struct ShopCase {
  std::string script;
  std::string save;
};

void PrintTo(const ShopCase& c, std::ostream* os) { *os << c.script << " from " << c.save; }

class ShopScenario : public ::testing::TestWithParam<ShopCase> {};

TEST_P(ShopScenario, TheScriptHolds) {
  const ShopCase& c = GetParam();
  test::ScratchFolder data("catmerge-shop");
  for (const char* slot : {"GameSave1.dat", "GameSave2.dat"})
    std::filesystem::copy_file(kHere / "saves" / c.save, data.path() / slot);
  const test::RunResult run =
      test::RunGame("--headless --save-files --clock 2026-12-23T09:00:00+08:00 --data-dir " +
                    data.path().string() + " --script " + (kHere / "scripts" / c.script).string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Shop, ShopScenario,
                         ::testing::Values(ShopCase{"shop-buy-coins.script", "shop-one-free-place.json"},
                                           ShopCase{"shop-gem-row.script", "shop-best-cat-10.json"},
                                           ShopCase{"shop-discount.script", "shop-best-cat-10.json"},
                                           ShopCase{"shop-full-field.script", "shop-full-field.json"}),
                         [](const ::testing::TestParamInfo<ShopCase>& info) {
                           std::string name = info.param.script.substr(0, info.param.script.find('.'));
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name;
                         });

}  // namespace
