#pragma once
// The share pipeline every share of the game goes through: switch the screen
// into its share layout (the caller's `before`), take a screenshot into the
// fixed picture file, switch back (`after`), wait until the file exists and
// hand it to the first share platform the device supports (WeChat, else QQ).
// Each step waits one frame, so the layout change is drawn before the capture.
//
// One share runs at a time: both would write the same file, so a share asked
// for while one runs is refused (logged). On the desktop no platform is
// supported: the picture stays in the data folder and the log says where.
//
// Static; the steps run on a small scene object made for the share, so a
// scene change ends a running share. Main thread only.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"

// What the share pipelines did, for the dump: pictures written, the platform
// the last one went to (0: none), and where the last picture lies.
struct ShareOutcome {
  int count = 0;
  int lastPlatform = 0;
  std::string lastPath;
};

class ShareControl {
 public:
  using Action = std::function<void()>;

  static constexpr const char* SHARE_PHOTO_NAME = "ScreenShot.png";
  // How long the pipeline waits for the picture, in seconds.
  static constexpr float WAITTING_TIME = 1;
  // The share platforms tried, in order (the plug-in's platform numbers).
  static constexpr int PLATFORM_WECHAT = 1;
  static constexpr int PLATFORM_QQ = 3;

  // The persistent data folder + "/ScreenShot.png".
  static std::string PHOTO_PATH_NAME();
  static std::string PathName() { return PHOTO_PATH_NAME(); }

  // Starts the pipeline. False (logged) when a share is already running.
  static bool Share(const std::string& pathName, const std::string& fileName, Action before, Action after);
  // Shares the screen into the fixed picture, with layout(true) before the
  // capture and layout(false) after it.
  static bool ShareScreenShot(std::function<void(bool share)> layout);
  // The main screen, in the share layout of the game system (logo, no buttons).
  static bool MainShare();

  static bool IsSharing();

  using Outcome = ShareOutcome;
  static const Outcome& LastOutcome() { return outcome_; }
  static void ResetForTests();

  // Writes the screen into the picture file; the game's own capture unless replaced (tests).
  using Capture = std::function<bool(const std::string& path)>;
  static void SetCaptureForTests(Capture capture) { capture_ = std::move(capture); }

 private:
  friend class ShareControlRunner;
  static bool CaptureScreen(const std::string& path);
  static void Finish(const std::string& pathName, bool pictureWritten);

  static inline Outcome outcome_;
  static inline Capture capture_;
};

// Carries one running share; destroys its object when the share ends.
class ShareControlRunner : public engine::Component {
 public:
  void Run(std::string pathName, std::string fileName, ShareControl::Action before,
           ShareControl::Action after);

 protected:
  void OnDestroy() override;

 private:
  engine::Sequence Steps();

  std::string pathName_;
  std::string fileName_;
  ShareControl::Action before_;
  ShareControl::Action after_;
};
