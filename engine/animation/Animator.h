#pragma once
// The stand-in for the engine animator the interface pieces were made for
// (popups' "Wait" / "Show", the tutorial finger's "Click" / "Drag", the
// gift reels, the "new" markers): plays states by name, each state showing
// one clip of its library on the object's child parts; a one-shot state may
// move on to a next state when its clip ends, and triggers move from the
// current state along its transitions. It enters the controller's default
// state whenever it becomes enabled.
//
// Time runs with the game's scaled frame time (or real time, when asked)
// times its speed and the state's speed. An unknown state name is logged
// once per animator and name and ignored; so is a state whose clip the
// library lacks, which then shows nothing and ends at once. StateComplete
// is raised with the state's name when a one-shot state's clip ends, after
// the next state has been entered.

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClipLibrary.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace engine {

class Animator : public Component {
 public:
  Animator();

  // The clips the states name; the current state restarts with them.
  void SetClips(std::shared_ptr<const AnimationClipLibrary> clips);
  const std::shared_ptr<const AnimationClipLibrary>& clips() const { return clips_; }
  // The states; an enabled animator without a current state enters the default one.
  void SetController(AnimatorController controller);
  const AnimatorController& controller() const { return controller_; }
  bool HasState(std::string_view name) const { return controller_.Find(name) != nullptr; }

  // Enters the state from the start of its clip (also when it is the current one). False when unknown.
  bool Play(const std::string& stateName);
  // Follows the current state's transition for the trigger; false (nothing happens) when it has none.
  bool SetTrigger(const std::string& trigger);

  // The current state's name; empty before any.
  const std::string& currentState() const { return current_; }
  bool IsInState(std::string_view name) const { return !current_.empty() && current_ == name; }
  // How far the current state's clip has played, 0 to 1 (a lap's share for a looping clip).
  float normalizedTime() const;

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  bool useUnscaledTime() const { return useUnscaledTime_; }
  void SetUseUnscaledTime(bool unscaled) { useUnscaledTime_ = unscaled; }

  Event<void(const std::string&)>& StateComplete() { return stateComplete_; }

  // Moves the animation on by that much frame time; Update does this each frame.
  void Advance(float seconds);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Enter(const AnimatorState& state);
  const AnimatorState* FindOrReport(const std::string& name);
  std::string Owner() const;

  AnimationPlayer player_;
  std::shared_ptr<const AnimationClipLibrary> clips_;
  AnimatorController controller_;
  std::string current_;
  bool endsAtOnce_ = false;  // the current state shows no clip and ends on the next step
  float speed_ = 1;
  bool useUnscaledTime_ = false;
  std::set<std::string> reported_;
  Event<void(const std::string&)> stateComplete_;
};

}  // namespace engine
