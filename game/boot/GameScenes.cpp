#include "game/boot/GameScenes.h"

#include "engine/core/World.h"
#include "framework/startup/AwakeSystem.h"
#include "framework/update/UpdateSystem.h"
#include "game/boot/GameStartupSteps.h"
#include "game/field/GameSystem.h"

void GameScenes::Register(engine::World& world) {
  world.RegisterScene(Startup, "Startup", &GameScenes::BuildStartup);
  world.RegisterScene(Main, "Main", &GameScenes::BuildMain);
}

void GameScenes::BuildStartup() {
  engine::GameObject::Create("AwakeSystem")->AddComponent<AwakeSystem>(std::make_unique<GameStartupSteps>());
}

void GameScenes::BuildMain() {
  engine::GameObject::Create("UpdateSystem")->AddComponent<UpdateSystem>();
  engine::GameObject::Create("GameSystem")->AddComponent<GameSystem>();
}
