/*
 * Registered codes are turned into ready-made strategies up front, and SetActiveInvitation copies
 * one record into m_activeInvitationData, from which the later requests are answered. Registering
 * or clearing codes therefore changes nothing in force until SetActiveInvitation runs again.
 * RefreshLimitTimes draws from the limits of that active copy, so it belongs after the code has
 * been chosen. HasStrategy combines the ban, the ad switch, the allowance and the cool-down, while
 * GetStrategy only builds the text and advances the rotation for rewarded videos. The cool-down is
 * resumed by Init, counted down by OnFixedUpdate and written back to the preferences as it runs.
 */
#include "services/ads/StrategyManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/time/GameClock.h"
#include "framework/define/DefineConfigMgr.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PrefsDataManager.h"
#include "framework/prefs/PrefsDefine.h"
#include "services/ads/AdManager.h"
#include "services/backend/OperationsBackend.h"

using Orvane::Framework::OVLog;
using Orvane::Framework::Device::PrefsDataManager;
using Orvane::Framework::Device::PrefsDefine;

namespace {

// Empty pieces and spaces are kept: "a,,b" gives "a", "" and "b", and "a," gives "a" and "". The
// result holds at least one piece, because even an empty text yields a single "".
std::vector<std::string> SplitSlots(const std::string& slots) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = slots.find(',', start);
    if (comma == std::string::npos) {
      pieces.push_back(slots.substr(start));
      return pieces;
    }
    pieces.push_back(slots.substr(start, comma - start));
    start = comma + 1;
  }
}

// The banner refresh interval in milliseconds, from the update record's seconds.
int IntervalMilliseconds() {
  const auto& update = OperationsBackend::gameUpdateData;
  if (!update) return 0;
  // The product is formed in 64 bits so that the range checks see the true value: 30 seconds give
  // 30000, while 3000000 seconds give 3000000000, which does not fit an int and is cut to
  // 2147483647.
  const std::int64_t ms = static_cast<std::int64_t>(update->bannerInterval) * 1000;
  if (ms < 0) {
    OVLog::WarnFormat("StrategyManager: bannerInterval {0} is negative, 0 is used", update->bannerInterval);
    return 0;
  }
  if (ms > std::numeric_limits<int>::max()) {
    OVLog::WarnFormat("StrategyManager: bannerInterval {0} is too large, {1} ms is used",
                      update->bannerInterval, std::numeric_limits<int>::max());
    return std::numeric_limits<int>::max();
  }
  return static_cast<int>(ms);
}

::AdCoolType CoolTypeFromInt(int value) {
  // The test relies on None and Ad being the lowest and highest values of the enum. A reason added
  // beyond Ad is read as None until this bound is moved.
  if (value >= static_cast<int>(::AdCoolType::None) && value <= static_cast<int>(::AdCoolType::Ad))
    return static_cast<::AdCoolType>(value);
  OVLog::WarnFormat("StrategyManager: unknown cool-down type {0}, read as None", value);
  return ::AdCoolType::None;
}

// Tuples compare the year first, then the month, then the day, so 1 March is later than 28
// February although its day number is lower. The time of day plays no part, and an earlier date is
// not later, so a clock set back does not count as a new day.
bool LaterDay(const engine::DateTime& today, const engine::DateTime& stored) {
  return std::make_tuple(today.Year(), today.Month(), today.Day()) >
         std::make_tuple(stored.Year(), stored.Month(), stored.Day());
}

}  // namespace

void StrategyManager::Init() {
  // Only the list of registered codes is emptied; the active copy stays as it was.
  m_dicInvitationData.clear();
  CheckAdCoolTime(true);
}

// For the slots "a,b" an ordinary kind gets suppliers with index 1 and 2, the rule order {1, 2}
// and the given interval. A rewarded video gets both spots in rawPool with index and interval 0,
// and leaves suppliers empty until RotateRewardVideo picks one.
StrategyConfig StrategyManager::BuildStrategy(const InviationCode& code, const std::string& slots,
                                              const char* tag, bool rewardVideo, int interval) {
  StrategyConfig config;
  const std::vector<std::string> pieces = SplitSlots(slots);
  if (rewardVideo) {
    config.rules.push_back(RuleConfig{tag, {0}, 100});
    for (const auto& piece : pieces)
      config.rawPool.push_back(SupplierConfig{code.appType, piece, code.appID, 0, 0});
    return config;
  }
  RuleConfig rule{tag, {}, 100};
  // Counting starts at 1 because the index goes both into the rule's order and into the supplier,
  // and the two must agree.
  for (std::size_t j = 1; j <= pieces.size(); ++j) {
    rule.sort.push_back(static_cast<int>(j));
    config.suppliers.push_back(
        SupplierConfig{code.appType, pieces[j - 1], code.appID, static_cast<int>(j), interval});
  }
  config.rules.push_back(std::move(rule));
  return config;
}

void StrategyManager::AddInvitation(const InviationCode& inviationCode) {
  struct Kind {
    StrategyType type;
    // Points into the caller's record, so the table is valid only during this call.
    const std::string* slots;
    const char* tag;
  };
  const Kind kinds[] = {
      {StrategyType::Banner, &inviationCode.bannerSlots, "banner"},
      {StrategyType::Feed, &inviationCode.feedSlots, "feed"},
      {StrategyType::RewardVideo, &inviationCode.rewardVideoSlots, "reward"},
      {StrategyType::Interstitial, &inviationCode.interSlots, "inter"},
      {StrategyType::Splash, &inviationCode.splashSlots, "splash"},
  };
  const int interval = IntervalMilliseconds();
  InvitationData data;
  data.invitationCode = inviationCode.invitationCode;
  data.lowerLimit = inviationCode.lowerLimit;
  data.upperLimit = inviationCode.upperLimit;
  for (const Kind& kind : kinds) {
    // A kind without slots gets no entry at all, which is how HasStrategy and GetStrategy
    // recognise it. Without this check SplitSlots would return one empty piece and the kind would
    // be configured with a nameless spot.
    if (kind.slots->empty()) continue;
    data.strategys[kind.type] =
        BuildStrategy(inviationCode, *kind.slots, kind.tag, kind.type == StrategyType::RewardVideo, interval);
  }
  // A known code is replaced in place and keeps its position. That matters because
  // SetActiveInvitation falls back to the front entry, so the order of registration decides the
  // default.
  const auto it =
      std::find_if(m_dicInvitationData.begin(), m_dicInvitationData.end(),
                   [&](const auto& entry) { return entry.first == inviationCode.invitationCode; });
  if (it != m_dicInvitationData.end())
    it->second = std::move(data);
  else
    m_dicInvitationData.emplace_back(inviationCode.invitationCode, std::move(data));
}

void StrategyManager::AddInvitation(const std::optional<InviationCode>& inviationCode) {
  if (!inviationCode) {
    OVLog::Warn("StrategyManager.AddInvitation: the record carries no invitation code");
    return;
  }
  AddInvitation(*inviationCode);
}

void StrategyManager::SetActiveInvitation(const std::string& bindInvitationCode) {
  if (HasInvitation(bindInvitationCode)) {
    // This is a copy, so the rotation changes curPool in the active record only. Choosing a code
    // again brings back its empty curPool, and the next rewarded video then reads the rotation
    // from the preferences.
    m_activeInvitationData = GetInvitation(bindInvitationCode);
  } else if (!m_dicInvitationData.empty()) {
    m_activeInvitationData = m_dicInvitationData.front().second;
  } else {
    m_activeInvitationData = InvitationData{};
  }
}

bool StrategyManager::HasInvitation(const std::string& code) const {
  return std::any_of(m_dicInvitationData.begin(), m_dicInvitationData.end(),
                     [&](const auto& entry) { return entry.first == code; });
}

InvitationData StrategyManager::GetInvitation(const std::string& code) const {
  for (const auto& [key, data] : m_dicInvitationData)
    if (key == code) return data;
  return InvitationData{};
}

void StrategyManager::ClearInvitations() { m_dicInvitationData.clear(); }

bool StrategyManager::HasStrategy(StrategyType type) const {
  if (m_bBan) return false;
  if (m_activeInvitationData.strategys.find(type) == m_activeInvitationData.strategys.end()) return false;
  // The allowance and the cool-down hold back rewarded videos only. With ads enabled and no videos
  // left, a banner is still offered.
  if (type == StrategyType::RewardVideo) return RewardAdEnable();
  return m_bEnableAd;
}

std::string StrategyManager::GetStrategy(StrategyType type) {
  // Each call for a rewarded video uses up a spot of the rotation and stores the result, so this
  // is no way to peek at the configuration. The ban and the limits are not looked at here; that is
  // the part of HasStrategy.
  if (type == StrategyType::RewardVideo) return RotateRewardVideo();
  const auto it = m_activeInvitationData.strategys.find(type);
  return it == m_activeInvitationData.strategys.end() ? std::string() : it->second.ToString();
}

// Spots are drawn at random without being put back, so each entry comes up once per round. With a,
// b and c in the pool, drawing b leaves a and c, and the pool is refilled from rawPool after the
// third draw.
std::string StrategyManager::RotateRewardVideo() {
  const auto it = m_activeInvitationData.strategys.find(StrategyType::RewardVideo);
  if (it == m_activeInvitationData.strategys.end()) return "";
  StrategyConfig& config = it->second;
  // The pool is refilled as soon as it runs out, so it is empty here only before the first draw
  // since the code was made active.
  if (config.curPool.empty()) {
    const std::string stored = PrefsDataManager::ReadString(PrefsDefine::AppRVCurPool, "");
    std::string error;
    std::optional<std::vector<SupplierConfig>> pool;
    if (!stored.empty()) pool = StrategyConfig::PoolFromString(stored, error);
    // Nothing stored is the normal first run and passes silently; only a text that fails to parse
    // is reported.
    if (!stored.empty() && !pool)
      OVLog::WarnFormat(
          "StrategyManager: the stored rewarded-video pool is unreadable ({0}); the rotation restarts",
          error);
    // An empty stored list would stop the rotation for good, so it restarts like an unreadable one.
    config.curPool = pool && !pool->empty() ? std::move(*pool) : config.rawPool;
  }
  if (config.curPool.empty()) return "";
  const int pick = engine::Random::Range(0, static_cast<int>(config.curPool.size()));
  // The chosen spot is copied before it is erased, since erasing shifts the later entries down.
  config.suppliers = {config.curPool[static_cast<std::size_t>(pick)]};
  config.curPool.erase(config.curPool.begin() + pick);
  // Refilling before the write keeps an empty list out of the store. The returned text also
  // carries the pool as it stands after this draw.
  if (config.curPool.empty()) config.curPool = config.rawPool;
  PrefsDataManager::WriteData(PrefsDefine::AppRVCurPool, StrategyConfig::PoolToString(config.curPool));
  return config.ToString();
}

int StrategyManager::DrawAllowance() const {
  int lower = m_activeInvitationData.lowerLimit;
  int upper = m_activeInvitationData.upperLimit;
  // Negative limits are raised first, so the later checks work on values of at least 0: -3..5
  // becomes 0..5, and 5..-1 becomes 5..0, which is then reversed and gives 5. For 3..5 the final
  // draw is Range(2, 5), giving 2 to 4, plus one.
  if (lower < 0 || upper < 0) {
    OVLog::WarnFormat("StrategyManager: negative rewarded-video limits {0}..{1} are taken as 0", lower,
                      upper);
    lower = std::max(lower, 0);
    upper = std::max(upper, 0);
  }
  if (upper < lower) {
    OVLog::WarnFormat("StrategyManager: rewarded-video limits {0}..{1} are reversed, {0} is used", lower,
                      upper);
    return lower;
  }
  // A range of one value needs no draw, which keeps the shared random sequence of the play field (where
  // boxes land) independent of an account that has no strategy.
  if (upper == lower) return lower;
  // The range is inclusive; drawing one below and adding one back keeps upper = INT_MAX from overflowing.
  return engine::Random::Range(lower - 1, upper) + 1;
}

void StrategyManager::RefreshLimitTimes() {
  // The moment is read once, so the date compared and the date stored cannot fall on different
  // sides of midnight.
  const engine::DateTime now = engine::GameClock().Now();
  bool crossDay = false;
  if (!PrefsDataManager::HasData(PrefsDefine::AppLastDate) ||
      PrefsDataManager::ReadString(PrefsDefine::AppLastDate, "").empty()) {
    crossDay = true;
  } else if (const auto stored = ReadStoredDate(PrefsDefine::AppLastDate)) {
    crossDay = LaterDay(now, *stored);
  } else {
    crossDay = true;  // an unreadable date counts as a new day, so the allowance is drawn afresh
  }
  // The date is rewritten only on a renewal, so it marks the day the allowance was last drawn.
  // After the clock is set back it stays in the future, and no renewal happens until the clock
  // passes that day.
  if (crossDay) WriteStoredDate(PrefsDefine::AppLastDate, now);

  const std::string& code = m_activeInvitationData.invitationCode;
  if (crossDay) {
    m_nLeftRVTimes = DrawAllowance();
    PrefsDataManager::WriteData(PrefsDefine::AppRVLeftTimes, m_nLeftRVTimes);
    OVLog::InfoFormat("RefreshLimitTimes isCrossDay:true, RV Left Times:{0}, invitation code:{1}",
                      m_nLeftRVTimes, code);
    return;
  }
  // -1 stands for no stored count. It cannot be mistaken for a real one, because DrawAllowance
  // returns at least 0 and ConsumeRVTime stops at 0.
  const int stored = PrefsDataManager::ReadInt(PrefsDefine::AppRVLeftTimes, -1);
  if (stored == -1) {
    m_nLeftRVTimes = DrawAllowance();
    PrefsDataManager::WriteData(PrefsDefine::AppRVLeftTimes, m_nLeftRVTimes);
    OVLog::InfoFormat("New Device, RV Left Times:{0}, invitation code:{1}", m_nLeftRVTimes, code);
    return;
  }
  m_nLeftRVTimes = stored;
  OVLog::InfoFormat("RefreshLimitTimes isCrossDay:false, RV Left Times:{0}, invitation code:{1}",
                    m_nLeftRVTimes, code);
}

void StrategyManager::ConsumeRVTime() {
  if (m_nLeftRVTimes <= 0) return;
  --m_nLeftRVTimes;
  OVLog::InfoFormat("RV Consume And Left Times is {0}, invitation code:{1}", m_nLeftRVTimes,
                    m_activeInvitationData.invitationCode);
  PrefsDataManager::WriteData(PrefsDefine::AppRVLeftTimes, m_nLeftRVTimes);
}

void StrategyManager::SetCool(int coolTime, int coolType) {
  // The values go through the preferences and are read back by CheckAdCoolTime, so a fresh
  // cool-down and a resumed one take the same path. It passes false because this cool-down starts
  // now and no time away may be taken off.
  PrefsDataManager::WriteData(PrefsDefine::AppAdCoolTime, coolTime);
  PrefsDataManager::WriteData(PrefsDefine::AppAdCoolType, coolType);
  PrefsDataManager::Save();
  CheckAdCoolTime(false);
}

void StrategyManager::CheckAdCoolTime(bool first) {
  m_fAdCoolTime = static_cast<float>(PrefsDataManager::ReadInt(PrefsDefine::AppAdCoolTime, -1));
  if (m_fAdCoolTime <= 0) return;
  if (first && !PrefsDataManager::ReadString(PrefsDefine::AppLastCloseDate, "").empty()) {
    if (const auto closed = ReadStoredDate(PrefsDefine::AppLastCloseDate)) {
      // Only whole seconds are taken off: with 100 stored and 40.7 seconds since closing, 60
      // remain. After 200 seconds the result is -100 and no cool-down is resumed.
      const double elapsed = (engine::GameClock().Now() - *closed).TotalSeconds();
      // A clock set back must not lengthen the cool-down.
      if (elapsed > 0) m_fAdCoolTime -= static_cast<float>(static_cast<std::int64_t>(elapsed));
    }
  }
  m_bAdCool = m_fAdCoolTime > 0;
  m_adCoolType = CoolTypeFromInt(PrefsDataManager::ReadInt(PrefsDefine::AppAdCoolType, 0));
}

void StrategyManager::OnFixedUpdate() {
  if (!m_bAdCool) return;
  // Going from 59.01 to 58.99 changes the whole seconds from 59 to 58 and is written; going from
  // 58.99 to 58.97 is not.
  const int before = WholeSeconds(m_fAdCoolTime);
  m_fAdCoolTime -= engine::Time::fixedDeltaTime();
  const int left = WholeSeconds(m_fAdCoolTime);
  // The stored whole seconds change about once a second; rewriting an unchanged value would only dirty the
  // store.
  if (left != before) PrefsDataManager::WriteData(PrefsDefine::AppAdCoolTime, left);
  if (m_fAdCoolTime < 0) {
    m_bAdCool = false;
    m_adCoolType = ::AdCoolType::None;
    // The ad manager may not exist at this point, so its tip is cleared only when there is an
    // instance.
    if (AdManager* manager = AdManager::Instance()) manager->ADErrorTip.clear();
  }
}

int StrategyManager::WholeSeconds(float seconds) {
  // The largest int becomes 2147483648 as a float, so the comparison must include equality to keep
  // that value away from the cast. Ordinary values lose their fraction: 59.9 gives 59 and -0.5
  // gives 0.
  if (seconds >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (seconds <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(seconds);
}

bool StrategyManager::IsCoolEnable() { return Setting::DefineConfigMgr::SupportOfflineVersion(); }

// Accepts a JSON string, the form WriteStoredDate produces, as well as the bare date-time without
// quotes. JSON of another type leaves the text as it is, and ParseIso8601 then decides.
std::optional<engine::DateTime> StrategyManager::ReadStoredDate(std::string_view key) {
  const std::string text = PrefsDataManager::ReadString(key, "");
  std::string iso = text;
  try {
    const auto parsed = nlohmann::json::parse(text);
    if (parsed.is_string()) iso = parsed.get<std::string>();
  } catch (const nlohmann::json::parse_error&) {
    // Not JSON: the text itself may still be a bare date-time.
  }
  if (auto moment = engine::DateTime::ParseIso8601(iso)) return moment;
  OVLog::WarnFormat("StrategyManager: the stored date {0} is unreadable: {1}", key, text);
  return std::nullopt;
}

void StrategyManager::WriteStoredDate(std::string_view key, const engine::DateTime& moment) {
  PrefsDataManager::WriteData(key, nlohmann::json(moment.ToIso8601()).dump());
}
