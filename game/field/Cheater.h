#pragma once
// The developer panel of the main scene: two buttons that only answer when
// the panel is allowed (CanCheat, from the --cheat launch option). "Add
// platform" builds the next platform of the tower (exactly one per tap) and
// gives one of each platform, plate and colour item ("12010".."12090", "13010".."13100", "14010".."14050");
// "Full money and gems" fills the coins to the ceiling and the free gems to 114463.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/singleton/SingletonMono.h"

namespace engine::UI {
class Button;
}

class Cheater : public SingletonMono<Cheater> {
 public:
  static constexpr std::int64_t FULL_FREE_GEM = 0x1BF20 - 1;

  // Whether the launch asked for the developer panel; the main scene copies it into CanCheat.
  static inline bool CanCheatAtLaunch = false;

  bool CanCheat = false;
  engine::Ref<engine::UI::Button> ButtonAddPlatform;
  engine::Ref<engine::UI::Button> ButtonFullMoney;

  // The 24 items "Add platform" gives, in order.
  static std::vector<std::string> PlatformItemIds();
  void AddPlatform();
  void FullMoneyAndGems();

 protected:
  void Start() override;

 private:
  bool bound_ = false;
};
