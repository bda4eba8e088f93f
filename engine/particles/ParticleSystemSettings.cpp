/*
 * Produces a corrected copy of one effect's settings and logs a warning for each correction.
 * Sanitized copies the struct first and then works through the copy field by field, handing the
 * lifetime and size ranges to AtLeast, so the original keeps its values.
 */
#include "engine/particles/ParticleSystemSettings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Console.h"

namespace engine {

namespace {
void Complain(std::string_view owner, std::string_view what) {
  Console::LogWarning("ParticleSystem '" + std::string(owner) + "': " + std::string(what));
}

// A usable lower bound for a start value; both ends are checked.
void AtLeast(ParticleRange& range, float floor, std::string_view owner, std::string_view name) {
  const bool bad =
      !std::isfinite(range.min) || !std::isfinite(range.max) || range.min < floor || range.max < floor;
  if (!bad) return;
  Complain(owner, std::string(name) + " below " + std::to_string(floor) + " or not a number, clamped");
  // Finiteness is tested first because std::max with NaN as its first argument returns NaN. With
  // floor 0, a range of -2 to 3 becomes 0 to 3.
  range.min = std::isfinite(range.min) ? std::max(range.min, floor) : floor;
  range.max = std::isfinite(range.max) ? std::max(range.max, floor) : floor;
}
}  // namespace

ParticleSystemSettings ParticleSystemSettings::Sanitized(std::string_view owner) const {
  ParticleSystemSettings s = *this;
  // The negated comparison also catches NaN, which a plain "less than" test would let through.
  if (!(s.duration >= kMinDuration)) {
    Complain(owner, "duration " + std::to_string(s.duration) + " is too short, using " +
                        std::to_string(kMinDuration));
    s.duration = kMinDuration;
  }
  if (!(s.startDelay >= 0)) {
    Complain(owner, "negative start delay, using 0");
    s.startDelay = 0;
  }
  if (s.maxParticles < 0) {
    Complain(owner, "negative maxParticles, using 0");
    s.maxParticles = 0;
  }
  if (!(s.rateOverTime >= 0)) {
    Complain(owner, "negative rateOverTime, using 0");
    s.rateOverTime = 0;
  }
  AtLeast(s.startLifetime, 0, owner, "startLifetime");
  AtLeast(s.startSize, 0, owner, "startSize");
  for (ParticleBurst& burst : s.bursts) {
    if (burst.count < 0 || burst.cycles < 0 || !(burst.interval >= 0) || !std::isfinite(burst.time)) {
      Complain(owner, "a burst with a negative count, cycle count or interval was cleared");
      // Overwritten in place, not erased, so the list keeps its length and the loop's iterators
      // stay valid.
      burst = {burst.time, 0, 0, 0};
    }
  }
  return s;
}

}  // namespace engine
