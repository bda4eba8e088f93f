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
  // Makes the game's components known to templates (also for a preview, which loads no scene).
  static void RegisterComponents();
  static void BuildStartup();
  static void BuildMain();
};
