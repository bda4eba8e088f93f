#include "game/automation/PlayFieldLocator.h"

engine::GameObject* PlayFieldLocator::OnPlatform(engine::Vector2, std::string& error) {
  error = "the play field is not built";
  return nullptr;
}
engine::GameObject* PlayFieldLocator::CatAt(engine::Vector2, std::string& error) {
  error = "the play field is not built";
  return nullptr;
}
engine::GameObject* PlayFieldLocator::PlatformAt(engine::Vector2, std::string& error) {
  error = "the play field is not built";
  return nullptr;
}
engine::GameObject* PlayFieldLocator::ClonerTarget(std::string& error) {
  error = "the box cloner is not built";
  return nullptr;
}
