#include "services/login/SceneLoaderSteps.h"

#include "framework/event/NormalEvent.h"
#include "framework/event/UIEventManager.h"

using Orvane::Framework::Event::NormalEvent;
using Orvane::Framework::Event::UIEventManager;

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
            if (answer) answer(PermissionAnswer::Granted);
          }),
      // The standalone SDK has no account to check: every login succeeds at once.
      Login([](bool) {
        UIEventManager::Instance()->RaiseUIEvent(NormalEvent::SDK_LOGIN, LoginResult{0, "desktop login"});
      }),
      ReadLoginResult([](const std::any& payload) -> std::optional<LoginResult> {
        if (const auto* result = std::any_cast<LoginResult>(&payload)) return *result;
        return std::nullopt;
      }),
      ShowPrivacyPolicy([] {}),
      ShowUserAgreement([] {}),
      AfterLogin([] {}),
      ShowSplash([] { return false; }) {}
