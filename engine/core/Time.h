#pragma once
// Frame time of the running engine: scaled and unscaled frame durations, the
// game time scale and the frame counter. The engine loop is the only writer.

#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime() { return static_cast<float>(delta_ * scale_); }
  static float unscaledDeltaTime() { return static_cast<float>(delta_); }
  static float fixedDeltaTime() { return static_cast<float>(fixedDelta_); }
  static double time() { return scaledTime_; }
  static double unscaledTime() { return unscaledTime_; }
  static double fixedTime() { return fixedTime_; }
  static std::int64_t frameCount() { return frameCount_; }
  static float timeScale() { return static_cast<float>(scale_); }
  static void SetTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 45; }

 private:
  friend class Engine;
  friend class TimeDriver;

  static inline double delta_ = 0;
  static inline double scale_ = 1;
  static inline double fixedDelta_ = 0.02;
  static inline double scaledTime_ = 0;
  static inline double unscaledTime_ = 0;
  static inline double fixedTime_ = 0;
  static inline std::int64_t frameCount_ = 0;
  static inline int targetFrameRate_ = 45;
};

// Moves the frame time on; the engine loop and tests that drive frames by hand use it.
class TimeDriver {
 public:
  static void Reset() {
    Time::delta_ = 0;
    Time::scale_ = 1;
    Time::scaledTime_ = Time::unscaledTime_ = Time::fixedTime_ = 0;
    Time::frameCount_ = 0;
    Time::targetFrameRate_ = 45;
  }
  static void BeginFrame(double unscaledDelta) {
    ++Time::frameCount_;
    Time::delta_ = unscaledDelta;
    Time::unscaledTime_ += unscaledDelta;
    Time::scaledTime_ += unscaledDelta * Time::scale_;
  }
  static void AdvanceFixed() { Time::fixedTime_ += Time::fixedDelta_; }
};

}  // namespace engine
