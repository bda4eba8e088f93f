#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// A frame longer than this many cycles of a looping effect only runs this many (a stalled frame).
constexpr int kMaxCyclesPerStep = 64;
// Rate emission counts a particle as due a hair early, so that 10 per second over one second of
// float frame times gives 10 and not 9.
constexpr double kRateSlack = 1e-4;

// Moves one particle on by the time; false when it died on the way.
bool AgeOne(Particle& p, float seconds, Vector3 gravity) {
  p.remainingLifetime -= seconds;
  if (!(p.remainingLifetime > 0)) return false;
  p.velocity = p.velocity + gravity * seconds;
  p.position = p.position + p.velocity * seconds;
  p.rotation += p.angularVelocity * seconds;
  return true;
}

std::string OwnerName(const Component& c) { return c.gameObject() ? c.gameObject()->Name() : std::string(); }
}  // namespace

ParticleSystem::ParticleSystem(ParticleSystemSettings settings)
    : settings_(settings.Sanitized("ParticleSystem")) {}

void ParticleSystem::SetSettings(const ParticleSystemSettings& settings) {
  settings_ = settings.Sanitized(OwnerName(*this));
  if (!autoPlayedUntouched_) return;
  Stop(true);
  if (settings_.playOnAwake) {
    Play();
    autoPlayedUntouched_ = true;
  }
}

void ParticleSystem::OnEnable() {
  if (!settings_.playOnAwake) return;
  Stop(true);
  Play();
  autoPlayedUntouched_ = true;
}

void ParticleSystem::Update() {
  Simulate(settings_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Play() {
  autoPlayedUntouched_ = false;
  paused_ = false;
  if (!playing_) StartCycle();
}

void ParticleSystem::StartCycle() {
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0;
  delayLeft_ = settings_.startDelay;
  rateCarry_ = 0;
  random_.Seed(settings_.randomSeed != 0
                   ? settings_.randomSeed
                   : static_cast<std::uint32_t>(Random::Range(1, std::numeric_limits<int>::max())));
}

void ParticleSystem::Stop(bool clear) {
  autoPlayedUntouched_ = false;
  playing_ = false;
  emitting_ = false;
  paused_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Pause() {
  autoPlayedUntouched_ = false;
  if (!isStopped()) paused_ = true;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) { Spawn(count, 0); }

void ParticleSystem::Simulate(float seconds) {
  if (paused_ || !(seconds > 0)) return;
  autoPlayedUntouched_ = false;
  const Vector3 gravity = Gravity();
  std::erase_if(particles_, [&](Particle& p) { return !AgeOne(p, seconds, gravity); });

  if (emitting_) {
    double done = 0;
    if (delayLeft_ > 0) {
      const double wait = std::min(delayLeft_, static_cast<double>(seconds));
      delayLeft_ -= wait;
      done += wait;
    }
    for (int cycles = 0; emitting_ && done < seconds && cycles < kMaxCyclesPerStep; ++cycles) {
      const double left = seconds - done;
      const double toEnd = std::max(0.0, settings_.duration - cycleTime_);
      const bool reachesEnd = left >= toEnd;
      const double span = reachesEnd ? toEnd : left;
      EmitOver(cycleTime_, cycleTime_ + span, reachesEnd && !settings_.looping, static_cast<float>(done),
               seconds);
      cycleTime_ += span;
      done += span;
      if (!reachesEnd) continue;
      if (settings_.looping) {
        cycleTime_ = 0;
      } else {
        cycleTime_ = settings_.duration;
        emitting_ = false;
      }
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

// Emits what falls due between two times of the cycle. A particle born part-way through the step is
// moved on by the rest of the step, so a stream looks the same at any frame rate.
void ParticleSystem::EmitOver(double from, double to, bool lastSegment, float segmentStart, float step) {
  auto ageAt = [&](double cycleTime) {
    return std::max(0.0f, step - (segmentStart + static_cast<float>(cycleTime - from)));
  };
  for (const ParticleBurst& burst : settings_.bursts) {
    for (int cycle = 0; cycle < burst.cycles; ++cycle) {
      const double at = static_cast<double>(burst.time) + cycle * static_cast<double>(burst.interval);
      if (at >= from && (at < to || (lastSegment && at <= to))) Spawn(burst.count, ageAt(at));
    }
  }
  if (settings_.rateOverTime <= 0) return;
  rateCarry_ += settings_.rateOverTime * (to - from);
  while (rateCarry_ >= 1 - kRateSlack) {
    rateCarry_ -= 1;
    Spawn(1, ageAt(to - std::max(0.0, rateCarry_) / settings_.rateOverTime));
  }
}

void ParticleSystem::Spawn(int count, float age) {
  const Vector3 gravity = age > 0 ? Gravity() : Vector3{};
  const bool world = settings_.simulationSpace == ParticleSimulationSpace::World;
  const Transform* t = transform();
  for (int i = 0; i < count; ++i) {
    if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
    const ParticleShape::Emission e = settings_.shape.Sample(random_);
    const float speed = settings_.startSpeed.Sample(random_);
    Particle p;
    p.startLifetime = p.remainingLifetime = settings_.startLifetime.Sample(random_);
    p.startSize = settings_.startSize.Sample(random_);
    p.rotation = settings_.startRotation.Sample(random_);
    p.angularVelocity = settings_.angularVelocity.Sample(random_);
    p.startColor = settings_.startColor.Sample(random_);
    p.position = {e.position.x, e.position.y, 0};
    p.velocity = {e.direction.x * speed, e.direction.y * speed, 0};
    if (world && t) {
      // Born in the emitter's space, then let go in the world: the emitter's scale and turn apply once.
      const Vector3 origin = t->position();
      p.position = t->TransformPoint(p.position);
      p.velocity = t->TransformPoint(p.velocity) - origin;
      p.rotation += t->rotationZ();
    }
    if (!(p.remainingLifetime > 0)) continue;
    if (age > 0 && !AgeOne(p, age, gravity)) continue;
    particles_.push_back(p);
  }
}

// World gravity in the simulation space: in the emitter's own space it is turned (and scaled back) so
// that it still pulls straight down the screen at its world strength.
Vector3 ParticleSystem::Gravity() const {
  if (settings_.gravityModifier == 0) return {};
  const Vector3 down{0, -ParticleSystemSettings::kGravity * settings_.gravityModifier, 0};
  const Transform* t = transform();
  if (settings_.simulationSpace == ParticleSimulationSpace::World || !t) return down;
  return t->InverseTransformPoint(t->position() + down);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out.assign(particles_.begin(), particles_.end());
  return particleCount();
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
  particles_.clear();
  for (const Particle& p : particles) {
    if (static_cast<int>(particles_.size()) >= settings_.maxParticles) break;
    if (p.remainingLifetime > 0) particles_.push_back(p);
  }
}

Vector3 ParticleSystem::WorldPositionOf(const Particle& particle) const {
  const Transform* t = transform();
  if (settings_.simulationSpace == ParticleSimulationSpace::World || !t) return particle.position;
  return t->TransformPoint(particle.position);
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
  const AnimationCurve& curve = settings_.sizeOverLifetime;
  return particle.startSize * (curve.empty() ? 1.0f : curve.Evaluate(particle.lifeFraction()));
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
  const Color life = settings_.colorOverLifetime.Evaluate(particle.lifeFraction());
  const Color& c = particle.startColor;
  return {c.r * life.r, c.g * life.g, c.b * life.b, c.a * life.a};
}

}  // namespace engine
