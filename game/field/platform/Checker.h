#pragma once
// A location on the tower's grid that looks at its neighbours. The four
// diagonal unit steps lead from a platform to the stairs around it (and from
// a stair to the two platforms it joins); straight steps of one unit lead to
// the pillars above and below.

#include "engine/core/Math.h"

class Checker {
 public:
  static constexpr engine::Vector2 Right_Up{1, 1};
  static constexpr engine::Vector2 Right_Down{1, -1};
  static constexpr engine::Vector2 Left_Up{-1, 1};
  static constexpr engine::Vector2 Left_Down{-1, -1};
  static constexpr engine::Vector2 Up{0, 1};
  static constexpr engine::Vector2 Down{0, -1};

  explicit Checker(engine::Vector2 coordinate) : coordinate(coordinate) {}
  virtual ~Checker() = default;
  Checker(const Checker&) = delete;
  Checker& operator=(const Checker&) = delete;

  engine::Vector2 coordinate;
};
