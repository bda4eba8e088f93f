#pragma once
// One step of a tween sequence kept as data (see TweenSequenceData): what it
// tweens, to where, for how long, eased how, and whether it starts after the
// step before it (appended) or with it (joined). Content files describe
// sequences this way so a popup's entrance or a reward's flight can change
// without code.

#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class TweenStepKind {
  Move,           // world position
  LocalMove,      // position in the parent's space
  AnchoredMove,   // an interface element's anchored position
  Scale,          // local scale
  Fade,           // alpha of the object's canvas group, interface graphic or sprite
  Jump,           // hops to a world position
  LocalJump,      // hops to a position in the parent's space
  AnchoredJump,   // hops to an anchored position
  Shake,          // shakes the local position and comes back
  AnchoredShake,  // shakes the anchored position and comes back
  Delay,          // waits
  Value,          // a number handed to the player's value setter each frame
};

// The name content files use for the kind ("anchoredMove").
std::string_view TweenStepKindName(TweenStepKind kind);

struct TweenStep {
  TweenStepKind kind = TweenStepKind::Delay;
  // Moves and jumps: the end position (x, y for anchored ones); scales: the end scale; shakes: the
  // strength per axis; fades: x is the end alpha; values: x is the end value.
  Vector3 end{};
  float duration = 0;  // seconds; a delay's pause
  bool join = false;   // starts with the step before it instead of after it
  bool relative = false;
  std::optional<Ease> ease;  // none: the tween's own default; Ease::Curve: eased by `curve`
  AnimationCurve curve;
  std::optional<float> from;  // values: the start; none: where the previous value step ended (0 at first)
  float jumpPower = 1;
  int numJumps = 1;
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;
};

}  // namespace engine
