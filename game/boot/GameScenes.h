#pragma once
// The game's scenes by build index: 0 the start-up scene, 1 the main scene.

namespace engine {
class World;
}

class GameScenes {
 public:
  static constexpr int Startup = 0;
  static constexpr int Main = 1;
  static void Register(engine::World& world);
  static void BuildStartup();
  static void BuildMain();
};
