/*
 * Attach makes PumpEvents a frame hook that passes the frame's delta time to the event manager,
 * while CheckListenersAtQuit is called separately, after the world's objects are destroyed.
 */
#include "game/boot/FrameworkServices.h"

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "framework/event/UIEventManager.h"

using Orvane::Framework::Event::UIEventManager;

void FrameworkServices::Attach(engine::Engine& engine) {
  engine.FrameHooks().Add(
      engine::Delegate<void()>::FromFunction(&FrameworkServices::PumpEvents, "PumpEvents"));
}

void FrameworkServices::PumpEvents() { UIEventManager::Instance()->OnUpdate(engine::Time::deltaTime()); }

void FrameworkServices::CheckListenersAtQuit() {
  // HasInstance is asked first, so a run without an event manager skips the check.
  if (UIEventManager::HasInstance()) UIEventManager::Instance()->CheckEventListener();
}
