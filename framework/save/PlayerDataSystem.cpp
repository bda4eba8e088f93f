/*
 * Keeps the live player record between loading and saving and applies the rules for changing it.
 * Load takes the record from the save master, then lowers it to the ceilings of the rules object
 * and corrects boosts if the clock went back; until a master is set, Save writes nothing. Stage
 * operations go through PlayerNowData, which picks the entry of the active scene, and item
 * operations go through the shared item table. Some setters save at once and others change only
 * memory, so callers of the latter need a later Save. An open SaveBatch turns the saves made under
 * it into one.
 */
#include "framework/save/PlayerDataSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/time/GameClock.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/utility/UsefullMethod.h"

using Orvane::Framework::OVLog;

namespace {

// These are scene indexes as StageNow returns them; they decide which item counts as money.
constexpr int kBanknoteStage = 2;
constexpr int kCoinStage = 1;
constexpr std::string_view kGameAddictionCat = "Cat1_8";
constexpr std::string_view kGameAddictionReport = R"({"current_level":8,"video_times":0})";

// Writes at most seven significant digits with trailing zeros dropped: 1.5 gives "1.5" and
// 12345678 gives "1.234568E+07". The text becomes part of saved keys, so a change in format would
// leave stored platforms unfound.
std::string FloatKeyText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0.0f) return "0";  // -0 too: the same platform position
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  std::string text(buffer, result.ptr);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

// The whole text must be a number. from_chars takes no leading plus sign, so one is removed first,
// but "+-5" keeps its plus and is therefore refused. "NaN" and "Infinity" do parse here;
// ParseStringKey turns them away afterwards.
bool ParseKeyFloat(std::string_view text, float& value) {
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
  return !text.empty() && error == std::errc() && stop == end;
}

}  // namespace

PlayerDataSystem::PlayerDataSystem() : rules_(std::make_shared<PlayerDataRules>()) {}

// ------------------------------------------------------------------ life cycle

void PlayerDataSystem::Initialize() {
  Load();
  rules_->InitializeTutorial(data_);
}

// The order matters: lastSave_ must be set before the boost check reads it, and the rules should
// be installed before this runs, because the ceilings are applied here and not again by SetRules.
// Corrections stay in memory until the next save.
void PlayerDataSystem::Load() {
  master_ = SLMaster::GetSLMaster();
  data_ = master_->Load();
  loadFailedNotice_ = master_->LoadFailed();
  loadFailedMessage_ = master_->LoadFailedReport();
  // A new record's creation time is no save: only a loaded record has a last save.
  lastSaveAtLoad_ = master_->LoadedNew() ? std::nullopt : std::optional(data_.CloseAppTime);
  lastSave_ = lastSaveAtLoad_;
  KeepWithinRules();
  KeepBoostsWhenTheClockWentBack();
}

void PlayerDataSystem::KeepBoostsWhenTheClockWentBack() {
  // A new record has no earlier save to compare the clock with.
  if (!lastSave_) return;
  const engine::DateTime now = engine::GameClock().Now();
  const engine::DateTime saved = *lastSave_;
  if (!(now < saved)) return;
  // The clock stands before the last save: what was left of a boost then is
  // all that is left now, however far the clock went back.
  for (auto& [stage, stageData] : data_.StageDatas) {
    for (engine::DateTime* end : {&stageData.SpeedUpEndTime, &stageData.Profit5XEndTime}) {
      // Saved at 12:00 with an end at 12:30 and a clock now at 10:00, 30 minutes are left and the
      // end becomes 10:30. A boost that ended at 11:00 has nothing left and ends now; otherwise it
      // would run again for an hour.
      const engine::TimeSpan left = *end > saved ? *end - saved : engine::TimeSpan(0);
      const engine::DateTime kept = now.Add(left);
      // Ends only ever move earlier, so a time that was never set stays as it is.
      if (kept < *end) {
        OVLog::InfoFormat(
            "PlayerData: the clock went back before the last save; a boost of stage {0} keeps "
            "{1} s left",
            stage, static_cast<std::int64_t>(left.TotalSeconds()));
        *end = kept;
      }
    }
  }
  // The boosts are counted from now on: a later save before the old moment must not take their time again.
  lastSave_ = now;
}

// The later of leaving the stage and the last save before this load: left at 9:00 and saved at
// 11:00 gives 11:00. It uses lastSaveAtLoad_ because lastSave_ moves with every save of this
// session and would shorten the absence.
engine::DateTime PlayerDataSystem::AbsenceStart() {
  const engine::DateTime leave = GetLeaveStageTime();
  return lastSaveAtLoad_ && *lastSaveAtLoad_ > leave ? *lastSaveAtLoad_ : leave;
}

void PlayerDataSystem::KeepWithinRules() {
  // The record's reader keeps each field within its own range; the ceilings
  // that come from the content tables are applied here.
  const std::int64_t maxMoney = std::max<std::int64_t>(rules_->MaxMoney(), 0);
  for (auto& [id, item] : data_.Items) {
    if (item.Count <= maxMoney) continue;
    OVLog::WarnFormat("PlayerData: Items.{0}.Count {1} is above the ceiling, read as {2}", id, item.Count,
                      maxMoney);
    item.Count = maxMoney;
  }
  // A table that answers 0 or less still leaves level 1 as the ceiling.
  const int maxLevel = std::max(rules_->MaxLevel(), 1);
  for (auto& [stage, stageData] : data_.StageDatas) {
    if (stageData.Level <= maxLevel) continue;
    OVLog::WarnFormat("PlayerData: StageDatas.{0}.Level {1} is above the highest level, read as {2}", stage,
                      stageData.Level, maxLevel);
    stageData.Level = maxLevel;
  }
}

void PlayerDataSystem::Save() {
  // Checked before the other conditions, so a request inside a batch is only remembered; those
  // conditions are judged when the batch ends.
  if (openSaveBatches_ > 0) {
    savePending_ = true;
    return;
  }
  // Such a request is dropped, not remembered: savePending_ stays unset, and the change waits for
  // the next save that gets past this line.
  if (PlayerPrefsSystem::IsDelete() || rules_->IsInitializing()) return;
  if (!master_) {
    // Writing the never-loaded default record would overwrite the real saves.
    OVLog::Warn("PlayerDataSystem: Save() before Initialize() is ignored");
    return;
  }
  // Must come before lastSave_ is overwritten below, since it compares the clock with the previous
  // save; afterwards a clock set back could no longer be noticed.
  KeepBoostsWhenTheClockWentBack();
  // The moment of the last save: after a crash the player was playing until
  // then, so an absence starts no earlier (and a clock set back is noticed).
  data_.CloseAppTime = engine::GameClock().Now();
  lastSave_ = data_.CloseAppTime;
  master_->Save(data_);
  // A crash right after a save must leave a log that shows what led to it.
  OVLog::Flush();
}

// Batches may nest, as they are only counted. Each holds a reference to the system, which must
// outlive it.
PlayerDataSystem::SaveBatch::SaveBatch(PlayerDataSystem& system) : system_(system) {
  ++system_.openSaveBatches_;
}

PlayerDataSystem::SaveBatch::~SaveBatch() {
  // The count drops first, because Save would merely set savePending_ again while it is above
  // zero. Only the outermost batch gets further, and only if a save was asked for.
  if (--system_.openSaveBatches_ > 0 || !system_.savePending_) return;
  system_.savePending_ = false;
  system_.Save();
}

void PlayerDataSystem::Delete() {
  OVLog::Debug("Delete All PlayerData");
  // Lets the saves be deleted without loading them first.
  if (!master_) master_ = SLMaster::GetSLMaster();
  master_->DeleteSave();
}

void PlayerDataSystem::SetRules(std::shared_ptr<PlayerDataRules> rules) {
  // Null brings back the neutral rules, so rules_ can be used everywhere without a check.
  rules_ = rules ? std::move(rules) : std::make_shared<PlayerDataRules>();
}

// ------------------------------------------------------------------ whole record

void PlayerDataSystem::AddLoginDays() {
  // The day after kMaxLoginDays is day 1, not 0. The change is not saved here.
  data_.LoginDays = data_.LoginDays >= kMaxLoginDays ? 1 : data_.LoginDays + 1;
}

void PlayerDataSystem::AddTodayUseWheelTimes() {
  // The counter stays at 255; one more step would wrap it to 0, as if the wheel had not been used
  // today.
  if (data_.TodayUseWheelTimes < std::numeric_limits<std::uint8_t>::max()) ++data_.TodayUseWheelTimes;
}

void PlayerDataSystem::AddTodayUseNewWheelTimes() {
  if (data_.TodayUseNewWheelTimes < std::numeric_limits<std::uint8_t>::max()) ++data_.TodayUseNewWheelTimes;
}

void PlayerDataSystem::AddRecordGetWheelRewardIndex(int index) {
  auto& indexes = data_.RecordGetWheelRewardIndexes;
  // Each index is kept once, in the order first recorded.
  if (std::find(indexes.begin(), indexes.end(), index) == indexes.end()) indexes.push_back(index);
}

void PlayerDataSystem::SetStep(eTutorialStep step) {
  data_.TiroStep = step;
  Save();
}

void PlayerDataSystem::SetTip(eFeatureTip tips) {
  SetFeatureTip(tips);
  Save();
}

// ------------------------------------------------------------------ stage

int PlayerDataSystem::StageNow() {
  return engine::World::HasCurrent() ? engine::World::Current().ActiveSceneIndex() : kCoinStage;
}

StageData& PlayerDataSystem::PlayerNowData() {
  // Creates the entry on first use, so even a getter that comes through here can add a stage to
  // the record.
  return data_.StageDatas.try_emplace(StageNow()).first->second;
}

std::int64_t PlayerDataSystem::GetMoney() {
  return GetItemCount(StageNow() == kBanknoteStage ? UsefullMethod::ITEM_ID_BANKNOTE
                                                   : UsefullMethod::ITEM_ID_COIN);
}

// GetMoney shows coins in any stage but the banknote one, while a write outside the two money
// stages is ignored.
void PlayerDataSystem::SetMoney(std::int64_t money) {
  const int stage = StageNow();
  if (stage == kCoinStage) {
    SetItemCount(UsefullMethod::ITEM_ID_COIN, money);
  } else if (stage == kBanknoteStage) {
    SetItemCount(UsefullMethod::ITEM_ID_BANKNOTE, money);
  }
}

std::int64_t PlayerDataSystem::GetFreeGem() { return GetItemCount(UsefullMethod::ITEM_ID_FREEGEM); }
void PlayerDataSystem::SetFreeGem(std::int64_t gems) { SetItemCount(UsefullMethod::ITEM_ID_FREEGEM, gems); }
std::int64_t PlayerDataSystem::GetBuyGem() { return GetItemCount(UsefullMethod::ITEM_ID_BUYGEM); }
void PlayerDataSystem::SetBuyGem(std::int64_t gems) { SetItemCount(UsefullMethod::ITEM_ID_BUYGEM, gems); }

// With a limit of 86400 seconds, an end two days ahead is cut to one day from now. Ends within the
// limit or already past are returned unchanged.
engine::DateTime PlayerDataSystem::LimitedBoostEnd(engine::DateTime time) {
  const engine::DateTime now = engine::GameClock().Now();
  const double limit = rules_->SpeedUpLimitSecond();
  if ((time - now).TotalSeconds() > limit) return now.AddSeconds(limit);
  return time;
}

void PlayerDataSystem::SetSpeedUpEndTime(engine::DateTime time) {
  PlayerNowData().SpeedUpEndTime = LimitedBoostEnd(time);
}

void PlayerDataSystem::SetProfit5XEndTime(engine::DateTime time) {
  PlayerNowData().Profit5XEndTime = LimitedBoostEnd(time);
}

bool PlayerDataSystem::IsHaveCat(std::string_view id) {
  const auto& cats = PlayerNowData().CatHave;
  return std::find(cats.begin(), cats.end(), id) != cats.end();
}

void PlayerDataSystem::AddCatHave(std::string_view id) {
  if (!IsHaveCat(id)) PlayerNowData().CatHave.emplace_back(id);
}

int PlayerDataSystem::GetMaxCatLv() { return rules_->CatLevel(PlayerNowData().MaxCat); }

void PlayerDataSystem::SetMaxCat(std::string_view id) {
  PlayerNowData().MaxCat = std::string(id);
  // The flag belongs to the record, so the report is sent once per record and not once per
  // session.
  if (!data_.LogGameAddition && id == kGameAddictionCat) {
    rules_->OnGameAddiction(std::string(kGameAddictionReport));
    data_.LogGameAddition = true;
  }
}

// ------------------------------------------------------------------ items

ItemState& PlayerDataSystem::Item(std::string_view id) {
  // Called for its side effect: the current stage gets its entry even when only items are touched.
  PlayerNowData();
  return data_.Items.try_emplace(std::string(id)).first->second;
}

bool PlayerDataSystem::HaveItem(std::string_view id) {
  PlayerNowData();
  // Uses find instead of Item, so asking about an unknown item adds no entry for it.
  const auto it = data_.Items.find(std::string(id));
  return it != data_.Items.end() && it->second.Count > 0;
}

bool PlayerDataSystem::HaveOnlyItem(std::string_view id) {
  return rules_->IsOnlyItem(std::string(id)) && HaveItem(id);
}

std::int64_t PlayerDataSystem::GetItemCount(std::string_view id) { return Item(id).Count; }

// Saves even when the count stays the same, unlike AddItemCount.
void PlayerDataSystem::SetItemCount(std::string_view id, std::int64_t count) {
  Item(id).Count = count;
  Save();
}

// With a ceiling of 100, 90 plus 20 gives 100, and 5 minus 8 gives 0. A sum that overflows is
// first set to the end it ran towards, then clamped. A negative ceiling counts as 0, since clamp
// needs its lower bound not to exceed the upper.
std::int64_t PlayerDataSystem::AddCapped(std::int64_t count, std::int64_t add, std::int64_t max) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(count, add, &sum)) sum = add > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
  return std::clamp<std::int64_t>(sum, 0, std::max<std::int64_t>(max, 0));
}

void PlayerDataSystem::AddItemCount(std::string_view id, std::int64_t add) {
  ItemState& item = Item(id);
  // A one-off item already owned is not added again.
  if (rules_->IsOnlyItem(std::string(id)) && item.Count > 0) return;
  const std::int64_t max = rules_->MaxMoney();
  // Coins and gems are never dropped: a sum past the ceiling stops at it.
  const std::int64_t sum = AddCapped(item.Count, add, max);
  if (add < 0) {
    OVLog::WarnFormat(
        "PlayerDataSystem: AddItemCount(\"{0}\", {1}) has a negative amount; the count goes from {2} to {3}",
        id, add, item.Count, sum);
  } else if (sum == max && item.Count >= 0 && sum - item.Count < add) {
    // Logged only when part of the amount was lost: at a ceiling of 100, 90 plus 20 gains just 10,
    // while 80 plus 20 fits exactly. Requiring a count of at least 0 keeps the subtraction from
    // overflowing.
    OVLog::InfoFormat("PlayerDataSystem: item \"{0}\" stops at the ceiling of {1}", id, max);
  }
  if (sum == item.Count) return;
  item.Count = sum;
  Save();
}

void PlayerDataSystem::MinusItemCount(std::string_view id, std::int64_t minus) {
  ItemState& item = Item(id);
  // One-off items are never used up.
  if (rules_->IsOnlyItem(std::string(id))) return;
  // The smallest 64-bit value has no positive counterpart, so INT64_MAX is used in its place.
  if (minus < 0) {
    // Taking away a negative amount would add; it is clamped like an addition and logged.
    const std::int64_t rest = AddCapped(
        item.Count,
        minus == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -minus,
        rules_->MaxMoney());
    OVLog::WarnFormat(
        "PlayerDataSystem: MinusItemCount(\"{0}\", {1}) has a negative amount; the count goes from {2} to "
        "{3}",
        id, minus, item.Count, rest);
    if (rest == item.Count) return;
    item.Count = rest;
    Save();
    return;
  }
  // A count that does not cover the amount is left alone: the price was not paid.
  if (minus > item.Count) return;
  // The amount is between 0 and the count here, so the result cannot fall below zero.
  item.Count -= minus;
  Save();
}

int PlayerDataSystem::CheckStateLevel(std::string_view itemID) {
  const double count = static_cast<double>(GetItemCount(itemID));
  int level = 0;
  float reached = 0.0f;
  for (const float need : {StateLv1Need, StateLv2Need, StateLv3Need, StateLv4Need, StateLv5Need}) {
    // Each need comes on top of the earlier ones. If the first three were 10, 20 and 30, the
    // levels would start at 10, 30 and 60, and a count of 35 would give level 2.
    reached += need;
    if (count < reached) break;
    ++level;
  }
  return level;
}

// ------------------------------------------------------------------ cat shop

CatBuyState& PlayerDataSystem::GetCatBuyState(std::string_view id) {
  return PlayerNowData().CatBuyStates.try_emplace(std::string(id)).first->second;
}

void PlayerDataSystem::AddCatBuyStateMoneyTimes(std::string_view id) {
  auto& states = PlayerNowData().CatBuyStates;
  // Counts only for a cat that already has a buy state, which GetCatBuyState creates; for others
  // nothing happens. The same holds for the two setters below, and none of the three saves.
  if (auto it = states.find(std::string(id)); it != states.end()) ++it->second.MoneyTimes;
}

void PlayerDataSystem::AddCatBuyStateGemTimes(std::string_view id) {
  auto& states = PlayerNowData().CatBuyStates;
  if (auto it = states.find(std::string(id)); it != states.end()) ++it->second.GemTimes;
}

void PlayerDataSystem::SetCatBuyStateHaveDiscount(std::string_view id, bool discount) {
  auto& states = PlayerNowData().CatBuyStates;
  if (auto it = states.find(std::string(id)); it != states.end()) it->second.HaveDiscount = discount;
}

// Both prices are worked out in 32-bit floats, as the shop has always priced: the growth factor raised
// in float, then one float product. Large counts give infinity, which the shop caps at MaxMoney.
float PlayerDataSystem::MoneyCostOf(double cost, int moneyTimes) {
  const float growth = std::pow(LEVEL_COST_GCN, static_cast<float>(moneyTimes));
  return static_cast<float>(cost) * growth;
}

float PlayerDataSystem::GemCostOf(int level, int gemTimes) {
  const float doubling = std::pow(2.0f, static_cast<float>(gemTimes));
  // Twice the level, doubled again for each earlier gem purchase: level 8 after 3 purchases costs
  // 2 * 8 * 8 = 128.
  return 2.0f * static_cast<float>(level) * doubling;
}

float PlayerDataSystem::GetNewMoneyCost(std::string_view id) {
  // Asking for a price also creates the cat's buy state if it has none.
  return MoneyCostOf(rules_->CatCost(std::string(id)), GetCatBuyState(id).MoneyTimes);
}

float PlayerDataSystem::GetNewGemCost(std::string_view id) {
  return GemCostOf(rules_->CatLevel(std::string(id)), GetCatBuyState(id).GemTimes);
}

// ------------------------------------------------------------------ achievements and platforms

OrderedDictionary<std::string, AchievementState>& PlayerDataSystem::AchievementStates() {
  auto& states = PlayerNowData().AchievementNowStates;
  // Filled on the first request in each stage, so the rules must be able to name the achievements
  // by then. An empty answer is asked for again next time.
  if (states.empty()) {
    for (const auto& id : rules_->FirstRankAchievementIds()) states.try_emplace(id);
  }
  return states;
}

PlatformSaveState* PlayerDataSystem::GetPlatformSaveState(engine::Vector2 position) {
  auto& platforms = PlayerNowData().PlatformSaveState;
  const auto it = platforms.find(Vector2ToStringKey(position));
  // The pointer leads into the live record, so writing through it changes what the next save
  // stores.
  return it == platforms.end() ? nullptr : &it->second;
}

void PlayerDataSystem::SetPlatformSaveState(engine::Vector2 position, const PlatformSaveState& state,
                                            bool doSave) {
  PlayerNowData().PlatformSaveState.insert_or_assign(Vector2ToStringKey(position), state);
  // Passing false lets a caller store many platforms and save once at the end.
  if (doSave) Save();
}

// (1.5, -2) becomes "1.5_-2". Positions that agree in their first seven digits share a key.
std::string PlayerDataSystem::Vector2ToStringKey(engine::Vector2 position) {
  return FloatKeyText(position.x) + "_" + FloatKeyText(position.y);
}

std::optional<engine::Vector2> PlayerDataSystem::ParseStringKey(std::string_view key) {
  const auto split = key.find('_');
  if (split == std::string_view::npos) return std::nullopt;
  const std::string_view x = key.substr(0, split);
  std::string_view y = key.substr(split + 1);
  // A further underscore ends the second number, so "1.5_-2_7" reads as (1.5, -2).
  y = y.substr(0, y.find('_'));
  engine::Vector2 position;
  if (!ParseKeyFloat(x, position.x) || !ParseKeyFloat(y, position.y)) return std::nullopt;
  // Positions are grid places; whatever lies outside this is damage, and far
  // outside it would overflow every conversion to a whole grid place.
  const auto onGrid = [](float v) { return std::isfinite(v) && std::fabs(v) <= MaxKeyCoordinate; };
  if (!onGrid(position.x) || !onGrid(position.y)) return std::nullopt;
  return position;
}

// For callers that need some position in any case; ParseStringKey is the one that tells a bad key
// from a real (0, 0).
engine::Vector2 PlayerDataSystem::StringKeyToVector2(std::string_view key) {
  if (const auto position = ParseStringKey(key)) return *position;
  OVLog::WarnFormat("PlayerDataSystem: \"{0}\" is not a platform key, using (0, 0)", key);
  return {};
}
