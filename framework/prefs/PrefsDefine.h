#pragma once
// Names of the preference keys the login flow, the backend client and the ad
// strategy keep through PrefsDataManager. They are stored on players' devices,
// so a renamed constant would lose the value kept under the old name.

#include <string_view>

namespace Orvane::Framework::Device {

class PrefsDefine {
 public:
  PrefsDefine() = delete;

  static constexpr std::string_view AutoLogin = "NewAutoLogin";
  static constexpr std::string_view AppVersion = "NewAppVersion";
  static constexpr std::string_view AppFirstLogin = "NewAppFirstLogin";
  static constexpr std::string_view AppData = "NewAppData";
  static constexpr std::string_view AppRetryData = "NewAppRetryData";
  static constexpr std::string_view AppLastDate = "NewAppLastDateEx";
  static constexpr std::string_view AppRVLeftTimes = "NewAppRVLeftTimes";
  static constexpr std::string_view AppRVCurPool = "NewAppRVCurPool";
  static constexpr std::string_view AppLastCloseDate = "NewAppLastCloseDate";
  static constexpr std::string_view AppAdCoolType = "NewAppAdCoolType";
  static constexpr std::string_view AppAdCoolTime = "NewAppAdCoolTime";
  static constexpr std::string_view AppDenyPermission = "NewAppDenyPermission";
  static constexpr std::string_view AppBindTeam = "NewAppBindTeam";
  static constexpr std::string_view AppBindAccount = "NewAppBindAccount";
  static constexpr std::string_view AppBindTeamData = "NewAppBindTeamData";
  static constexpr std::string_view AppBindAccountData = "NewAppBindAccountData";
};

}  // namespace Orvane::Framework::Device
