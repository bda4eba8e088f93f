/*
 * Turns a grid location into the game object a command should act on. PlatformAt does the lookup,
 * and OnPlatform and CatAt build on it, passing its error on unchanged. ClonerTarget goes through
 * GameSystem instead. The error string is written on failure and left alone on success, so callers
 * must judge by the returned pointer.
 */
#include "game/automation/PlayFieldLocator.h"

#include <fmt/format.h>

#include "game/field/GameSystem.h"
#include "game/field/box/Box.h"
#include "game/field/box/BoxCloner.h"
#include "game/field/cat/Cat.h"
#include "game/field/platform/Platform.h"
#include "game/field/platform/PlatformManager.h"

namespace {

std::string Where(engine::Vector2 location) { return fmt::format("({}, {})", location.x, location.y); }

}  // namespace

engine::GameObject* PlayFieldLocator::PlatformAt(engine::Vector2 location, std::string& error) {
  if (!PlatformManager::HasInstance()) {
    error = "the play field is not built";
    return nullptr;
  }
  Platform* platform = PlatformManager::Instance()->GetPlatform(location);
  if (!platform) {
    error = "no platform stands at " + Where(location);
    return nullptr;
  }
  return platform->gameObject();
}

engine::GameObject* PlayFieldLocator::OnPlatform(engine::Vector2 location, std::string& error) {
  engine::GameObject* platformObject = PlatformAt(location, error);
  if (!platformObject) return nullptr;
  const Platform* platform = platformObject->GetComponent<Platform>();
  // The order decides what gets tapped: a cat comes before a box, and the platform itself is the
  // fallback when it holds neither.
  if (Cat* cat = platform->Cat()) return cat->gameObject();
  if (Box* box = platform->Box()) return box->gameObject();
  return platformObject;
}

engine::GameObject* PlayFieldLocator::CatAt(engine::Vector2 location, std::string& error) {
  engine::GameObject* platformObject = PlatformAt(location, error);
  if (!platformObject) return nullptr;
  // No null test is needed on the component, because PlatformAt took this object from a Platform.
  Cat* cat = platformObject->GetComponent<Platform>()->Cat();
  if (!cat) {
    error = "no cat sits at " + Where(location);
    return nullptr;
  }
  return cat->gameObject();
}

engine::GameObject* PlayFieldLocator::ClonerTarget(std::string& error) {
  const BoxCloner* cloner = GameSystem::HasInstance() ? GameSystem::Instance()->boxCloner.Get() : nullptr;
  // No GameSystem, no cloner and no graphic all end as a null target and share one message.
  engine::GameObject* target = cloner ? cloner->GameObjectCloneBox.Get() : nullptr;
  if (!target) error = "the box cloner is not built";
  return target;
}
