#pragma once
// The states of an Animator and the one it enters whenever it becomes
// enabled (none: it waits to be told). Plain data that templates carry
// together with the clip library the states name.

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorState.h"

namespace engine {

struct AnimatorController {
  std::vector<AnimatorState> states;
  std::string defaultState;

  // The first state of that name, or nullptr.
  const AnimatorState* Find(std::string_view name) const {
    for (const AnimatorState& s : states)
      if (s.name == name) return &s;
    return nullptr;
  }

  friend bool operator==(const AnimatorController&, const AnimatorController&) = default;
};

}  // namespace engine
