#pragma once
// The login overlay. It is built from the ui template "SceneLoader" in the
// start-up scene, survives the change to the main scene and then belongs to
// it, and covers everything while the game loads: a backdrop, the title, the
// version label and the loading bar. The start-up steps move the bar through
// LoadingBar (the sum is kept there); the overlay hears every move and
// animates its slider to the new end value. When the main scene's platforms
// stand, StartLogin hides the bar and runs the login sequence DoLogin; once
// the SDK reported a successful login (and the splash ad, if any, ended) the
// overlay deactivates itself and the game shows through.
//
// The steps that need the SDK, the operations backend, the ad strategy, the
// platform's permissions or the native splash screen go through Steps()
// (SceneLoaderSteps); its defaults are the desktop without those services,
// and the game's start-up installs the real ones (InstallServices).
//
// `Initializing` is true from process start until the main scene's platforms
// stand; nothing saves the player record while it is set. Main thread only.

#include <any>
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/singleton/SingletonMono.h"
#include "services/backend/Account.h"
#include "services/backend/Team.h"
#include "services/login/SceneLoaderSteps.h"

class SceneLoader : public SingletonMono<SceneLoader> {
 public:
  // How far each piece of start-up work moves the loading bar; the pieces of one start add up to 1.
  static constexpr float AwakeUpper = 0.05f;
  static constexpr float LoadAllCats = 0.1f;
  static constexpr float PoolSpawn = 0.1f;
  static constexpr float PreLoadCat = 0.05f;
  static constexpr float PreLoadAllAsset = 0.05f;
  static constexpr float PreLoadFont = 0.1f;
  static constexpr float Platform = 0.25f;
  // Seconds over which each piece is animated.
  static constexpr float SliderDuration = 0.1f;

  // The Android permissions asked for before the login.
  static constexpr std::string_view READ_PHONE_STATE_PERMISSION = "android.permission.READ_PHONE_STATE";
  static constexpr std::string_view ACCESS_WIFI_STATE_PERMISSION = "android.permission.ACCESS_WIFI_STATE";
  static constexpr std::string_view ACCESS_NETWORK_STATE_PERMISSION =
      "android.permission.ACCESS_NETWORK_STATE";
  static constexpr std::string_view INTERNET_PERMISSION = "android.permission.INTERNET";
  static constexpr std::array<std::string_view, 4> Permissions = {
      READ_PHONE_STATE_PERMISSION, ACCESS_WIFI_STATE_PERMISSION, ACCESS_NETWORK_STATE_PERMISSION,
      INTERNET_PERMISSION};

  // Set once the player denied the permission request; kept in the engine's preferences directly.
  static constexpr std::string_view DenyPermissionKey = "NewAppDenyPermission";
  // The overlay's template in the ui bundle.
  static constexpr std::string_view TemplateName = "SceneLoader";
  // Seconds between an agreement or a failed login and the next login attempt.
  static constexpr double LoginRetryDelay = 0.02;

  // True until the platform tower of the main scene is built.
  static inline bool Initializing = true;
  // True once the SDK reported a successful login; stays true for the rest of the process.
  static inline bool UserLogin = false;
  // Log in with real-name verification; decided by the review-version switch of the login sequence.
  static inline bool AutoLoginWithRealName = false;

  // Advances the loading bar by `increse`, animated over `duration` seconds (through LoadingBar, so the
  // sum is kept even before the overlay exists; the overlay starts from that sum).
  static void Slider(float increse, float duration);
  // Hides the bar and starts the login sequence of the live overlay; without one (a scene built on its
  // own) nothing runs.
  static void StartLogin();
  // The services of the login sequence; replace members before StartLogin.
  static SceneLoaderSteps& Steps() { return steps_; }
  // True while a live overlay covers the screen.
  static bool OverlayActive();
  // Makes the component buildable from templates (fields named as the members below, by path).
  static void RegisterTemplateType();
  // Builds the overlay from its template at the root of the active scene; nullptr (logged) when the
  // template is missing or has no SceneLoader. Needs the resource station initialised.
  static SceneLoader* CreateOverlay();
  // Back to the state of a fresh process (a new start, or a test); the desktop steps again.
  static void Reset();
  // The game's start-up: the login sequence and the backend client go through the real services
  // (SceneLoaderSteps::FromServices and ServiceHooks).
  static void InstallServices();

  // A team binding's team, or none (the binding failed or none is stored): the team's invitation code
  // becomes the one in force and its switch turns ads on or off; without a team the update record's do.
  static void ApplyBindTeam(const std::optional<Orvane::Framework::Update::Team>& teamData);
  // The same for the bound account of the offline edition; a banned account also sets the ban.
  static void ApplyBindAccount(const std::optional<Orvane::Framework::Update::Account>& accountData);

  // The login screen's controls.
  void Login();
  void OnPrivacyPolicyClick();
  void OnUserAgreementClick();
  void OnAgreePrivacyAndUser();
  void OnCancle();
  // Hands the update record in force to the ad strategy.
  void ApplyUpdate();

  // Scene references, set by the template.
  engine::Ref<engine::UI::Text> version;
  engine::Ref<engine::GameObject> gameLogin;
  engine::Ref<engine::GameObject> gameCheck;
  engine::Ref<engine::GameObject> gameConfirm;
  engine::Ref<engine::GameObject> gamePermissionTip;
  engine::Ref<engine::UI::Toggle> toggle;
  engine::Ref<engine::UI::Slider> slider;
  // The buttons the controls above are bound to.
  engine::Ref<engine::UI::Button> buttonLogin;
  engine::Ref<engine::UI::Button> buttonPrivacyPolicy;
  engine::Ref<engine::UI::Button> buttonUserAgreement;
  engine::Ref<engine::UI::Button> buttonAgree;
  engine::Ref<engine::UI::Button> buttonCancel;

  // Log in without the button once a login has succeeded before ("NewAutoLogin" 1).
  bool autoLogin = false;
  // A permission request is open.
  bool checkPermission = false;
  // The value the loading bar is heading for.
  float endValue = 0;
  // False once the update check failed on the network.
  bool netEnabled = true;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  engine::Sequence DoLogin();
  engine::Sequence LoginLater();
  void BeginLogin();
  void SdkLogin();
  void ReviewVersionSwitch();
  void CheckPermissions();
  void OnPermissionAnswer(SceneLoaderSteps::PermissionAnswer answer);
  void OnBarMoved(float increment, float duration);
  void AnimateBar(float duration);
  void OnSceneLoaded(int buildIndex);
  void MoveIntoScene();
  void OnSdkLogin(std::any payload);
  void OnSplashFinish(std::any payload);
  void BindButtons();
  void Remove();
  void StopListeningSplash();

  static void Show(const engine::Ref<engine::GameObject>& object, bool shown);

  static inline SceneLoaderSteps steps_;
  static inline engine::Ref<SceneLoader> overlay_;

  engine::Tween barTween_;
  bool listeningLogin_ = false;
  bool listeningSplash_ = false;
  bool listeningScenes_ = false;
  bool loginStarted_ = false;
};
