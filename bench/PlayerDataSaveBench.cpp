// One save of a full player record, including the preference store's flush
// to its database file: what every coin payout, merge and pause costs.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/PlayerDataJson.h"
#include "framework/save/PlayerDataSystem.h"

namespace {

// A late-game record: 46 platforms with cats, 40 cat kinds owned, every
// achievement counter and a state for each achievement of every chain.
void FillFullRecord(PlayerDataSystem& system) {
  for (int i = 0; i < 46; ++i) {
    PlatformSaveState state;
    state.PlateID = 12010 + (i % 9) * 10;
    state.ColorCode = "FFC0A0FF";
    state.LayerY = i / 3;
    state.CatID = "Cat1_" + std::to_string(1 + i % 40);
    state.EarnTimer = 0.25f * static_cast<float>(i);
    system.SetPlatformSaveState(engine::Vector2{static_cast<float>(i % 3) * 2.5f - 2.5f, 3.2f * (i / 3)},
                                state, false);
  }
  for (int kind = 1; kind <= 40; ++kind) {
    const std::string id = "Cat1_" + std::to_string(kind);
    system.AddCatHave(id);
    system.GetCatBuyState(id).MoneyTimes = kind;
  }
  for (eAchievementType type : kAllAchievementTypes) {
    system.AchievementRecords()[type] = 123456789;
    for (int rank = 1; rank <= 6; ++rank) {
      const std::string id = std::to_string(static_cast<int>(type)) + "_" + std::to_string(rank);
      system.AchievementStates()[id].RewardState = eAchievementState::Processing;
    }
  }
  system.SetMoney(987654321987654321);
}

class SaveFixture : public benchmark::Fixture {
 public:
  void SetUp(const benchmark::State&) override {
    folder_ = std::filesystem::temp_directory_path() / ("catmerge-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    store_ = engine::PreferenceStore::Open(folder_ / "prefs.db");
    engine::InstallPreferences(store_.get());
    PlayerDataSystem::Instance()->Initialize();
    FillFullRecord(*PlayerDataSystem::Instance());
    store_->Save();
  }
  void TearDown(const benchmark::State&) override {
    engine::InstallPreferences(nullptr);
    store_.reset();
    std::filesystem::remove_all(folder_);
  }

 protected:
  std::filesystem::path folder_;
  std::unique_ptr<engine::PreferenceStore> store_;
};

BENCHMARK_F(SaveFixture, SaveFullRecordAndFlush)(benchmark::State& state) {
  PlayerDataSystem& system = *PlayerDataSystem::Instance();
  std::int64_t money = 1;
  for (auto _ : state) {
    system.SetMoney(++money);  // a real change, so the flush has work to do
    system.Save();
    store_->Save();
  }
  std::string error;
  state.counters["record_bytes"] = static_cast<double>(PlayerDataJson::Write(system.Record(), error)->size());
}

// The record's text alone, written as the preference slots write it: into
// the buffer of the previous save, reusing the platforms' text while they are
// unchanged (a payout changes a count, not the platforms).
BENCHMARK_F(SaveFixture, WriteRecordText)(benchmark::State& state) {
  const PlayerData& record = PlayerDataSystem::Instance()->Record();
  std::string text;
  std::string error;
  PlayerDataJson::TextCache cache;
  for (auto _ : state) {
    PlayerDataJson::WriteTo(record, text, error, cache);
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["record_bytes"] = static_cast<double>(text.size());
}

}  // namespace
