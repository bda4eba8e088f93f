#pragma once
// Decides whether each advertisement kind may run and builds the text the
// plug-in needs to load it. The configuration comes from the backend's
// invitation codes: each registered code turns its comma-separated ad-spot
// lists into one StrategyConfig per kind, and one code is in force. On top of
// that it keeps the limits on rewarded videos: the global ad switch and the
// ban flag (set by the login flow and the backend replies), a daily allowance
// drawn within the code's range and renewed on a new calendar day, and a
// cool-down after short videos or supplier errors. The allowance, the
// rewarded-video rotation and the cool-down live in the preferences
// (PrefsDefine keys), so they carry over a restart.
//
// Bad stored values (unreadable dates or pools, unknown cool-down types) and
// odd limits from the backend are logged and replaced by neutral values.
// Main thread only; the fixed step runs there too.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/DateTime.h"
#include "framework/singleton/TSingleton.h"
#include "services/ads/AdCoolType.h"
#include "services/ads/InvitationData.h"
#include "services/ads/StrategyType.h"
#include "services/backend/InviationCode.h"

class StrategyManager : public Orvane::Framework::Utility::TSingleton<StrategyManager> {
 public:
  using InviationCode = Orvane::Framework::Update::InviationCode;

  // Seconds after its request before which a closed video starts a cool-down.
  static constexpr int MIN_VIDEO_SECONDS = 90;

  // Every registered code, in the order first registered.
  std::vector<std::pair<std::string, InvitationData>> m_dicInvitationData;
  InvitationData m_activeInvitationData;
  int m_nLeftRVTimes = 0;
  bool m_bEnableAd = false;
  float m_fAdCoolTime = 0;
  bool m_bAdCool = false;
  ::AdCoolType m_adCoolType = ::AdCoolType::None;
  bool m_bBan = false;

  // Creates the empty code list and resumes a stored cool-down.
  void Init() override;

  // Builds the code's strategies and registers them, replacing an entry with the same code.
  void AddInvitation(const InviationCode& inviationCode);
  // The backend hands codes over as optional members; nothing is logged and ignored.
  void AddInvitation(const std::optional<InviationCode>& inviationCode);
  // That code, else the first registered one, else an empty record.
  void SetActiveInvitation(const std::string& bindInvitationCode);
  bool HasInvitation(const std::string& code) const;
  // The registered record, or an empty one.
  InvitationData GetInvitation(const std::string& code) const;
  void ClearInvitations();

  bool HasStrategy(StrategyType type) const;
  // The plug-in's text for the kind; rewarded videos take the next ad spot of the rotation.
  // "" when the code in force has no strategy of that kind.
  std::string GetStrategy(StrategyType type);

  // The daily allowance check; see the class comment.
  void RefreshLimitTimes();
  // One rewarded video used.
  void ConsumeRVTime();
  // Starts a cool-down of coolTime seconds for the reason coolType (an AdCoolType value).
  void SetCool(int coolTime, int coolType);
  // Counts a running cool-down down by one fixed step.
  void OnFixedUpdate();
  // Short videos start a cool-down only in the offline edition.
  static bool IsCoolEnable();
  // Reads the stored cool-down; at start (`first`) the time since "NewAppLastCloseDate" is taken off.
  void CheckAdCoolTime(bool first);

  bool IsAdCool() const { return m_bAdCool; }
  bool IsBan() const { return m_bBan; }
  int AdCoolTime() const { return WholeSeconds(m_fAdCoolTime); }
  ::AdCoolType AdCoolType() const { return m_adCoolType; }
  bool AdEnable() const { return m_bEnableAd; }
  bool RewardAdEnable() const { return m_bEnableAd && m_nLeftRVTimes > 0 && !m_bAdCool; }
  bool NotLeftRVTimes() const { return m_nLeftRVTimes <= 0; }
  void SetBan(bool value) { m_bBan = value; }
  void SetAdEnable(bool value) { m_bEnableAd = value; }
  bool VipEnable() const { return vipEnable_; }
  void SetVipEnable(bool value) { vipEnable_ = value; }

 private:
  static StrategyConfig BuildStrategy(const InviationCode& code, const std::string& slots, const char* tag,
                                      bool rewardVideo, int interval);
  // A uniform draw from the allowance range of the code in force.
  int DrawAllowance() const;
  std::string RotateRewardVideo();
  static std::optional<engine::DateTime> ReadStoredDate(std::string_view key);
  static void WriteStoredDate(std::string_view key, const engine::DateTime& moment);

  // Truncated toward zero; a float at or past 2^31 would not convert.
  static int WholeSeconds(float seconds);

  bool vipEnable_ = false;
};
