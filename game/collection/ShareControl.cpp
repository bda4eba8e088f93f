#include "game/collection/ShareControl.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/AppPaths.h"
#include "engine/render/ScreenCapture.h"
#include "framework/log/OVLog.h"
#include "game/field/GameSystem.h"
#include "services/sdk/AnySDK.h"
#include "services/sdk/AnySDKDefine.h"
#include "services/sdk/ShareContent.h"

using Orvane::Framework::OVLog;
using Orvane::Framework::SDK::AnySDK;
using Orvane::Framework::SDK::AnySDKDefine;

namespace {

engine::Ref<ShareControlRunner> running;

// A file name that stays inside the data folder: no folders, no parent steps.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string ShareControl::PHOTO_PATH_NAME() {
  return (engine::AppPaths::PersistentDataPath() / SHARE_PHOTO_NAME).string();
}

bool ShareControl::IsSharing() {
  const ShareControlRunner* runner = running.Get();
  return runner && !runner->gameObject()->IsDestroying();
}

bool ShareControl::Share(const std::string& pathName, const std::string& fileName, Action before,
                         Action after) {
  if (IsSharing()) {
    // Both would write the same picture file.
    OVLog::Warn("ShareControl: a share is already running; this one is refused");
    return false;
  }
  if (!IsPlainFileName(fileName)) {
    OVLog::ErrorFormat("ShareControl: '{0}' is not a plain file name; nothing is shared", fileName);
    return false;
  }
  engine::GameObject* object = engine::GameObject::Create("ShareControl");
  ShareControlRunner* runner = object->AddComponent<ShareControlRunner>();
  running = runner;
  runner->Run(pathName, fileName, std::move(before), std::move(after));
  return true;
}

bool ShareControl::ShareScreenShot(std::function<void(bool share)> layout) {
  return Share(
      PathName(), SHARE_PHOTO_NAME, [layout] { layout(true); }, [layout] { layout(false); });
}

bool ShareControl::MainShare() {
  return ShareScreenShot([](bool on) {
    if (GameSystem::HasInstance()) GameSystem::Instance()->ChangeToShareMode(on);
  });
}

bool ShareControl::CaptureScreen(const std::string& path) {
  if (capture_) return capture_(path);
  if (!engine::Engine::HasCurrent()) return false;
  // The picture has the window's size, headless or not.
  const auto& config = engine::Engine::Current().config();
  return engine::ScreenCapture::CaptureToPng(path, config.windowWidth, config.windowHeight);
}

void ShareControl::Finish(const std::string& pathName, bool pictureWritten) {
  if (!pictureWritten) {
    OVLog::WarnFormat("ShareControl: no picture at {0} after {1} s; nothing is shared", pathName,
                      WAITTING_TIME);
    return;
  }
  ++outcome_.count;
  outcome_.lastPath = pathName;
  outcome_.lastPlatform = 0;
  AnySDK* sdk = AnySDK::Instance();
  int platform = 0;
  if (sdk->IsSupportPlatform(PLATFORM_WECHAT))
    platform = PLATFORM_WECHAT;
  else if (sdk->IsSupportPlatform(PLATFORM_QQ))
    platform = PLATFORM_QQ;
  if (platform == 0) {
    OVLog::InfoFormat("ShareControl: no share platform on this device; the picture is at {0}", pathName);
    return;
  }
  Orvane::Framework::SDK::ShareContent content;
  content.SetShareContentType(AnySDKDefine::SDK_SHARE_CONTENT_TYPE_IMAGE);
  content.SetImagePath(pathName);
  outcome_.lastPlatform = platform;
  OVLog::InfoFormat("ShareControl: sharing {0} to platform {1}", pathName, platform);
  sdk->ShareContent(platform, content);
}

void ShareControl::ResetForTests() {
  outcome_ = {};
  capture_ = {};
  running = {};
}

void ShareControlRunner::Run(std::string pathName, std::string fileName, ShareControl::Action before,
                             ShareControl::Action after) {
  pathName_ = std::move(pathName);
  fileName_ = std::move(fileName);
  before_ = std::move(before);
  after_ = std::move(after);
  StartSequence(Steps());
}

engine::Sequence ShareControlRunner::Steps() {
  if (before_) before_();
  co_await engine::NextFrame();

  // An old picture must never be shared in place of a failed capture.
  std::error_code error;
  std::filesystem::remove(pathName_, error);
  if (error)
    OVLog::WarnFormat("ShareControl: the old picture {0} cannot be removed: {1}", pathName_, error.message());
  co_await engine::NextFrame();

  const std::string target = (engine::AppPaths::PersistentDataPath() / fileName_).string();
  if (!ShareControl::CaptureScreen(target))
    OVLog::WarnFormat("ShareControl: the screen capture into {0} failed", target);
  co_await engine::NextFrame();

  if (after_) after_();
  co_await engine::NextFrame();

  // Real time: a video pausing game time must not stall the wait.
  float waited = 0;
  bool written = FileExists(pathName_);
  while (!written && waited < ShareControl::WAITTING_TIME) {
    co_await engine::NextFrame();
    waited += engine::Time::unscaledDeltaTime();
    written = FileExists(pathName_);
  }
  ShareControl::Finish(pathName_, written);
  engine::GameObject::Destroy(gameObject());
}

void ShareControlRunner::OnDestroy() {
  if (running.Get() == this) running = {};
}
