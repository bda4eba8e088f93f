#pragma once
// The application loop. Each frame runs, in this order:
//   1. input (window events, pause/resume/quit notices, messages from the native side)
//   2. fixed steps (FixedUpdate, then fixed-step waits), as many as the scaled time asks for
//   3. Start of new components, pointer events (UI first, then the world), then Update
//   4. frame hooks (services pumped once per frame, e.g. the event queue)
//   5. timed sequences, then tweens
//   6. LateUpdate
//   7. deferred destruction, then a requested scene change
//   8. drawing (windowed only)
//   9. preferences flushed if a key changed this frame
// Destruction comes after everything that may still touch the objects of
// this frame, so nothing is freed under an iteration.
//
// Headless runs open no window, use a fixed frame time of 1/target frame
// rate, a virtual clock and a seeded random source, and run frames as fast
// as the CPU allows: same seed and inputs, same run.

#include <memory>

#include "engine/app/EngineConfig.h"
#include "engine/core/Delegate.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/sequence/SequenceRunner.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasRenderPass.h"

namespace engine {

class Window;

class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  const EngineConfig& config() const { return config_; }
  World& world() { return world_; }
  SequenceRunner& sequences() { return sequences_; }
  TweenRunner& tweens() { return tweens_; }
  // Draws the world and overlays; headless runs keep one too, for screenshots.
  RenderSystem& renderSystem() { return *renderSystem_; }
  PreferenceStore& preferences() { return *preferences_; }
  // The virtual clock of a headless run (nullptr in real-time runs).
  VirtualClock* virtualClock() { return virtualClock_.get(); }
  bool IsHeadless() const { return config_.headless; }

  // Called once per frame after Update (see the frame order above).
  Event<void()>& FrameHooks() { return frameHooks_; }
  // Called once when the app quits, after the components heard of it.
  Event<void()>& QuitHooks() { return quitHooks_; }

  // Runs frames until quit or the frame limit, starting with the given scene. Returns the exit code.
  int Run(int firstScene = 0);
  // Runs exactly one frame (tests and the automation driver).
  void RunFrame();

  // Pause and resume as the phone would (focus lost / regained); headless runs call these on request.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  void RequestQuit() { quitRequested_ = true; }
  // Sends the quit notices (components, then quit hooks) and saves the preferences, once.
  // Run() calls it when its loop ends; drivers that step frames themselves call it at the end.
  void Shutdown();
  // Asked by the game, or by SIGTERM / SIGINT once QuitSignals are installed.
  bool QuitRequested() const;
  std::int64_t FramesRun() const { return framesRun_; }

 private:
  double NextFrameTime();

  EngineConfig config_;
  std::unique_ptr<PreferenceStore> preferences_;
  std::unique_ptr<VirtualClock> virtualClock_;
  std::unique_ptr<SystemClock> systemClock_;
  World world_;
  SequenceRunner sequences_;
  TweenRunner tweens_;
  std::unique_ptr<RenderSystem> renderSystem_;
  std::unique_ptr<UI::CanvasRenderPass> canvasPass_;  // the interface, drawn over the world
  std::unique_ptr<Window> window_;
  std::unique_ptr<RenderTarget> windowTarget_;  // destroyed before the window it draws into
  Event<void()> frameHooks_;
  Event<void()> quitHooks_;
  double fixedAccumulator_ = 0;
  std::int64_t framesRun_ = 0;
  std::uint64_t lastFrameTicks_ = 0;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool quitDone_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace engine
