#include "game/boot/GameScenes.h"

#include "content/preload/Loading.h"
#include "content/ui/UITemplateRegistration.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "framework/device/DeviceMono.h"
#include "framework/startup/AwakeSystem.h"
#include "framework/update/UpdateSystem.h"
#include "game/boot/GameStartupSteps.h"
#include "game/field/GameSystem.h"

void GameScenes::RegisterComponents() {
  // The game's own components become buildable from templates before any template is read.
  UITemplateRegistration::Register();
  Loading::RegisterTemplateType();
}

void GameScenes::Register(engine::World& world) {
  RegisterComponents();
  world.RegisterScene(Startup, "Startup", &GameScenes::BuildStartup);
  world.RegisterScene(Main, "Main", &GameScenes::BuildMain);
}

void GameScenes::BuildStartup() {
  // The receiver of the native side's device messages lives for the whole run.
  auto* device = engine::GameObject::Create(std::string(Orvane::Framework::Device::DeviceMono::ObjectName));
  device->AddComponent<Orvane::Framework::Device::DeviceMono>();
  engine::GameObject::DontDestroyOnLoad(device);
  // One event system turns the pointer into touches for the whole run.
  auto* events = engine::GameObject::Create("EventSystem");
  events->AddComponent<engine::EventSystems::EventSystem>();
  engine::GameObject::DontDestroyOnLoad(events);
  engine::GameObject::Create("AwakeSystem")->AddComponent<AwakeSystem>(std::make_unique<GameStartupSteps>());
}

void GameScenes::BuildMain() {
  engine::GameObject::Create("UpdateSystem")->AddComponent<UpdateSystem>();
  engine::GameObject::Create("GameSystem")->AddComponent<GameSystem>();
}
