#pragma once
// Finds the play field's pieces for the driver's play-field commands: what
// stands on the platform at a grid location (its cat, its box, or the
// platform itself), the cat there, and the box cloner's tappable graphic.
// Each returns the object, or nullptr with a message saying what is missing.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class PlayFieldLocator {
 public:
  static engine::GameObject* OnPlatform(engine::Vector2 location, std::string& error);
  static engine::GameObject* CatAt(engine::Vector2 location, std::string& error);
  static engine::GameObject* PlatformAt(engine::Vector2 location, std::string& error);
  static engine::GameObject* ClonerTarget(std::string& error);
};
