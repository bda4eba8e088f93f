/*
 * Builds a keyframe curve and samples it. The constructor and AddKey both refuse unusable keys and
 * keep the list in time order, which the binary search in Evaluate relies on. The static factories
 * only assemble keys and pass them through the constructor, so the same checks apply to them.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Console.h"

namespace engine {

namespace {

bool Usable(const Keyframe& key) {
  // Tangents may be infinite (a step), but never NaN; time and value must be finite.
  return std::isfinite(key.time) && std::isfinite(key.value) && !std::isnan(key.inTangent) &&
         !std::isnan(key.outTangent);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  const auto bad = std::count_if(keys.begin(), keys.end(), [](const Keyframe& k) { return !Usable(k); });
  if (bad > 0) {
    Console::LogWarning("AnimationCurve: dropped " + std::to_string(bad) +
                        " key(s) whose time, value or tangent is not a number");
    std::erase_if(keys, [](const Keyframe& k) { return !Usable(k); });
  }
  // Keys sharing a time all stay, in the order given. Between the curve's ends, Evaluate starts
  // from the last of them, so the value jumps at that time.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  keys_ = std::move(keys);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would make the slope below divide by zero; the curve becomes one key holding
  // valueStart.
  if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({Keyframe{timeStart, valueStart, 0, slope}, Keyframe{timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
  return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}, Keyframe{timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({Keyframe{0, value, 0, 0}}); }

// A refused key gives -1 and leaves the curve unchanged.
int AnimationCurve::AddKey(Keyframe key) {
  if (!Usable(key)) {
    Console::LogWarning("AnimationCurve: ignored a key whose time, value or tangent is not a number");
    return -1;
  }
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float time) { return k.time < time; });
  // The search gives the first key not earlier than the new one, so inserting at this position
  // keeps the order.
  if (at != keys_.end() && at->time == key.time) {
    *at = key;
  } else {
    at = keys_.insert(at, key);
  }
  return static_cast<int>(at - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // NaN fails every comparison, so without this test the search below would give end() and its key
  // would be read.
  if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key later than time ends the segment; the one before starts it.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  // The early returns leave time strictly between the first and last key, so both neighbours exist
  // and span is above zero.
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  // An infinite tangent on either side makes the segment a step: it holds a's value until b's
  // time.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Cubic Hermite basis; tangents are per second, so they scale with the segment's length.
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // With the default EaseInOut keys at time 0.25, only the h01 term is non-zero and the result is
  // 0.15625.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
