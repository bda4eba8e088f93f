#pragma once
// Owner of the player's saved progress. It loads the record once at start-up
// (primary slot, else backup, else a new game), holds it for the whole run
// and writes it as a whole after every item, tutorial or feature-tip change
// and whenever the game asks. Every other system reads and changes progress
// only through these operations.
//
// Stage operations work on the data of the current stage (StageNow), which is
// created the first time a stage is touched, so no accessor fails for a
// missing stage, item or cat-buy entry. Lists and dictionaries handed out
// are the record's own and stay valid for the run.
//
// What the record needs from later systems (tables, SDK, tutorial, the login
// overlay) comes through the PlayerDataRules object installed with SetRules.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/time/DateTime.h"
#include "framework/save/PlayerData.h"
#include "framework/save/PlayerDataRules.h"
#include "framework/save/SLMaster.h"
#include "framework/singleton/Singleton.h"

class PlayerDataSystem : public Singleton<PlayerDataSystem> {
 public:
  // Draws needed for each further power-up level; a level is reached at the
  // running sums 1, 3, 8, 28 and 128.
  static constexpr float StateLv1Need = 1.0f;
  static constexpr float StateLv2Need = 2.0f;
  static constexpr float StateLv3Need = 5.0f;
  static constexpr float StateLv4Need = 20.0f;
  static constexpr float StateLv5Need = 100.0f;
  // Growth of a cat's coin price with each purchase.
  static constexpr float LEVEL_COST_GCN = 1.175f;

  // Power-up items: their counts are the draws made.
  static constexpr std::string_view MaxAwayItemID = "19011";
  static constexpr std::string_view BoxTimeItemID = "19012";
  static constexpr std::string_view BoxLevelItemID = "19013";

  PlayerDataSystem();

  // ---- life cycle
  // Loads the record and hands it to the tutorial. The start-up sequence
  // calls it once; calling it again (tests) loads the slots afresh.
  void Initialize();
  // Writes the whole record to both slots, except after Delete() and while
  // start-up is still building the main scene. Does nothing before Initialize().
  void Save();
  // Development aid: removes both slots; no save happens for the rest of the run.
  void Delete();

  // One player action that changes several fields (a purchase: money, the cat's counters, the cat on
  // its platform): while a batch is open, saves only mark the record as changed, and the outermost
  // batch writes it once when it closes. The file then always holds the record from before or after
  // the whole action, so a kill in the middle can neither pay twice nor lose what was paid for.
  class SaveBatch {
   public:
    explicit SaveBatch(PlayerDataSystem& system);
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

   private:
    PlayerDataSystem& system_;
  };

  // Installs what later systems provide; nullptr restores the neutral rules.
  void SetRules(std::shared_ptr<PlayerDataRules> rules);
  PlayerDataRules& Rules() { return *rules_; }

  // Set when the last load found saves but could read neither slot; their
  // texts were kept aside (LoadFailedMessage says where) and a new game
  // started. The main screen tells the player once and then clears it.
  bool LoadFailedNotice() const { return loadFailedNotice_; }
  const std::string& LoadFailedMessage() const { return loadFailedMessage_; }
  void ClearLoadFailedNotice() { loadFailedNotice_ = false; }

  // True while saves cannot reach the disk (a full disk, a folder without
  // write permission). Play goes on with the record in memory and every save
  // tries again; the main screen tells the player.
  bool SavingFails() const { return master_ && master_->StorageFailing(); }

  // The whole record, read-only.
  const PlayerData& Record() const { return data_; }

  // ---- whole-record fields (none of these saves by itself)
  const std::string& GetAppVersion() const { return data_.AppVersion; }
  void SetAppVersion(std::string version) { data_.AppVersion = std::move(version); }
  // The moment of the record's last save (every Save() stamps it).
  engine::DateTime GetCloseAppTime() const { return data_.CloseAppTime; }
  void SetCloseAppTime(engine::DateTime time) { data_.CloseAppTime = time; }
  engine::DateTime GetTommorow() const { return data_.Tommorow; }
  void SetTommorow(engine::DateTime time) { data_.Tommorow = time; }
  bool GetIsTodayGetDaily() const { return data_.IsTodayGetDaily; }
  void SetIsTodayGetDaily(bool taken) { data_.IsTodayGetDaily = taken; }
  int GetLogineDays() const { return data_.LoginDays; }
  // One more login day; after day 10 the count starts again at 1.
  void AddLoginDays();
  bool IsFirstLogin() const { return !data_.NotFirstLogin; }
  void SetNotFirstLogin() { data_.NotFirstLogin = true; }
  bool IsLogGameAddition() const { return data_.LogGameAddition; }
  void SetLogGameAddition(bool logged) { data_.LogGameAddition = logged; }

  // One lucky-wheel spin a day; twelve advertisement-wheel spins a day.
  bool CanSpine() const { return data_.TodayUseWheelTimes == 0; }
  bool CanSpineNew() const { return data_.TodayUseNewWheelTimes < kNewWheelSpinsPerDay; }
  std::uint8_t GetTodayUseWheelTimes() const { return data_.TodayUseWheelTimes; }
  // Stops at 255 rather than wrapping to 0.
  void AddTodayUseWheelTimes();
  void ResetTodayUseWheelTimes() { data_.TodayUseWheelTimes = 0; }
  std::uint8_t GetTodayUseNewWheelTimes() const { return data_.TodayUseNewWheelTimes; }
  void AddTodayUseNewWheelTimes();
  void ResetTodayUseNewWheelTimes() { data_.TodayUseNewWheelTimes = 0; }
  std::vector<int>& RecordGetWheelRewardIndexes() { return data_.RecordGetWheelRewardIndexes; }
  // Adds the index unless it is already there.
  void AddRecordGetWheelRewardIndex(int index);
  void ResetRecordGetWheelRewardIndexes() { data_.RecordGetWheelRewardIndexes.clear(); }
  ::DailyWheelSaveGift GetDailyWheelSaveGift() const { return data_.DailyWheelSaveGift; }
  void SetDailyWheelSaveGift(::DailyWheelSaveGift gift) { data_.DailyWheelSaveGift = gift; }
  ::DailyWheelSaveGift GetDailyWheelSaveGiftNew() const { return data_.DailyWheelSaveGiftNew; }
  void SetDailyWheelSaveGiftNew(::DailyWheelSaveGift gift) { data_.DailyWheelSaveGiftNew = gift; }
  std::uint8_t GetBuyNoobPackState() const { return data_.BuyNoobPackState; }
  void SetBuyNoobPackState(std::uint8_t state) { data_.BuyNoobPackState = state; }
  engine::DateTime GetNoobPackEndTime() const { return data_.NoobPackEndTime; }
  void SetNoobPackEndTime(engine::DateTime time) { data_.NoobPackEndTime = time; }
  eFeatureTip FeatureTip() const { return data_.FeatureTip; }
  // These two save.
  void SetStep(eTutorialStep step);
  void SetTip(eFeatureTip tips);

  // ---- current stage (each makes sure the stage's data exists first)
  // The active scene's build index; 1 (the game scene) when no engine world runs.
  static int StageNow();
  StageData& PlayerNowData();

  int GetLevel() { return PlayerNowData().Level; }
  void SetLevel(int level) { PlayerNowData().Level = level; }
  int GetExp() { return PlayerNowData().Exp; }
  void SetExp(int exp) { PlayerNowData().Exp = exp; }
  // Coins: item "2" on stage 2, item "1" elsewhere. SetMoney saves, and
  // changes nothing on a stage other than 1 and 2.
  std::int64_t GetMoney();
  void SetMoney(std::int64_t money);
  std::int64_t GetFreeGem();
  void SetFreeGem(std::int64_t gems);
  std::int64_t GetBuyGem();
  void SetBuyGem(std::int64_t gems);

  engine::DateTime GetLeaveStageTime() { return PlayerNowData().LeaveStageTime; }
  // When the player's time away began: LeaveStageTime, or the last save of
  // the loaded record when that came later (the process was killed after the
  // last pause, so the player was playing until then).
  engine::DateTime AbsenceStart();
  void SetLeaveStageTime(engine::DateTime time) { PlayerNowData().LeaveStageTime = time; }
  // Boosts never gain time because the clock was set back before the last
  // save: each keeps only what it had left then. Runs at load and at every
  // save by itself; the game calls it too when it comes back from a pause,
  // where a phone's clock is most often changed.
  void KeepBoostsWhenTheClockWentBack();
  // Boost ends lie at most the rules' SpeedUpLimitSecond after now; a later
  // time is stored as now plus the limit.
  engine::DateTime GetSpeedUpEndTime() { return PlayerNowData().SpeedUpEndTime; }
  void SetSpeedUpEndTime(engine::DateTime time);
  engine::DateTime GetProfit5XEndTime() { return PlayerNowData().Profit5XEndTime; }
  void SetProfit5XEndTime(engine::DateTime time);
  engine::DateTime GetGiftTargetTime() { return PlayerNowData().GiftTargetTime; }
  void SetGiftTargetTime(engine::DateTime time) { PlayerNowData().GiftTargetTime = time; }
  engine::DateTime GetFreeGachaTargetTime() { return PlayerNowData().FreeGachaTargetTime; }
  void SetFreeGachaTargetTime(engine::DateTime time) { PlayerNowData().FreeGachaTargetTime = time; }
  bool GetIsDoAdsGacha() { return PlayerNowData().IsDoAdsGacha; }
  void SetIsDoAdsGacha(bool state) { PlayerNowData().IsDoAdsGacha = state; }

  bool IsNewCat(std::string_view id) { return !IsHaveCat(id); }
  bool IsHaveCat(std::string_view id);
  std::vector<std::string>& GetCatHave() { return PlayerNowData().CatHave; }
  // Adds the id unless it is already there.
  void AddCatHave(std::string_view id);
  const std::string& GetMaxCat() { return PlayerNowData().MaxCat; }
  // The cat table's level of the highest cat.
  int GetMaxCatLv();
  // Stores the highest cat; reaching "Cat1_8" sends the "game_addiction"
  // report, once per record.
  void SetMaxCat(std::string_view id);

  // Owned: present with a count above 0. HaveOnlyItem also needs the item
  // table to mark the id as a one-off item.
  bool HaveItem(std::string_view id);
  bool HaveOnlyItem(std::string_view id);
  // An id not yet present is added with count 0.
  std::int64_t GetItemCount(std::string_view id);
  // Sets the count and saves.
  void SetItemCount(std::string_view id, std::int64_t count);
  // Adds and saves, unless the item is a one-off item already owned. A sum
  // past the rules' MaxMoney stops at it (coins and gems are never dropped);
  // a negative amount is logged and the count kept within 0 and MaxMoney.
  void AddItemCount(std::string_view id, std::int64_t add);
  // Takes away and saves, unless the item is a one-off item or the count
  // does not cover the amount (then nothing changes at all). A negative
  // amount is logged and added as AddItemCount would, within MaxMoney.
  void MinusItemCount(std::string_view id, std::int64_t minus);
  // count + add kept within 0 and max, without overflowing.
  static std::int64_t AddCapped(std::int64_t count, std::int64_t add, std::int64_t max);

  int GetMaxAwayLevel() { return CheckStateLevel(MaxAwayItemID); }
  int GetBoxTimeLevel() { return CheckStateLevel(BoxTimeItemID); }
  int GetBoxLevelLevel() { return CheckStateLevel(BoxLevelItemID); }
  // Power-up level 0 to 5 from the item's count (see StateLv1Need).
  int CheckStateLevel(std::string_view itemID);

  // Created with zeros when absent. The three changers below act only on an
  // existing entry and do not save.
  CatBuyState& GetCatBuyState(std::string_view id);
  void AddCatBuyStateMoneyTimes(std::string_view id);
  void AddCatBuyStateGemTimes(std::string_view id);
  void SetCatBuyStateHaveDiscount(std::string_view id, bool discount);
  // Cost x 1.175^MoneyTimes, and 2^GemTimes x (2 x level); both create the cat's entry.
  float GetNewMoneyCost(std::string_view id);
  float GetNewGemCost(std::string_view id);
  // The same from the numbers, in 32-bit floats: cost x 1.175^moneyTimes and 2 x level x 2^gemTimes.
  static float MoneyCostOf(double cost, int moneyTimes);
  static float GemCostOf(int level, int gemTimes);

  // The stage's achievement states; an empty map first receives a
  // Processing state for every rank-1 achievement, in table order.
  OrderedDictionary<std::string, AchievementState>& AchievementStates();
  OrderedDictionary<eAchievementType, std::int64_t>& AchievementRecords() {
    return PlayerNowData().AchievementRecords;
  }

  OrderedDictionary<std::string, PlatformSaveState> CopyPlatformSaveStates() {
    return PlayerNowData().PlatformSaveState;
  }
  // The record's entry for the position, or nullptr.
  PlatformSaveState* GetPlatformSaveState(engine::Vector2 position);
  // Stores (replacing) the entry for the position; saves when doSave.
  void SetPlatformSaveState(engine::Vector2 position, const PlatformSaveState& state, bool doSave);
  // The platform's form of the same: stores without saving.
  void SetPlatformState(float x, float y, const PlatformSaveState& state) {
    SetPlatformSaveState(engine::Vector2{x, y}, state, false);
  }

  // "x_y", each float in its general form with at most seven significant
  // digits: 0 -> "0", 1.5 -> "1.5", -2.25 -> "-2.25", 0.1f -> "0.1".
  static std::string Vector2ToStringKey(engine::Vector2 position);
  // The first two "_"-separated parts as floats; (0, 0) with a log line for a bad key.
  static engine::Vector2 StringKeyToVector2(std::string_view key);
  // The same, nothing for a key that is not two finite numbers within MaxKeyCoordinate.
  static std::optional<engine::Vector2> ParseStringKey(std::string_view key);
  static constexpr float MaxKeyCoordinate = 1.0e8f;

 private:
  static constexpr int kMaxLoginDays = 10;
  static constexpr std::uint8_t kNewWheelSpinsPerDay = 12;

  void Load();
  // Clips what the content tables limit: item counts to MaxMoney, levels to the highest level.
  void KeepWithinRules();
  // FeatureTip's own setter: changes memory only.
  void SetFeatureTip(eFeatureTip tips) { data_.FeatureTip = tips; }
  ItemState& Item(std::string_view id);
  engine::DateTime LimitedBoostEnd(engine::DateTime time);

  PlayerData data_;
  std::unique_ptr<SLMaster> master_;
  std::shared_ptr<PlayerDataRules> rules_;
  // CloseAppTime as loaded: the moment of the last save before this run.
  std::optional<engine::DateTime> lastSaveAtLoad_;
  // The moment of the last save, in this run or before it (none for a new game not saved yet).
  std::optional<engine::DateTime> lastSave_;
  int openSaveBatches_ = 0;
  bool savePending_ = false;
  bool loadFailedNotice_ = false;
  std::string loadFailedMessage_;
};
