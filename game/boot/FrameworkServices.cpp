#include "game/boot/FrameworkServices.h"

#include <chrono>

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "framework/event/UIEventManager.h"
#include "framework/log/OVLog.h"

using Orvane::Framework::Event::UIEventManager;

void FrameworkServices::Attach(engine::Engine& engine) {
  engine.FrameHooks().Add(
      engine::Delegate<void()>::FromFunction(&FrameworkServices::PumpEvents, "PumpEvents"));
  engine.FrameHooks().Add(engine::Delegate<void()>::FromFunction(&FrameworkServices::FlushLog, "FlushLog"));
}

void FrameworkServices::FlushLog() {
  // Wall time, not game time: the log of a killed launch should be at most a second behind, however fast or
  // slow the frames run.
  const auto now = std::chrono::steady_clock::now();
  if (now - lastLogFlush_ < std::chrono::seconds(1)) return;
  lastLogFlush_ = now;
  Orvane::Framework::OVLog::Flush();
}

void FrameworkServices::PumpEvents() { UIEventManager::Instance()->OnUpdate(engine::Time::deltaTime()); }

void FrameworkServices::CheckListenersAtQuit() {
  // HasInstance is asked first, so a run without an event manager skips the check.
  if (UIEventManager::HasInstance()) UIEventManager::Instance()->CheckEventListener();
}
