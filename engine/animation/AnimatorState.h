#pragma once
// One state of an Animator: the clip it shows, whether the clip loops, its
// speed, the state it moves on to when a one-shot clip ends (none: it holds
// the clip's last pose) and the triggers that leave it for another state.

#include <map>
#include <string>

namespace engine {

struct AnimatorState {
  std::string name;
  std::string clip;  // a clip of the animator's library; empty shows nothing and ends at once
  bool loop = false;
  float speed = 1;
  std::string next;
  std::map<std::string, std::string, std::less<>> triggers;  // trigger name -> state name

  friend bool operator==(const AnimatorState&, const AnimatorState&) = default;
};

}  // namespace engine
