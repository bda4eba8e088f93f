#pragma once
// The parts of the login sequence that belong to services the overlay does
// not know: the SDK facade (login, agreement pages, the login answer on the
// event bus), the operations backend (update check, team binding or account
// check, the record under store review), the ad strategy and manager (ad
// switch, limits, splash ad), the platform's runtime permissions and the
// native splash screen. SceneLoader runs the sequence and calls these in
// order; whoever brings a service up replaces the matching members.
//
// A default-built value is the desktop without any of those services: no
// backend host, so the update check fails as a network error and ads stay
// off; no native splash screen; every permission granted; the login answered
// at once with success on the bus, as the standalone SDK answers; no splash
// ad. An empty member is skipped the same way as its default.
//
// FromServices() gives the game's services instead: the operations backend
// (update check, team binding or account check by the SupportOfflineVersion
// define, the review version), the SDK facade (login with or without real
// names, the agreement pages, SDK_LOGIN answers), the ad strategy and
// manager, the retry service, the device's splash flag and the platform's
// runtime permissions. ServiceHooks() is the matching set of hooks for the
// backend client, so its replies reach the same overlay and strategy.

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/sequence/Sequence.h"
#include "services/backend/BackendHooks.h"

struct SceneLoaderSteps {
  // What the SDK reported for a login; Code 0 is a success.
  struct LoginResult {
    int Code = 0;
    std::string SdkMsg;
  };

  // How the platform answered a permission request.
  enum class PermissionAnswer { Granted, Denied, DeniedDontAskAgain };

  SceneLoaderSteps();

  // The steps through the game's services (see above).
  static SceneLoaderSteps FromServices();
  // The backend client's hooks into the SDK facade, the overlay's bind handlers and the ad strategy.
  static BackendHooks ServiceHooks();

  // Update check: starts it; in flight while Updating() is true; NetEnabled() is false when it failed on
  // the network (the bind step and the review-version switch are then skipped).
  std::function<void()> CheckUpdate;
  std::function<bool()> Updating;
  std::function<bool()> NetEnabled;
  // Registers the update record's invitation code with the ad strategy.
  std::function<void()> ApplyUpdate;
  // Team binding or account check with its fall-backs, run to its end.
  std::function<engine::Sequence()> BindTeamOrAccount;
  // The app version code under store review, when an update record is in force.
  std::function<std::optional<int>()> ApprovalVersion;
  // The ad strategy's global switch.
  std::function<void(bool)> SetEnableAd;

  // True once the device's splash screen has ended.
  std::function<bool()> SplashFinished;
  // Whether every named permission is granted, and the request for them; the answer may come at once.
  std::function<bool(const std::vector<std::string>&)> PermissionsGranted;
  std::function<void(const std::vector<std::string>&, std::function<void(PermissionAnswer)>)>
      RequestPermissions;

  // The SDK login, with real-name verification or without; its answer arrives as SDK_LOGIN on the bus.
  std::function<void(bool realName)> Login;
  // Reads an SDK_LOGIN payload; nothing for a payload of another kind.
  std::function<std::optional<LoginResult>(const std::any&)> ReadLoginResult;
  // The agreement pages of the login screen.
  std::function<void()> ShowPrivacyPolicy;
  std::function<void()> ShowUserAgreement;

  // After a successful login: the ad limits, the retry service, the screen kept awake.
  std::function<void()> AfterLogin;
  // Shows the splash ad; false when none is shown. When one is shown its end comes as AD_SPlash_Finish.
  std::function<bool()> ShowSplash;
};
