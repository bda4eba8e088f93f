/*
 * Supplies two wirings for the login sequence: harmless desktop defaults from the constructor, and
 * the game's real services from FromServices. ServiceHooks carries the traffic the other way, so
 * that backend replies end in the same SceneLoader handlers and ad strategy that the steps use.
 * Login results are not returned by Login; they travel over the event bus and are turned into a
 * LoginResult by ReadLoginResult. Binding is the one step here that can suspend, waiting on flags
 * of OperationsBackend. Both factories only store callables, so the services are looked up when a
 * step or hook runs, not when it is built.
 */
#include "services/login/SceneLoaderSteps.h"

#include <string>
#include <utility>

#include "engine/platform/RuntimePermissions.h"
#include "engine/platform/ScreenSleep.h"
#include "framework/define/DefineConfigMgr.h"
#include "framework/device/DeviceMono.h"
#include "framework/event/NormalEvent.h"
#include "framework/event/UIEventManager.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PrefsDataManager.h"
#include "framework/prefs/PrefsDefine.h"
#include "services/ads/AdManager.h"
#include "services/ads/StrategyManager.h"
#include "services/backend/BackendJson.h"
#include "services/backend/OperationsBackend.h"
#include "services/backend/RetryService.h"
#include "services/login/SceneLoader.h"
#include "services/sdk/AnySDK.h"
#include "services/sdk/AnySDKDefine.h"

using Orvane::Framework::OVLog;
using Orvane::Framework::Device::DeviceMono;
using Orvane::Framework::Device::PrefsDataManager;
using Orvane::Framework::Device::PrefsDefine;
using Orvane::Framework::Event::NormalEvent;
using Orvane::Framework::Event::UIEventManager;
using Orvane::Framework::SDK::AnySDK;
using Orvane::Framework::SDK::AnySDKDefine;
using Orvane::Framework::Update::BackendJson;

// Updating and NetEnabled work as a pair: false and false reads as a check that has already ended
// without a network, so a wait on Updating ends at once. SplashFinished is true for the same
// reason, as nothing would ever end a wait for it on the desktop.
SceneLoaderSteps::SceneLoaderSteps()
    : CheckUpdate([] {}),
      Updating([] { return false; }),
      NetEnabled([] { return false; }),
      ApplyUpdate([] {}),
      BindTeamOrAccount([]() -> engine::Sequence { co_return; }),
      ApprovalVersion([]() -> std::optional<int> { return std::nullopt; }),
      SetEnableAd([](bool) {}),
      SplashFinished([] { return true; }),
      PermissionsGranted([](const std::vector<std::string>&) { return true; }),
      RequestPermissions(
          [](const std::vector<std::string>&, const std::function<void(PermissionAnswer)>& answer) {
            // The answer arrives before RequestPermissions returns, so a caller has to set its own
            // "request open" state before the call, not after it.
            if (answer) answer(PermissionAnswer::Granted);
          }),
      // The standalone SDK has no account to check: every login succeeds at once.
      Login([](bool) {
        // Raised inside the Login call, so the listener must be registered beforehand. The payload
        // is a LoginResult by value, the type that ReadLoginResult looks for.
        UIEventManager::Instance()->RaiseUIEvent(NormalEvent::SDK_LOGIN, LoginResult{0, "desktop login"});
      }),
      ReadLoginResult([](const std::any& payload) -> std::optional<LoginResult> {
        // The pointer form of any_cast gives null on another type instead of throwing, so a
        // foreign payload ends as nullopt.
        if (const auto* result = std::any_cast<LoginResult>(&payload)) return *result;
        return std::nullopt;
      }),
      ShowPrivacyPolicy([] {}),
      ShowUserAgreement([] {}),
      AfterLogin([] {}),
      ShowSplash([] { return false; }) {}

// ---- The game's services ----

namespace {

using Team = Orvane::Framework::Update::Team;
using Account = Orvane::Framework::Update::Account;
using InviationCode = Orvane::Framework::Update::InviationCode;

// The strategy manager must exist by the time a step or hook that uses it runs; building the steps
// does not touch it.
StrategyManager& Strategy() { return *StrategyManager::Instance(); }

// The offline edition re-checks the account bound from the option popup; the others bind the player to
// a team once and use the stored binding on later starts.
engine::Sequence BindTeamOrAccountThroughBackend() {
  if (Setting::DefineConfigMgr::SupportOfflineVersion()) {
    if (PrefsDataManager::ReadInt(PrefsDefine::AppBindAccount, 0) == 1) {
      std::string error;
      // The result is stored even when reading fails, which drops a record held from before. When
      // the flag is not 1 this block is skipped and the record in memory stays as it is.
      OperationsBackend::gameUpdateAccountData = BackendJson::ReadUpdateBindAccountData(
          PrefsDataManager::ReadString(PrefsDefine::AppBindAccountData, ""), error);
      if (!OperationsBackend::gameUpdateAccountData)
        OVLog::WarnFormat("SceneLoader: the stored account binding cannot be read ({0}); no account is held",
                          error);
    }
    // Without a held account the update record's settings apply, through the nullopt case of
    // ApplyBindAccount. This test must stay ahead of the dereferences below.
    if (!OperationsBackend::HasHeldAccount()) {
      SceneLoader::ApplyBindAccount(std::nullopt);
      co_return;
    }
    OperationsBackend::CheckAccountState(OperationsBackend::gameUpdateAccountData->account->account);
    // The wait holds only if CheckAccountState has set the flag by the time it returns; the
    // sequence goes on once the flag is cleared. The outcome comes back through the
    // ApplyBindAccount hook, not through this function.
    co_await engine::WaitWhile([] { return OperationsBackend::CheckingAccountState; });
    co_return;
  }

  // A missing flag reads as 0 and so asks the backend; only a stored 1 takes the path below, which
  // needs no request. After a request, the team is applied by the ApplyBindTeam hook.
  if (PrefsDataManager::ReadInt(PrefsDefine::AppBindTeam, 0) != 1) {
    OperationsBackend::BindTeam();
    co_await engine::WaitWhile([] { return OperationsBackend::BindTeaming; });
    co_return;
  }
  std::optional<Team> team;
  const std::string stored = PrefsDataManager::ReadString(PrefsDefine::AppBindTeamData, "");
  if (!stored.empty()) {
    std::string error;
    if (auto record = BackendJson::ReadUpdateBindTeamData(stored, error))
      team = record->team;
    else
      OVLog::WarnFormat(
          "SceneLoader: the stored team binding cannot be read ({0}); the update record applies", error);
  }
  // Reached with nullopt when the stored text is empty or unreadable, so the ad switch and
  // invitation code are settled on this path too.
  SceneLoader::ApplyBindTeam(team);
}

SceneLoaderSteps::PermissionAnswer ToStepAnswer(engine::RuntimePermissions::Answer answer) {
  switch (answer) {
    case engine::RuntimePermissions::Answer::Granted:
      return SceneLoaderSteps::PermissionAnswer::Granted;
    case engine::RuntimePermissions::Answer::Denied:
      return SceneLoaderSteps::PermissionAnswer::Denied;
    case engine::RuntimePermissions::Answer::DeniedDontAskAgain:
      return SceneLoaderSteps::PermissionAnswer::DeniedDontAskAgain;
  }
  // A value outside the enumerators counts as a refusal, never as a grant.
  return SceneLoaderSteps::PermissionAnswer::Denied;
}

}  // namespace

SceneLoaderSteps SceneLoaderSteps::FromServices() {
  // Starts from the desktop defaults, so a step added to the struct keeps its default here until
  // it is assigned below.
  SceneLoaderSteps steps;
  steps.CheckUpdate = [] { OperationsBackend::CheckUpdate(); };
  steps.Updating = [] { return OperationsBackend::Updating; };
  steps.NetEnabled = [] { return OperationsBackend::netEnabled; };
  steps.ApplyUpdate = [] {
    // Without an update record nothing is registered, and the strategy is left untouched.
    if (OperationsBackend::gameUpdateData)
      Strategy().AddInvitation(OperationsBackend::gameUpdateData->invitationCode);
  };
  // A plain function instead of a capturing lambda: a suspended sequence then refers to no closure
  // that could be destroyed when the steps are replaced.
  steps.BindTeamOrAccount = &BindTeamOrAccountThroughBackend;
  // A record without a version under review (none in force, or an unreadable one) reviews nothing.
  steps.ApprovalVersion = []() -> std::optional<int> {
    const auto& record = OperationsBackend::gameUpdateData;
    if (!record || record->approvalVersion <= 0) return std::nullopt;
    return record->approvalVersion;
  };
  steps.SetEnableAd = [](bool enable) { Strategy().SetAdEnable(enable); };
  steps.SplashFinished = [] { return DeviceMono::SplashOK(); };
  steps.PermissionsGranted = [](const std::vector<std::string>& names) {
    return engine::RuntimePermissions::AllGranted(names);
  };
  steps.RequestPermissions = [](const std::vector<std::string>& names,
                                std::function<void(PermissionAnswer)> answer) {
    // The callback is captured by value because the player may answer after this function has
    // returned and its parameters are gone.
    engine::RuntimePermissions::Request(names, [answer](engine::RuntimePermissions::Answer given) {
      if (answer) answer(ToStepAnswer(given));
    });
  };
  steps.Login = [](bool realName) {
    AnySDK* sdk = AnySDK::Instance();
    if (realName)
      sdk->Login();
    else
      sdk->LoginWithoutRealnameAuth();
  };
  // The SDK receiver raises SDK_LOGIN with its pooled record, valid during the call only: it is copied.
  steps.ReadLoginResult = [](const std::any& payload) -> std::optional<LoginResult> {
    // Two tests are needed: the first pointer is null when the payload has another type, the
    // second when the payload holds a null record. Either case falls through to the next line.
    if (const auto* record = std::any_cast<AnySDKDefine::SDKResultArgs*>(&payload); record && *record)
      return LoginResult{(*record)->Code, (*record)->SdkMsg};
    // Also accepts the plain LoginResult that the desktop Login step raises, so both kinds of
    // answer can be read.
    if (const auto* result = std::any_cast<LoginResult>(&payload)) return *result;
    return std::nullopt;
  };
  steps.ShowPrivacyPolicy = [] { AnySDK::Instance()->ShowAgreementWithPrivacy(); };
  steps.ShowUserAgreement = [] { AnySDK::Instance()->ShowAgreementWithLicence(); };
  steps.AfterLogin = [] {
    Strategy().RefreshLimitTimes();
    RetryService::Instance()->Init();
    engine::ScreenSleep::SetNeverSleep(true);
  };
  steps.ShowSplash = [] {
    AdManager* manager = AdManager::Instance();
    // A missing manager counts as no ad shown. The caller must get false then, since no finish
    // event would follow.
    return manager && manager->ShowSplash();
  };
  return steps;
}

BackendHooks SceneLoaderSteps::ServiceHooks() {
  BackendHooks hooks;
  // The backend takes the id as decimal text, so channel 12 becomes "12". With no SDK present the
  // facade's kNoChannelId is converted in the same way.
  hooks.GetChannelId = [] { return std::to_string(AnySDK::Instance()->GetChannelId()); };
  hooks.GetUid = [] { return AnySDK::Instance()->GetUid(); };
  // Leads to the same handler that the stored binding uses, so a fresh reply and a later start
  // have the same effect.
  hooks.ApplyBindTeam = [](const std::optional<Team>& team) { SceneLoader::ApplyBindTeam(team); };
  hooks.ApplyBindAccount = [](const std::optional<Account>& account) {
    SceneLoader::ApplyBindAccount(account);
  };
  hooks.AddInvitation = [](const std::optional<InviationCode>& code) { Strategy().AddInvitation(code); };
  hooks.SetActiveInvitation = [](const std::string& code) { Strategy().SetActiveInvitation(code); };
  hooks.SetEnableAd = [](bool enable) { Strategy().SetAdEnable(enable); };
  hooks.SetBan = [](bool ban) { Strategy().SetBan(ban); };
  hooks.RefreshLimitTimes = [] { Strategy().RefreshLimitTimes(); };
  return hooks;
}
