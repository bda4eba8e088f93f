#pragma once
// The wheel has stopped: the sector under the pointer (from the rounded final
// angle) blinks, then the wheel shows its reward popup. The spin was counted
// and its prize saved when it started (see the wheels' StartSpin), so
// quitting mid-spin never gives the spin back.

#include <utility>

#include "game/daily/wheel/ILuckyWheelState.h"

class LuckWheelState_Reward : public ILuckyWheelState {
 public:
  // The sector bounds this state reads the final angle by (see WheelAngle::SectorOf).
  static constexpr std::pair<int, int> Reward1Area{22, 338};
  static constexpr std::pair<int, int> Reward2Area{22, 97};
  static constexpr std::pair<int, int> Reward3Area{97, 142};
  static constexpr std::pair<int, int> Reward4Area{142, 217};
  static constexpr std::pair<int, int> Reward5Area{217, 263};
  static constexpr std::pair<int, int> Reward6Area{263, 338};
  static constexpr float BLINK_SECONDS = 0.25f;
  static constexpr int BLINK_ROUNDS = 4;

  explicit LuckWheelState_Reward(ILuckyWheel& wheel) : ILuckyWheelState(wheel, eLuckyWheelState::Reward) {}

  // The sector the wheel stopped on (-1 before StateStart).
  int Sector = -1;

  void StateStart() override;
};
