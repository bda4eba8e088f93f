#pragma once
// A curve through keyframes, as the content's easing curves are authored:
// between two keys it follows the cubic Hermite spline given by their values
// and tangents; before the first key it holds the first value and after the
// last key the last value. The content layer turns its JSON into a list of
// keys; the curve itself knows no file format. Keys are kept sorted by time;
// keys with a time or value that is not a number are dropped with a log line.

#include <vector>

#include "engine/tween/Keyframe.h"

namespace engine {

class AnimationCurve {
 public:
  // An empty curve reads 0 everywhere.
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart = 0, float valueStart = 0, float timeEnd = 1,
                               float valueEnd = 1);
  // A curve that leaves its start and reaches its end with zero slope.
  static AnimationCurve EaseInOut(float timeStart = 0, float valueStart = 0, float timeEnd = 1,
                                  float valueEnd = 1);
  // The same value at every time.
  static AnimationCurve Constant(float value);

  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  bool empty() const { return keys_.empty(); }
  // Time of the first and of the last key (0 for an empty curve).
  float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  // Adds a key in time order; a key at a time already taken replaces that key. Returns its index.
  int AddKey(Keyframe key);

  friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
