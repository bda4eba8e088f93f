#include "engine/app/Engine.h"

#include <cassert>
#include <chrono>
#include <random>
#include <thread>

#include "engine/app/FramePacer.h"
#include "engine/core/Console.h"
#include "engine/core/ExceptionReport.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Input.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/Window.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/time/GameClock.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
Engine* current = nullptr;
// A frame longer than this (a stall, a debugger break) counts as this long.
constexpr double kMaximumDeltaTime = 1.0 / 3.0;
// More fixed steps than this in one frame would only fall further behind.
constexpr int kMaximumFixedStepsPerFrame = 8;

std::uint64_t NowNanoseconds() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)), previous_(current) {
  current = this;
  TimeDriver::Reset();
  Input::Reset();

  if (!config_.dataDir.empty()) AppPaths::SetPersistentDataPath(config_.dataDir);
  if (!config_.contentDir.empty()) AppPaths::SetContentPath(config_.contentDir);

  preferences_ = config_.memoryPreferences || config_.dataDir.empty()
                     ? PreferenceStore::InMemory()
                     : PreferenceStore::Open(config_.dataDir / "prefs.db");
  InstallPreferences(preferences_.get());

  if (config_.headless || config_.clockStart) {
    virtualClock_ = std::make_unique<VirtualClock>(config_.clockStart.value_or(SystemClock().Now()));
    InstallGameClock(virtualClock_.get());
  } else {
    systemClock_ = std::make_unique<SystemClock>();
    InstallGameClock(systemClock_.get());
  }

  if (!config_.seed && config_.headless) config_.seed = 1;
  Random::InitState(config_.seed ? *config_.seed : std::random_device{}());

  renderSystem_ = std::make_unique<RenderSystem>();
  canvasPass_ = std::make_unique<UI::CanvasRenderPass>(*renderSystem_);
  Camera::SetScreenSize(config_.windowWidth, config_.windowHeight);
  if (!config_.headless) {
    window_ = Window::Open(config_.title, config_.windowWidth, config_.windowHeight);
    if (!window_) {
      Console::LogWarning("No window could be opened; running headless instead");
      config_.headless = true;
    } else {
      windowTarget_ = RenderTarget::ForRenderer(window_->NativeRenderer());
    }
  }
}

Engine::~Engine() {
  // Quit notices belong to Run(). Objects end here, while every engine service still exists,
  // so their OnDestroy may unregister from shared managers (observers held by pointer must
  // not outlive their objects); what they write reaches the preferences file.
  tweens_.Clear();
  sequences_.CancelAll();
  world_.DestroyAll();
  sequences_.CancelAll();
  preferences_->Save();
  InstallGameClock(nullptr);
  InstallPreferences(nullptr);
  if (current == this) current = previous_;
}

Engine& Engine::Current() {
  assert(current && "no engine is running");
  return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

bool Engine::QuitRequested() const { return quitRequested_ || QuitSignals::Received(); }

double Engine::NextFrameTime() {
  const double target = 1.0 / Time::targetFrameRate();
  if (config_.headless) return target;
  // Keep to the target frame rate, then measure what the frame really took.
  const std::uint64_t now = NowNanoseconds();
  if (lastFrameTicks_ == 0) {
    lastFrameTicks_ = now;
    return target;
  }
  const double elapsed = static_cast<double>(now - lastFrameTicks_) * 1e-9;
  if (elapsed < target) std::this_thread::sleep_for(std::chrono::duration<double>(target - elapsed));
  const std::uint64_t after = NowNanoseconds();
  const double delta = static_cast<double>(after - lastFrameTicks_) * 1e-9;
  lastFrameTicks_ = after;
  return delta > kMaximumDeltaTime ? kMaximumDeltaTime : delta;
}

void Engine::RunFrame() {
  // 1. Input and application notices.
  if (window_) {
    const WindowEvents notices = window_->PollEvents();
    if (notices.focusLost) SetPaused(true);
    if (notices.focusGained) SetPaused(false);
    if (notices.quitRequested) quitRequested_ = true;
  }
  // Messages from the native side arrive with the input, on the main thread.
  ExceptionReport::Guard([] { NativeBridge::DeliverPending(); }, "", "NativeBridge", "DeliverPending");

  const double delta = NextFrameTime();
  TimeDriver::BeginFrame(delta);
  if (virtualClock_) virtualClock_->Advance(delta);

  // 2. Fixed steps follow the scaled time.
  fixedAccumulator_ += delta * Time::timeScale();
  int steps = 0;
  while (fixedAccumulator_ + 1e-9 >= Time::fixedDeltaTime() && steps < kMaximumFixedStepsPerFrame) {
    fixedAccumulator_ -= Time::fixedDeltaTime();
    TimeDriver::AdvanceFixed();
    world_.RunFixedUpdate();
    sequences_.TickFixed();
    ++steps;
  }
  if (steps == kMaximumFixedStepsPerFrame) fixedAccumulator_ = 0;

  // 3-6. Start, Update, frame hooks, sequences, LateUpdate.
  world_.RunStarts();
  // Touches reach objects that have started, before anyone's Update reads them.
  EventSystems::EventSystem::UpdateCurrent();
  world_.RunUpdate();
  ExceptionReport::Guard([this] { frameHooks_.Invoke(); }, "", "Engine", "FrameHooks");
  sequences_.Tick();
  tweens_.Update();
  world_.RunLateUpdate();

  // 7. Deferred destruction, then a requested scene change.
  world_.FlushDestroyed();
  world_.ProcessSceneLoad();

  // 8. Drawing.
  if (window_) {
    window_->BeginDraw();
    if (windowTarget_) renderSystem_->Render(*windowTarget_);
    window_->Present();
  }

  // 9. A key changed this frame reaches the disk now, so a killed process loses at most one frame.
  // While saving fails (a full disk) it is retried every so often, not every frame.
  if (preferences_->HasUnsavedChanges() && preferences_->RetryDue()) preferences_->Save();

  Input::EndFrame();
  ++framesRun_;
}

void Engine::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  world_.BroadcastFocus(!paused);
  world_.BroadcastPause(paused);
  if (paused) preferences_->Save();
  // The time away must not arrive as one long frame.
  lastFrameTicks_ = 0;
}

int Engine::Run(int firstScene) {
  world_.LoadSceneNow(firstScene);
  while (!QuitRequested()) {
    if (config_.frameLimit && framesRun_ >= *config_.frameLimit) break;
    if (paused_ && window_) {
      // A paused app on a phone runs no frames; keep listening for the focus to return.
      window_->WaitEvent(100);
      const WindowEvents notices = window_->PollEvents();
      if (notices.focusGained) SetPaused(false);
      if (notices.quitRequested) quitRequested_ = true;
      continue;
    }
    // A window keeps the pace itself; a headless run only when asked to (--realtime).
    if (!window_) FramePacer::Headless().Pace(Time::targetFrameRate());
    RunFrame();
  }
  Shutdown();
  return 0;
}

void Engine::Shutdown() {
  if (quitDone_) return;
  quitDone_ = true;
  world_.BroadcastQuit();
  ExceptionReport::Guard([this] { quitHooks_.Invoke(); }, "", "Engine", "QuitHooks");
  preferences_->Save();
}

}  // namespace engine
