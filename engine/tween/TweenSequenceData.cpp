/*
 * Turns a stored list of steps into a running TweenSequence and gives access to the stored data.
 * Play walks the steps in order, has StepTweens build a tween for each and places it on a new
 * sequence by Append or Join, while delays become intervals. Where no tween could be built, a wait
 * of the same length takes its place. Duration follows the same placement rules as plain
 * arithmetic, so a change to one must be made in the other too.
 */
#include "engine/tween/TweenSequenceData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// What an empty sequence reads as.
const std::string kNoName;
// The accessors return references, so data without contents needs lasting objects to refer to.
const std::vector<TweenStep> kNoSteps;

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

// Builds the tweens of one play: the steps in order, with what they need from the target.
class StepTweens {
 public:
  // Reads the target's object at once, so the target must not be null; Play checks that first. The
  // name and the bindings are held by reference and must outlive this object, which lives only as
  // long as one call of Play.
  StepTweens(const std::string& sequence, Transform* target, const TweenSequenceBindings& bindings)
      : sequence_(sequence), target_(target), object_(target->gameObject()), bindings_(bindings) {}

  // The step's tween; an empty one (logged) when the target cannot take it.
  Tween Make(std::size_t index, const TweenStep& step) {
    const float d = step.duration;
    switch (step.kind) {
      case TweenStepKind::Move:
        return Tweens::Move(target_, step.end, d);
      case TweenStepKind::LocalMove:
        return Tweens::LocalMove(target_, step.end, d);
      case TweenStepKind::Scale:
        return Tweens::Scale(target_, step.end, d);
      case TweenStepKind::Jump:
        return Tweens::Jump(target_, step.end, step.jumpPower, step.numJumps, d);
      case TweenStepKind::LocalJump:
        return Tweens::LocalJump(target_, step.end, step.jumpPower, step.numJumps, d);
      case TweenStepKind::Shake:
        return Tweens::ShakePosition(target_, d, step.end, step.vibrato, step.randomness, step.fadeOut);
      case TweenStepKind::AnchoredMove:
      case TweenStepKind::AnchoredJump:
      case TweenStepKind::AnchoredShake:
        return Anchored(index, step);
      case TweenStepKind::Fade:
        return Fade(index, step);
      case TweenStepKind::Value:
        return Value(index, step);
      case TweenStepKind::Delay:
        // Play turns delays into intervals before it would call Make; the case is listed so that
        // the switch names every kind.
        break;
    }
    return {};
  }

 private:
  Tween Anchored(std::size_t index, const TweenStep& step) {
    RectTransform* rect = object_->GetComponent<RectTransform>();
    if (!rect) return Missing(index, step, "is not an interface element (no RectTransform)");
    auto get = [rect] { return rect->anchoredPosition(); };
    auto set = [rect](Vector2 p) { rect->SetAnchoredPosition(p); };
    const float d = step.duration;
    Tween tween;
    if (step.kind == TweenStepKind::AnchoredMove)
      tween = Tweens::To(get, set, Flat(step.end), d);
    else if (step.kind == TweenStepKind::AnchoredJump)
      tween = Tweens::Jump(get, set, Flat(step.end), step.jumpPower, step.numJumps, d);
    else
      tween = Tweens::Shake(get, set, d, Flat(step.end), step.vibrato, step.randomness, step.fadeOut);
    return tween.SetTarget(rect);  // ends with the component it writes to
  }

  Tween Fade(std::size_t index, const TweenStep& step) {
    const float alpha = step.end.x, d = step.duration;
    // The first match decides what fades: the bindings, if both functions are set, then a
    // CanvasGroup, a Graphic and a SpriteRenderer. An object with both a CanvasGroup and a Graphic
    // is thus faded through the group alone. The component tweens capture a plain pointer and are
    // therefore bound to that very component.
    if (bindings_.colorGetter && bindings_.colorSetter)
      return Tweens::Fade(bindings_.colorGetter, bindings_.colorSetter, alpha, d).SetTarget(object_);
    if (CanvasGroup* group = object_->GetComponent<CanvasGroup>())
      return Tweens::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha,
                        d)
          .SetTarget(group);
    if (UI::Graphic* graphic = object_->GetComponent<UI::Graphic>())
      return Tweens::Fade([graphic] { return graphic->color(); },
                          [graphic](Color c) { graphic->SetColor(c); }, alpha, d)
          .SetTarget(graphic);
    if (SpriteRenderer* sprite = object_->GetComponent<SpriteRenderer>())
      return Tweens::Fade([sprite] { return sprite->color(); }, [sprite](Color c) { sprite->SetColor(c); },
                          alpha, d)
          .SetTarget(sprite);
    return Missing(index, step, "has no CanvasGroup, interface graphic or SpriteRenderer to fade");
  }

  Tween Value(std::size_t index, const TweenStep& step) {
    if (!bindings_.value) return Missing(index, step, "was played without a value setter");
    // The start is read when the step begins: its own, the getter's, or where the last value step ended.
    const float from = step.from ? *step.from : lastValue_;
    // The step's own start wins over the getter. The constant is captured by value, so later value
    // steps that change lastValue_ do not alter the start of this one.
    std::function<float()> get = bindings_.valueGetter && !step.from
                                     ? bindings_.valueGetter
                                     : std::function<float()>([from] { return from; });
    // Remembered for the next value step without a start, so steps must be made in playing order.
    // With an own start of 2 and an end of 5, a relative step leaves 7 and an absolute one 5.
    lastValue_ = step.relative ? from + step.end.x : step.end.x;
    return Tweens::To(std::move(get), bindings_.value, step.end.x, step.duration).SetTarget(object_);
  }

  // The empty tween returned here is what makes Play put in a wait. The index is counted from 0,
  // so the log shows it plus one.
  Tween Missing(std::size_t index, const TweenStep& step, const std::string& why) {
    Console::LogWarning("TweenSequence '" + sequence_ + "', step " + std::to_string(index + 1) + " (" +
                        std::string(TweenStepKindName(step.kind)) + "): '" + object_->Name() + "' " + why +
                        "; the step only waits");
    return {};
  }

  const std::string& sequence_;
  Transform* target_;
  GameObject* object_;
  const TweenSequenceBindings& bindings_;
  float lastValue_ = 0;
};

}  // namespace

std::string_view TweenStepKindName(TweenStepKind kind) {
  switch (kind) {
    case TweenStepKind::Move:
      return "move";
    case TweenStepKind::LocalMove:
      return "localMove";
    case TweenStepKind::AnchoredMove:
      return "anchoredMove";
    case TweenStepKind::Scale:
      return "scale";
    case TweenStepKind::Fade:
      return "fade";
    case TweenStepKind::Jump:
      return "jump";
    case TweenStepKind::LocalJump:
      return "localJump";
    case TweenStepKind::AnchoredJump:
      return "anchoredJump";
    case TweenStepKind::Shake:
      return "shake";
    case TweenStepKind::AnchoredShake:
      return "anchoredShake";
    case TweenStepKind::Delay:
      return "delay";
    case TweenStepKind::Value:
      return "value";
  }
  // Reached only by a value that is none of the enumerators. Without a default case, compilers can
  // warn when a new kind has no name yet.
  return "?";
}

// Name and steps move into one const block, so no copy of this object can change what the others
// read.
TweenSequenceData::TweenSequenceData(std::string name, std::vector<TweenStep> steps, int loops,
                                     LoopType loopType)
    : contents_(
          std::make_shared<const Contents>(Contents{std::move(name), std::move(steps), loops, loopType})) {}

const std::string& TweenSequenceData::name() const { return contents_ ? contents_->name : kNoName; }

const std::vector<TweenStep>& TweenSequenceData::steps() const {
  return contents_ ? contents_->steps : kNoSteps;
}

int TweenSequenceData::loops() const { return contents_ ? contents_->loops : 1; }

LoopType TweenSequenceData::loopType() const { return contents_ ? contents_->loopType : LoopType::Restart; }

// For steps of 1 s, 2 s joined and 0.5 s appended, the first gives end 1 with lastStart 0, the
// joined one raises end to max(1, 0 + 2) = 2, and the last starts at 2 and gives 2.5.
float TweenSequenceData::Duration() const {
  double end = 0, lastStart = 0;
  for (const TweenStep& step : steps()) {
    // Negative, infinite and NaN durations count as 0, which is also what playing the step makes
    // of them.
    const double d = std::isfinite(step.duration) ? std::max(0.0f, step.duration) : 0.0;
    // A delay is appended even if its join flag is set, as in Play. It still moves lastStart, so a
    // step joined to it runs during the pause.
    if (step.kind != TweenStepKind::Delay && step.join) {
      end = std::max(end, lastStart + d);
      continue;
    }
    // Joined steps leave lastStart alone, so several of them in a row start together.
    lastStart = end;
    end += d;
  }
  return static_cast<float>(end);
}

TweenSequence TweenSequenceData::Play(Transform* target, const TweenSequenceBindings& bindings) const {
  const std::string shown = name().empty() ? std::string("(unnamed)") : name();
  if (empty()) {
    Console::LogWarning("TweenSequence '" + shown + "' has no steps; nothing is played");
    return {};
  }
  if (!target) {
    Console::LogWarning("TweenSequence '" + shown + "' was played on no target; nothing is played");
    return {};
  }
  const TweenSequence sequence = TweenSequence::Create();
  // Create has already logged the missing runner, so the empty handle is passed on without another
  // line.
  if (!sequence) return sequence;
  StepTweens make(shown, target, bindings);
  for (std::size_t i = 0; i < steps().size(); ++i) {
    const TweenStep& step = steps()[i];
    if (step.kind == TweenStepKind::Delay) {
      sequence.AppendInterval(step.duration);
      continue;
    }
    Tween tween = make.Make(i, step);
    if (!tween) tween = Tweens::Delay(step.duration);
    // An optional without a value compares unequal to Ease::Curve and fails the next test too, so
    // such a step keeps the ease its factory left: Linear for shakes, the runner's default for
    // moves.
    if (step.ease == Ease::Curve)
      tween.SetEase(step.curve);
    else if (step.ease)
      tween.SetEase(*step.ease);
    if (step.relative) tween.SetRelative();
    if (step.join)
      sequence.Join(tween);
    else
      sequence.Append(tween);
  }
  sequence.SetLoops(loops(), loopType());
  sequence.SetTarget(target->gameObject());
  return sequence;
}

// With duplicate names the first one wins. The result points into the list, so it is valid only
// while the list lives and its elements stay in place.
const TweenSequenceData* TweenSequenceData::Find(const std::vector<TweenSequenceData>& list,
                                                 std::string_view name) {
  const auto it = std::find_if(list.begin(), list.end(), [name](const auto& s) { return s.name() == name; });
  return it == list.end() ? nullptr : &*it;
}

}  // namespace engine
