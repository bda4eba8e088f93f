/*
 * Runs the login overlay, from the loading bar through the login sequence to the moment it hides
 * itself in front of the game. StartLogin starts DoLogin, a sequence that loads configuration,
 * checks for updates, applies the backend's records, asks for permissions and then waits until
 * UserLogin is set. That flag is set by OnSdkLogin, which the event bus calls, while buttons and
 * retries only start further attempts. Outside services are reached through the shared steps_,
 * where a step may be empty and is tested before it is called. overlay_ names the one live
 * overlay, and the life cycle methods compare themselves with it so that a duplicate stays
 * passive.
 */
#include "services/login/SceneLoader.h"

#include <string>
#include <vector>

#include "content/resources/LoadingBar.h"
#include "content/resources/ResourceStation.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/TemplateRegistry.h"
#include "engine/tween/Tweens.h"
#include "framework/define/DefineConfigMgr.h"
#include "framework/device/Device.h"
#include "framework/event/AdEvent.h"
#include "framework/event/NormalEvent.h"
#include "framework/event/UIEventManager.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PrefsDataManager.h"
#include "framework/prefs/PrefsDefine.h"
#include "framework/startup/AwakeSystem.h"
#include "services/ads/StrategyManager.h"
#include "services/backend/OperationsBackend.h"

using Orvane::Framework::OVLog;
using Orvane::Framework::Device::Device;
using Orvane::Framework::Device::PrefsDataManager;
using Orvane::Framework::Device::PrefsDefine;
using Orvane::Framework::Event::AdEvent;
using Orvane::Framework::Event::NormalEvent;
using Orvane::Framework::Event::UIEventManager;

namespace {

// The backend's switch texts are compared exactly: only "1" turns ads on.
constexpr std::string_view kAdEnabled = "1";

std::vector<std::string> PermissionNames() {
  return {SceneLoader::Permissions.begin(), SceneLoader::Permissions.end()};
}

}  // namespace

// ---- Shared entry points ----

void SceneLoader::Slider(float increse, float duration) { LoadingBar::Slider(increse, duration); }

void SceneLoader::StartLogin() {
  // A reference can still resolve while its object is being destroyed, so that state is tested
  // separately.
  if (SceneLoader* loader = overlay_.Get(); loader && !loader->gameObject()->IsDestroying()) {
    loader->BeginLogin();
    return;
  }
  OVLog::Debug("SceneLoader: no login overlay in this scene, so no login runs");
}

// False once Remove has hidden the overlay, although overlay_ still refers to it.
bool SceneLoader::OverlayActive() {
  const SceneLoader* loader = overlay_.Get();
  return loader && !loader->gameObject()->IsDestroying() && loader->gameObject()->activeInHierarchy();
}

void SceneLoader::RegisterTemplateType() {
  using engine::TemplateFields;
  engine::TemplateRegistry::Register<SceneLoader>(
      "SceneLoader",
      {
          TemplateFields::Bind("version", &SceneLoader::version),
          TemplateFields::Bind("gameLogin", [](SceneLoader& loader,
                                               engine::GameObject* object) { loader.gameLogin = object; }),
          TemplateFields::Bind("gameCheck", [](SceneLoader& loader,
                                               engine::GameObject* object) { loader.gameCheck = object; }),
          TemplateFields::Bind(
              "gameConfirm",
              [](SceneLoader& loader, engine::GameObject* object) { loader.gameConfirm = object; }),
          TemplateFields::Bind(
              "gamePermissionTip",
              [](SceneLoader& loader, engine::GameObject* object) { loader.gamePermissionTip = object; }),
          TemplateFields::Bind("toggle", &SceneLoader::toggle),
          TemplateFields::Bind("slider", &SceneLoader::slider),
          TemplateFields::Bind("buttonLogin", &SceneLoader::buttonLogin),
          TemplateFields::Bind("buttonPrivacyPolicy", &SceneLoader::buttonPrivacyPolicy),
          TemplateFields::Bind("buttonUserAgreement", &SceneLoader::buttonUserAgreement),
          TemplateFields::Bind("buttonAgree", &SceneLoader::buttonAgree),
          TemplateFields::Bind("buttonCancel", &SceneLoader::buttonCancel),
      });
}

SceneLoader* SceneLoader::CreateOverlay() {
  // The template's fields are bound by the names registered here, so this has to come before the
  // load.
  RegisterTemplateType();
  auto* loader = ResourceStation::Load<SceneLoader>(eBundle::ui, std::string(TemplateName), nullptr);
  if (!loader) OVLog::Error("SceneLoader: the template SceneLoader of the ui bundle gives no login overlay");
  return loader;
}

// Clears the login state shared by all overlays and empties the steps. Empty steps mean no update
// to wait for, no backend, a finished splash and granted permissions.
void SceneLoader::Reset() {
  Initializing = true;
  UserLogin = false;
  AutoLoginWithRealName = false;
  steps_ = SceneLoaderSteps();
}

void SceneLoader::InstallServices() {
  steps_ = SceneLoaderSteps::FromServices();
  OperationsBackend::SetHooks(SceneLoaderSteps::ServiceHooks());
}

// ---- Backend records ----

namespace {

// The update record's default invitation code and ad switch, used when no team or account applies.
void ApplyUpdateRecordDefaults() {
  // The record may be absent, and its invitation code may be absent on its own; either gives an
  // empty code. Without a record ads are off.
  const auto& record = OperationsBackend::gameUpdateData;
  StrategyManager* strategy = StrategyManager::Instance();
  strategy->SetActiveInvitation(record && record->invitationCode ? record->invitationCode->invitationCode
                                                                 : std::string());
  strategy->SetAdEnable(record && record->adEnable == kAdEnabled);
}

}  // namespace

void SceneLoader::ApplyBindTeam(const std::optional<Orvane::Framework::Update::Team>& teamData) {
  if (!teamData) return ApplyUpdateRecordDefaults();
  StrategyManager* strategy = StrategyManager::Instance();
  strategy->AddInvitation(teamData->invitationCode);
  strategy->SetActiveInvitation(teamData->invitationCode ? teamData->invitationCode->invitationCode
                                                         : std::string());
  // A team carries its own ad switch, so the update record is not consulted here.
  strategy->SetAdEnable(teamData->adEnable == kAdEnabled);
}

void SceneLoader::ApplyBindAccount(const std::optional<Orvane::Framework::Update::Account>& accountData) {
  using Orvane::Framework::Update::Account;
  if (!accountData) return ApplyUpdateRecordDefaults();
  StrategyManager* strategy = StrategyManager::Instance();
  strategy->AddInvitation(accountData->invitationCode);
  strategy->SetActiveInvitation(accountData->invitationCode ? accountData->invitationCode->invitationCode
                                                            : std::string());
  const auto& record = OperationsBackend::gameUpdateData;
  // An account has no switch of its own in this test: it must be in the normal state and the
  // update record must allow ads. Without a record ads stay off even for a normal account.
  strategy->SetAdEnable(accountData->state == Account::STATE_NORMAL && record &&
                        record->adEnable == kAdEnabled);
  // Only sets the ban; an account in another state does not lift one set earlier.
  if (accountData->state == Account::STATE_BANNED) strategy->SetBan(true);
}

// ---- Life cycle ----

void SceneLoader::Awake() {
  // One overlay per process: a second copy (a start-up scene built again while the first one lives)
  // removes itself.
  if (SceneLoader* alive = overlay_.Get(); alive && alive != this && !alive->gameObject()->IsDestroying()) {
    OVLog::Warn("SceneLoader: a login overlay is already alive; the new copy removes itself");
    engine::GameObject::Destroy(gameObject());
    return;
  }
  // Has to be set before OnEnable and Start, which do nothing for a component that is not the
  // registered overlay.
  overlay_ = this;
  Instance();

  // DoLogin stores 1 after a successful login, so the default of 0 makes a first start show the
  // login buttons.
  autoLogin = PrefsDataManager::ReadInt(PrefsDefine::AutoLogin, 0) == 1;
  if (auto* label = version.Get()) {
    label->SetText(OVLog::Format("v{0} ({1})", Device::Instance()->GetAppVersionName(),
                                 PrefsDataManager::ReadInt(PrefsDefine::AppVersion, 0)));
  }
  BindButtons();

  // The bar may have moved before the overlay existed; it heads for the whole sum from the start.
  LoadingBar::Moved().Add(ENGINE_BIND(void(float, float), this, SceneLoader, OnBarMoved));
  // Takes over the progress made so far; from here on OnBarMoved adds each further increment to
  // it.
  endValue = static_cast<float>(LoadingBar::Progress());
  if (endValue > 0) AnimateBar(SliderDuration);
}

void SceneLoader::Start() {
  if (overlay_.Get() != this) return;
  // Keeps the overlay alive through the change to the main scene, where OnSceneLoaded hands it
  // over to that scene.
  engine::GameObject::DontDestroyOnLoad(gameObject());
  engine::World::Current().SceneLoaded().Add(ENGINE_BIND(void(int), this, SceneLoader, OnSceneLoaded));
  listeningScenes_ = true;
}

void SceneLoader::OnEnable() {
  // The flag keeps repeated enabling from adding the listener twice, which would handle one login
  // result two times.
  if (overlay_.Get() != this || listeningLogin_) return;
  UIEventManager::Instance()->AddEventListener(NormalEvent::SDK_LOGIN,
                                               ENGINE_BIND(void(std::any), this, SceneLoader, OnSdkLogin));
  listeningLogin_ = true;
}

void SceneLoader::OnDisable() {
  if (!listeningLogin_) return;
  listeningLogin_ = false;
  // At shutdown the bus may be gone before the overlay, and then there is nothing to remove.
  if (UIEventManager::HasInstance()) {
    UIEventManager::Instance()->RemoveEventListener(
        NormalEvent::SDK_LOGIN, ENGINE_BIND(void(std::any), this, SceneLoader, OnSdkLogin));
  }
}

void SceneLoader::OnDestroy() {
  barTween_.Kill();
  // A duplicate stops here: it never subscribed, and going on would clear the live overlay's
  // reference.
  if (overlay_.Get() != this) return;
  LoadingBar::Moved().Remove(ENGINE_BIND(void(float, float), this, SceneLoader, OnBarMoved));
  if (listeningScenes_ && engine::World::HasCurrent()) {
    engine::World::Current().SceneLoaded().Remove(ENGINE_BIND(void(int), this, SceneLoader, OnSceneLoaded));
  }
  listeningScenes_ = false;
  StopListeningSplash();
  overlay_.Reset();
}

// The bus checks at quit that every listener has gone; the overlay may still be waiting for the login.
void SceneLoader::OnApplicationQuit() {
  OnDisable();
  StopListeningSplash();
}

void SceneLoader::BindButtons() {
  auto bind = [](const engine::Ref<engine::UI::Button>& button, engine::Delegate<void()> action) {
    // A button the template left unset is skipped.
    if (auto* pressed = button.Get()) pressed->onClick().Add(std::move(action));
  };
  bind(buttonLogin, ENGINE_BIND(void(), this, SceneLoader, Login));
  bind(buttonPrivacyPolicy, ENGINE_BIND(void(), this, SceneLoader, OnPrivacyPolicyClick));
  bind(buttonUserAgreement, ENGINE_BIND(void(), this, SceneLoader, OnUserAgreementClick));
  bind(buttonAgree, ENGINE_BIND(void(), this, SceneLoader, OnAgreePrivacyAndUser));
  bind(buttonCancel, ENGINE_BIND(void(), this, SceneLoader, OnCancle));
}

// ---- The loading bar ----

void SceneLoader::OnBarMoved(float increment, float duration) {
  // endValue is the target, not the value shown. If 0.2 and then 0.3 arrive while the bar stands
  // at 0.1, the second animation runs from 0.1 to 0.5, so no increment is lost.
  endValue += increment;
  AnimateBar(duration);
}

void SceneLoader::AnimateBar(float duration) {
  engine::UI::Slider* bar = slider.Get();
  if (!bar) return;
  // A new piece of work retargets the bar from wherever the previous animation got to.
  barTween_.Kill();
  // The tween can outlive the slider, so its callbacks hold a checked reference instead of the raw
  // pointer.
  const engine::Ref<engine::UI::Slider> target = bar;
  barTween_ = engine::Tweens::To([target] { return target ? target->value() : 0.0f; },
                                 [target](float value) {
                                   if (auto* s = target.Get()) s->SetValue(value);
                                 },
                                 endValue, duration)
                  .SetEase(engine::Ease::Linear)
                  .SetTarget(bar);
}

// ---- Scenes ----

void SceneLoader::OnSceneLoaded(int buildIndex) {
  barTween_.Kill();
  if (buildIndex == AwakeSystem::MainSceneBuildIndex) MoveIntoScene();
}

// The overlay belongs to the main scene from now on, so that leaving the main scene (back to the
// start-up scene) takes it along. The engine gives an object the scene of its parent: a moment under a
// fresh root of the main scene does it.
void SceneLoader::MoveIntoScene() {
  engine::GameObject* holder = engine::GameObject::Create("SceneLoaderMove");
  gameObject()->transform()->SetParent(holder->transform(), false);
  // Detached again before the holder is destroyed, so that the overlay is not its child at that
  // point.
  gameObject()->transform()->SetParent(nullptr, false);
  engine::GameObject::Destroy(holder);
}

// ---- Login ----

void SceneLoader::BeginLogin() {
  // The bar is hidden even when the call is then ignored as a repeat.
  if (auto* bar = slider.Get()) bar->gameObject()->SetActive(false);
  if (loginStarted_) {
    OVLog::Warn("SceneLoader: the login sequence runs once; StartLogin is ignored");
    return;
  }
  loginStarted_ = true;
  StartSequence(DoLogin());
}

// The steps run in a fixed order across many frames, and each co_await gives control back to the
// engine. The sequence has no failure exit: with no successful login it stays at the wait for
// UserLogin.
engine::Sequence SceneLoader::DoLogin() {
  // A start-up scene built again after the login has nothing to log in: it only gives way to the game.
  if (UserLogin) {
    Remove();
    co_return;
  }
  if (PrefsDataManager::ReadInt(PrefsDefine::AppFirstLogin, 1) == 1)
    PrefsDataManager::WriteData(PrefsDefine::AppFirstLogin, 0);

  OVLog::Info("1、LoadData");
  co_await Setting::DefineConfigMgr::Instance()->LoadData();

  OVLog::Info("2、CheckUpdate");
  if (steps_.CheckUpdate) steps_.CheckUpdate();
  // Polled only after CheckUpdate has started the work; asked earlier, Updating could answer false
  // and the wait would end at once.
  co_await engine::WaitWhile([] { return steps_.Updating && steps_.Updating(); });
  // A missing step counts as no connection, which skips the whole backend part.
  netEnabled = steps_.NetEnabled ? steps_.NetEnabled() : false;

  // Without an answer from the backend there is nothing to bind or switch; ads stay off.
  if (netEnabled) {
    OVLog::Info("3、ApplyUpdate");
    ApplyUpdate();
    co_await engine::NextFrame();

    OVLog::Info("4、ApplyBindTeam");
    if (steps_.BindTeamOrAccount) co_await steps_.BindTeamOrAccount();

    // Comes after the update and bind steps so that its decision on ads for a review build is made
    // last and is not overwritten by them.
    ReviewVersionSwitch();
  }

  co_await engine::WaitUntil([] { return !steps_.SplashFinished || steps_.SplashFinished(); });

  OVLog::Info("5、ShowLogin");
  // With auto-login the panel and the check box stay hidden, since no press is needed.
  Show(gameLogin, !autoLogin);
  Show(gameCheck, !autoLogin);

  const bool granted = !steps_.PermissionsGranted || steps_.PermissionsGranted(PermissionNames());
  // Asks only when something is missing and no denial has been stored, so a player who refused
  // once is not asked at later starts.
  if (!granted && engine::Preferences().GetInt(DenyPermissionKey, 0) == 0) {
    CheckPermissions();
    // OnPermissionAnswer clears the flag and ends this wait. When no request step is set the
    // answer comes inside CheckPermissions, and the wait is over at once.
    co_await engine::WaitWhile([this] { return checkPermission; });
    // Writes out the denial that OnPermissionAnswer may just have stored.
    engine::Preferences().Save();
  }

  // Goes straight to the SDK without the check box test in Login; otherwise the attempt comes from
  // the login button.
  if (autoLogin) SdkLogin();
  co_await engine::WaitUntil([] { return UserLogin; });

  OVLog::Info("7、ProcessAfterLogin");
  // Stored only after a success, so that a failed first login does not turn on auto-login for the
  // next start.
  PrefsDataManager::WriteData(PrefsDefine::AutoLogin, 1);
  if (steps_.AfterLogin) steps_.AfterLogin();
  OVLog::Info("6、ShowSplash");
  // Remove waits for the splash only when one is really shown; with no step, or when it answers
  // false, no finish event is waited for and the overlay hides now.
  if (steps_.ShowSplash && steps_.ShowSplash()) {
    UIEventManager::Instance()->AddEventListener(
        AdEvent::AD_SPlash_Finish, ENGINE_BIND(void(std::any), this, SceneLoader, OnSplashFinish));
    listeningSplash_ = true;
  } else {
    Remove();
  }
}

// The one place that decides between real-name login and plain login: a build under store review logs
// in with real names and shows no ads, whatever the team or account records said.
void SceneLoader::ReviewVersionSwitch() {
  const int versionCode = Device::Instance()->GetAppVersionCode();
  // A missing step or a missing answer counts as not under review. If the approval version is 120,
  // only a build with code 120 takes the review branch.
  const std::optional<int> approval = steps_.ApprovalVersion ? steps_.ApprovalVersion() : std::nullopt;
  if (approval && *approval == versionCode) {
    AutoLoginWithRealName = true;
    if (steps_.SetEnableAd) steps_.SetEnableAd(false);
    OVLog::InfoFormat("Version {0}：送审版本，开启实名 + 关闭广告", versionCode);
    return;
  }
  // Outside review the configuration decides on real names, and the ad switch keeps what the
  // records gave it.
  AutoLoginWithRealName = Setting::DefineConfigMgr::SupportRealName();
  OVLog::InfoFormat("Version {0}：非送审版本，{1} + 开启广告", versionCode,
                    std::string(AutoLoginWithRealName ? "开启实名" : "关闭实名"));
}

void SceneLoader::ApplyUpdate() {
  if (steps_.ApplyUpdate) steps_.ApplyUpdate();
}

void SceneLoader::Login() {
  // A missing check box counts as unticked, so the player is asked to confirm instead of being
  // logged in without consent.
  if (auto* box = toggle.Get(); !box || !box->isOn()) {
    Show(gameConfirm, true);
    return;
  }
  SdkLogin();
  Show(gameLogin, false);
  Show(gameCheck, false);
}

void SceneLoader::SdkLogin() {
  if (steps_.Login) steps_.Login(AutoLoginWithRealName);
}

void SceneLoader::OnPrivacyPolicyClick() {
  if (steps_.ShowPrivacyPolicy) steps_.ShowPrivacyPolicy();
}

void SceneLoader::OnUserAgreementClick() {
  if (steps_.ShowUserAgreement) steps_.ShowUserAgreement();
}

void SceneLoader::OnAgreePrivacyAndUser() {
  // Ticked before LoginLater runs, because Login tests the box again and would otherwise reopen
  // the confirmation.
  if (auto* box = toggle.Get()) box->SetIsOn(true);
  Show(gameConfirm, false);
  StartSequence(LoginLater());
}

void SceneLoader::OnCancle() { Show(gameConfirm, false); }

engine::Sequence SceneLoader::LoginLater() {
  co_await engine::WaitSeconds(LoginRetryDelay);
  // Goes through Login rather than SdkLogin, so a retry after a failed auto-login also needs the
  // box ticked; if it is not, the confirmation appears instead.
  Login();
}

void SceneLoader::OnSdkLogin(std::any payload) {
  const std::optional<SceneLoaderSteps::LoginResult> result =
      steps_.ReadLoginResult ? steps_.ReadLoginResult(payload) : std::nullopt;
  // A payload that cannot be read counts as not logged in, but unlike a failure code it starts no
  // new attempt.
  if (!result) {
    UserLogin = false;
    return;
  }
  // Code 0 is success and releases the wait in DoLogin. Any other code queues another attempt
  // after LoginRetryDelay, with no limit on their number.
  UserLogin = result->Code == 0;
  if (!UserLogin) {
    OVLog::InfoFormat("Login Failed:{0}", result->SdkMsg);
    StartSequence(LoginLater());
  }
}

void SceneLoader::OnSplashFinish(std::any /*payload*/) {
  StopListeningSplash();
  Remove();
}

void SceneLoader::StopListeningSplash() {
  // Called from the splash handler, at quit and on destruction; the flag lets the listener be
  // removed just once, whichever comes first.
  if (!listeningSplash_) return;
  listeningSplash_ = false;
  if (UIEventManager::HasInstance()) {
    UIEventManager::Instance()->RemoveEventListener(
        AdEvent::AD_SPlash_Finish, ENGINE_BIND(void(std::any), this, SceneLoader, OnSplashFinish));
  }
}

// Hides the overlay without destroying it, so overlay_ stays set and a later StartLogin still
// reaches this object, where loginStarted_ stops a second run.
void SceneLoader::Remove() { gameObject()->SetActive(false); }

// ---- Permissions ----

void SceneLoader::CheckPermissions() {
  if (checkPermission) return;
  // Set before the request, because the answer may arrive within the call itself. Set afterwards,
  // it would overwrite the cleared flag and DoLogin would wait forever.
  checkPermission = true;
  Show(gamePermissionTip, true);
  if (!steps_.RequestPermissions) {
    OnPermissionAnswer(SceneLoaderSteps::PermissionAnswer::Granted);
    return;
  }
  // The answer may come after the overlay is gone, so the callback holds a reference it can test
  // instead of `this`.
  const engine::Ref<SceneLoader> self = this;
  steps_.RequestPermissions(PermissionNames(), [self](SceneLoaderSteps::PermissionAnswer answer) {
    if (SceneLoader* loader = self.Get()) loader->OnPermissionAnswer(answer);
  });
}

void SceneLoader::OnPermissionAnswer(SceneLoaderSteps::PermissionAnswer answer) {
  Show(gamePermissionTip, false);
  // Releases the wait in DoLogin. It happens for any answer, so a refusal does not hold up the
  // login.
  checkPermission = false;
  // A denial is final: the request is never made again and the game runs without the permissions.
  if (answer != SceneLoaderSteps::PermissionAnswer::Granted)
    engine::Preferences().SetInt(DenyPermissionKey, 1);
}

void SceneLoader::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (auto* go = object.Get()) go->SetActive(shown);
}
