/*
 * Runs a state machine on top of one AnimationPlayer: Play, SetTrigger and a state's next link
 * lead to Enter, which records the state's name and starts its clip. The current state is kept as
 * a name and looked up again when needed, so it survives a controller swap that still contains it.
 * Update feeds frame time to Advance, which may pass through several states in one call and raises
 * completion events after that walk.
 */
#include "engine/animation/Animator.h"

#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// A frame that runs through more states than this (a chain of empty states) stops there.
constexpr int kMaxHopsPerStep = 8;
}  // namespace

Animator::Animator() : player_("Animator") {}

std::string Animator::Owner() const { return gameObject() ? gameObject()->Name() : std::string(); }

void Animator::SetClips(std::shared_ptr<const AnimationClipLibrary> clips) {
  clips_ = std::move(clips);
  if (const AnimatorState* state = controller_.Find(current_)) Enter(*state);
}

void Animator::SetController(AnimatorController controller) {
  controller_ = std::move(controller);
  // A state of the same name in the new controller restarts from its beginning. Otherwise the old
  // one is dropped, and a disabled animator leaves entering the default to OnEnable.
  if (const AnimatorState* state = controller_.Find(current_)) {
    Enter(*state);
    return;
  }
  current_.clear();
  player_.Stop();
  if (isActiveAndEnabled() && !controller_.defaultState.empty()) Play(controller_.defaultState);
}

const AnimatorState* Animator::FindOrReport(const std::string& name) {
  const AnimatorState* state = controller_.Find(name);
  // The "state:" and "clip:" prefixes keep a state and a clip of the same name apart in the set,
  // so each gets its own warning.
  if (!state && reported_.insert("state:" + name).second)
    Console::LogWarning("Animator on '" + Owner() + "': no state named '" + name + "', ignored");
  return state;
}

bool Animator::Play(const std::string& stateName) {
  const AnimatorState* state = FindOrReport(stateName);
  if (!state) return false;
  Enter(*state);
  return true;
}

bool Animator::SetTrigger(const std::string& trigger) {
  const AnimatorState* state = controller_.Find(current_);
  if (!state) return false;
  const auto it = state->triggers.find(trigger);
  if (it == state->triggers.end()) return false;
  const AnimatorState* target = FindOrReport(it->second);
  if (!target) return false;
  Enter(*target);
  return true;
}

void Animator::Enter(const AnimatorState& state) {
  // Copies first: the state may live in the controller that a handler replaces.
  const std::string name = state.name, clipName = state.clip;
  const bool loop = state.loop;
  current_ = name;
  player_.SetRoot(gameObject());
  endsAtOnce_ = false;
  if (!clips_) {
    // No library yet (a template still being filled in): SetClips enters the state again.
    player_.Stop();
    return;
  }
  const AnimationClip* clip = clipName.empty() ? nullptr : clips_->Find(clipName);
  if (!clip) {
    if (!clipName.empty() && reported_.insert("clip:" + clipName).second)
      Console::LogWarning("Animator on '" + Owner() + "': state '" + name + "' plays clip '" + clipName +
                          "', which the library lacks; the state shows nothing");
    player_.Stop();
    endsAtOnce_ = true;
    return;
  }
  player_.Start(std::shared_ptr<const AnimationClip>(clips_, clip), loop);
}

float Animator::normalizedTime() const {
  const AnimationClip* clip = player_.clip();
  // Without a clip, an empty state reads 0 until Advance has ended it and 1 afterwards.
  if (!clip) return current_.empty() || endsAtOnce_ ? 0.0f : 1.0f;
  const float length = clip->length();
  return length > 0 ? player_.time() / length : 1.0f;
}

void Animator::Advance(float seconds) {
  float left = seconds * speed_;
  if (!(left > 0)) return;
  std::vector<std::string> ended;
  for (int hop = 0; hop < kMaxHopsPerStep && left > 0; ++hop) {
    const AnimatorState* state = controller_.Find(current_);
    if (!state || !(state->speed > 0)) break;
    float past = 0;
    if (player_.clip()) {
      if (player_.Advance(left * state->speed) == 0 || state->loop) break;
      // Overshoot is in clip seconds, so dividing by the state's speed gives the time left for the
      // next state: with 0.5 s left, speed 2 and 0.6 s of clip remaining, the overshoot is 0.4 and
      // 0.2 s carries over.
      past = player_.overshoot() / state->speed;
    } else if (endsAtOnce_) {
      // Cleared so that the state completes once; it takes no time, so all of it passes on.
      endsAtOnce_ = false;
      past = left;
    } else {
      break;
    }
    ended.push_back(state->name);
    if (state->next.empty()) break;
    const AnimatorState* next = FindOrReport(state->next);
    if (!next) break;
    Enter(*next);
    left = past;
  }
  // Handlers may replace the controller, so they run once no pointer into its states is in use.
  for (const std::string& name : ended) stateComplete_.Invoke(name);
}

void Animator::Awake() { player_.SetRoot(gameObject()); }

void Animator::OnEnable() {
  if (!controller_.defaultState.empty()) Play(controller_.defaultState);
}

void Animator::Update() { Advance(useUnscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace engine
