/*
 * Turns the JSON of a tween sequence into a TweenSequenceData, refusing input that breaks a rule.
 * Read accepts either a bare list of steps or an object with settings, and hands the list to
 * ReadSteps, which calls ReadStep for each item; ReadStep finds the step's kind, and the kind
 * decides how ReadEnd reads the end value and which options Takes lets through. Named curves are
 * collected before the steps, because a step looks its curve up by name. Each level puts its own
 * place in front of the error text, and the caller's output is assigned only after everything has
 * been read.
 */
#include "engine/template/TweenSequenceReader.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/template/EngineTemplateEnums.h"

namespace engine {

namespace {

using json = nlohmann::json;
using R = TemplateValueReader;

// What an end value looks like for each kind of step.
enum class EndForm { Position, Anchored, Scale, Strength, Alpha, Number, Seconds };

// One row per kind of step. The key is both the JSON member that names the kind and the member
// that holds the end value, so {"fade": 1} picks Fade and ends at 1.
struct KindInfo {
  std::string_view key;
  TweenStepKind kind;
  EndForm form;
};

// ReadStep and ReadSteps search this table in order, so the order also decides how an error lists
// two kinds. A new kind needs a row here, its name in kKindList and its options in Takes.
constexpr KindInfo kKinds[] = {
    {"move", TweenStepKind::Move, EndForm::Position},
    {"localMove", TweenStepKind::LocalMove, EndForm::Position},
    {"anchoredMove", TweenStepKind::AnchoredMove, EndForm::Anchored},
    {"scale", TweenStepKind::Scale, EndForm::Scale},
    {"fade", TweenStepKind::Fade, EndForm::Alpha},
    {"jump", TweenStepKind::Jump, EndForm::Position},
    {"localJump", TweenStepKind::LocalJump, EndForm::Position},
    {"anchoredJump", TweenStepKind::AnchoredJump, EndForm::Anchored},
    {"shake", TweenStepKind::Shake, EndForm::Strength},
    {"anchoredShake", TweenStepKind::AnchoredShake, EndForm::Strength},
    {"delay", TweenStepKind::Delay, EndForm::Seconds},
    {"value", TweenStepKind::Value, EndForm::Number},
};

// Only used in the message for a step without a kind. It is written by hand, so it must be kept in
// line with kKinds.
constexpr std::string_view kKindList =
    "move, localMove, anchoredMove, scale, fade, jump, localJump, anchoredJump, shake, anchoredShake, delay, "
    "value";

// Only decides the wording of an error: an option listed here "does not apply" to the kind, one
// not listed is "unknown". Whether an option is accepted is up to Takes.
constexpr std::string_view kOptions[] = {"duration", "ease",  "curve",   "join",       "relative", "from",
                                         "power",    "jumps", "vibrato", "randomness", "fadeOut"};

bool IsJump(TweenStepKind k) {
  return k == TweenStepKind::Jump || k == TweenStepKind::LocalJump || k == TweenStepKind::AnchoredJump;
}
bool IsShake(TweenStepKind k) { return k == TweenStepKind::Shake || k == TweenStepKind::AnchoredShake; }

// The options each kind takes besides its own key.
bool Takes(TweenStepKind k, std::string_view option) {
  // A delay gets false from every test below, so its own key is the only member it may have.
  const bool delay = k == TweenStepKind::Delay;
  if (option == "duration" || option == "ease" || option == "curve" || option == "join") return !delay;
  if (option == "relative") return !delay && !IsShake(k) && k != TweenStepKind::Fade;
  if (option == "from") return k == TweenStepKind::Value;
  if (option == "power" || option == "jumps") return IsJump(k);
  if (option == "vibrato" || option == "randomness" || option == "fadeOut") return IsShake(k);
  return false;
}

// Zero passes, which lets a step take effect without running time; negative, infinite and NaN
// values fail. The message from ReadFloat is replaced, so each failure reads the same.
bool ReadSeconds(const json& j, float& out, std::string& error) {
  if (!R::ReadFloat(j, out, error) || !std::isfinite(out) || out < 0) {
    error = "expected a number of seconds >= 0, found " + R::Excerpt(j);
    return false;
  }
  return true;
}

// Stores every form in one Vector3. The single-number forms (Alpha, Number, Seconds) use x alone
// and leave y and z as they were.
bool ReadEnd(const json& j, EndForm form, Vector3& end, std::string& error) {
  switch (form) {
    case EndForm::Position:
      return R::ReadVector3(j, end, error);
    case EndForm::Anchored: {
      Vector2 v;
      if (!R::ReadVector2(j, v, error)) return false;
      end = {v.x, v.y, 0};
      return true;
    }
    case EndForm::Scale:
    case EndForm::Strength:
      if (j.is_number()) {  // the same on every axis (x and y for a shake)
        float v = 0;
        if (!R::ReadFloat(j, v, error)) return false;
        // A scale of 2 becomes (2, 2, 2), a shake strength of 2 becomes (2, 2, 0).
        end = {v, v, form == EndForm::Scale ? v : 0};
        return true;
      }
      // With two numbers, z becomes 1 for a scale, which leaves depth unscaled, and 0 for a shake:
      // [2, 3] gives (2, 3, 1) or (2, 3, 0).
      return R::ReadVector3(j, end, error, form == EndForm::Scale ? 1.0f : 0.0f);
    case EndForm::Alpha:
      if (!R::ReadFloat(j, end.x, error) || end.x < 0 || end.x > 1) {
        error = "expected an alpha in 0..1, found " + R::Excerpt(j);
        return false;
      }
      return true;
    case EndForm::Number:
      return R::ReadFloat(j, end.x, error);
    case EndForm::Seconds:
      return ReadSeconds(j, end.x, error);
  }
  return false;
}

// An array is an inline curve, a string is the name of a built-in ease. Other JSON types fall
// through to the error at the end.
bool ReadEase(const json& j, TweenStep& step, std::string& error) {
  if (j.is_array()) {
    if (!R::ReadCurve(j, step.curve, error)) return false;
    if (step.curve.empty()) {
      error = "an easing curve needs at least one key";
      return false;
    }
    step.ease = Ease::Curve;
    return true;
  }
  if (j.is_string()) {
    const std::string& name = j.get_ref<const std::string&>();
    for (const auto& member : TemplateEnum<Ease>::members) {
      // The name "Curve" is passed over even though it is a member of the enum, since it would
      // select curve easing without supplying any keys.
      if (member.value == Ease::Curve || member.name != name) continue;
      step.ease = member.value;
      return true;
    }
  }
  error = "expected an ease name such as \"OutQuad\" or a curve [[time, value], ...], found " + R::Excerpt(j);
  return false;
}

using Curves = std::map<std::string, AnimationCurve, std::less<>>;

// Works in two passes. The kind must be known before the options are checked, and the members of a
// JSON object do not arrive in the order they were written: nlohmann's default object sorts them,
// so "duration" comes before "scale".
bool ReadStep(const json& j, const Curves& curves, TweenStep& step, std::string& error) {
  if (!j.is_object()) {
    error = "expected a step such as {\"scale\": 1, \"duration\": 0.3}, found " + R::Excerpt(j);
    return false;
  }
  const KindInfo* kind = nullptr;
  for (const KindInfo& info : kKinds) {
    if (!j.contains(info.key)) continue;
    // The search goes on after the first match just to catch a second kind in the same step.
    if (kind) {
      error =
          "both '" + std::string(kind->key) + "' and '" + std::string(info.key) + "'; a step does one thing";
      return false;
    }
    kind = &info;
  }
  if (!kind) {
    error = "no tween named; a step has one of " + std::string(kKindList);
    return false;
  }
  step.kind = kind->kind;
  bool hasDuration = false;
  for (const auto& [key, value] : j.items()) {
    if (key == kind->key) {
      if (!ReadEnd(value, kind->form, step.end, error)) {
        error = key + ": " + error;
        return false;
      }
      // A delay takes no "duration" option; its own number is its length, so {"delay": 0.5} gives
      // a duration of 0.5.
      if (kind->kind == TweenStepKind::Delay) step.duration = step.end.x;
      continue;
    }
    if (!Takes(kind->kind, key)) {
      const bool known = std::find(std::begin(kOptions), std::end(kOptions), key) != std::end(kOptions);
      error = known ? "'" + key + "' does not apply to a " + std::string(kind->key) + " step"
                    : "unknown option '" + key + "'";
      return false;
    }
    // An option that Takes accepts but that has no branch below would be ignored without an error,
    // so add both together.
    bool ok = true;
    if (key == "duration") {
      ok = ReadSeconds(value, step.duration, error);
      hasDuration = true;
    } else if (key == "ease") {
      ok = ReadEase(value, step, error);
    } else if (key == "curve") {
      std::string name;
      ok = R::ReadString(value, name, error);
      // The lookup runs even if the name could not be read; both branches test ok, so the error
      // from ReadString is kept.
      const auto it = curves.find(name);
      if (ok && it == curves.end()) {
        error = "no curve named '" + name + "' in the sequence's curves";
        ok = false;
      } else if (ok) {
        step.ease = Ease::Curve;
        step.curve = it->second;
      }
    } else if (key == "join") {
      ok = R::ReadBool(value, step.join, error);
    } else if (key == "relative") {
      ok = R::ReadBool(value, step.relative, error);
    } else if (key == "from") {
      float from = 0;
      ok = R::ReadFloat(value, from, error);
      step.from = from;
    } else if (key == "power") {
      ok = R::ReadFloat(value, step.jumpPower, error);
    } else if (key == "jumps") {
      long long n = 0;
      // The range is checked before the cast to int counts, as a refused value ends the step
      // below.
      ok = R::ReadInteger(value, n, error) && n >= 1 && n <= 1000;
      if (!ok) error = "expected a whole number of jumps >= 1, found " + R::Excerpt(value);
      step.numJumps = static_cast<int>(n);
    } else if (key == "vibrato") {
      long long n = 0;
      ok = R::ReadInteger(value, n, error) && n >= 0 && n <= 1000;
      if (!ok) error = "expected a whole number of shakes per second >= 0, found " + R::Excerpt(value);
      step.vibrato = static_cast<int>(n);
    } else if (key == "randomness") {
      ok = R::ReadFloat(value, step.randomness, error);
    } else if (key == "fadeOut") {
      ok = R::ReadBool(value, step.fadeOut, error);
    }
    if (!ok) {
      error = key + ": " + error;
      return false;
    }
  }
  // Both options write the step's ease and curve, so with both present the result would hang on
  // the order of the members.
  if (j.contains("ease") && j.contains("curve")) {
    error = "both 'ease' and 'curve'; give one";
    return false;
  }
  // An explicit duration of 0 is accepted; only leaving it out is an error.
  if (kind->kind != TweenStepKind::Delay && !hasDuration) {
    error = "no 'duration' in seconds";
    return false;
  }
  return true;
}

// An empty list passes and gives no steps. For a second step {"scale": 1, "duration": -1} the
// error grows from "expected a number of seconds..." to "duration: ..." and then to "step 2
// (scale): duration: ...".
bool ReadSteps(const json& j, const Curves& curves, std::vector<TweenStep>& steps, std::string& error) {
  std::vector<const json*> items;
  if (!R::ReadList(j, items, error)) return false;
  steps.assign(items.size(), TweenStep{});
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (ReadStep(*items[i], curves, steps[i], error)) continue;
    std::string kind;
    // Gathers every kind the step names, not just the first, so a step with two shows as "(scale,
    // fade)".
    for (const KindInfo& info : kKinds)
      if (items[i]->is_object() && items[i]->contains(info.key))
        kind += (kind.empty() ? "" : ", ") + std::string(info.key);
    error = "step " + std::to_string(i + 1) + (kind.empty() ? "" : " (" + kind + ")") + ": " + error;
    return false;
  }
  return true;
}

}  // namespace

bool TweenSequenceReader::Read(const json& j, TweenSequenceData& out, std::string& error) {
  std::vector<TweenStep> steps;
  if (j.is_array()) {
    // A bare list has no curves of its own, so a step in it that uses "curve" is refused; an
    // inline curve under "ease" still works.
    if (!ReadSteps(j, {}, steps, error)) return false;
    out = TweenSequenceData({}, std::move(steps));
    return true;
  }
  std::string name;
  long long loops = 1;
  LoopType loopType = LoopType::Restart;
  Curves curves;
  const json* stepList = nullptr;
  const bool read = R::ReadObject(
      j, {"name", "loops", "loopType", "curves", "steps"},
      [&](const std::string& key, const json& value, std::string& e) {
        if (key == "name") return R::ReadString(value, name, e);
        if (key == "loops") {
          // The upper limit also makes the cast to int at the end of Read lossless.
          if (R::ReadInteger(value, loops, e) && (loops == -1 || (loops >= 1 && loops <= 1000000)))
            return true;
          e = "expected a whole number of rounds >= 1, or -1 for endless, found " + R::Excerpt(value);
          return false;
        }
        if (key == "loopType") {
          std::string type;
          if (!R::ReadString(value, type, e)) return false;
          if (type == "Restart" || type == "Yoyo") {
            loopType = type == "Yoyo" ? LoopType::Yoyo : LoopType::Restart;
            return true;
          }
          e = "unknown loop type '" + type + "' (Restart, Yoyo)";
          return false;
        }
        if (key == "curves") return true;  // read below, before the steps that name them
        // "steps" is the only known name left here, since ReadObject refuses names outside its
        // list. The pointer refers into j and is used before Read returns.
        stepList = &value;
        return true;
      },
      error);
  if (!read) return false;
  if (const auto it = j.find("curves"); it != j.end()) {
    if (!it->is_object()) {
      error = "curves: expected {\"name\": [[time, value], ...], ...}, found " + R::Excerpt(*it);
      return false;
    }
    for (const auto& [key, value] : it->items()) {
      AnimationCurve curve;
      if (!R::ReadCurve(value, curve, error)) {
        error = "curves." + key + ": " + error;
        return false;
      }
      // The same rule as ReadEase has for an inline curve, checked here even if no step uses the
      // curve.
      if (curve.empty()) {
        error = "curves." + key + ": an easing curve needs at least one key";
        return false;
      }
      curves.emplace(key, std::move(curve));
    }
  }
  if (!stepList) {
    error = "no 'steps' list";
    return false;
  }
  if (!ReadSteps(*stepList, curves, steps, error)) return false;
  out = TweenSequenceData(std::move(name), std::move(steps), static_cast<int>(loops), loopType);
  return true;
}

}  // namespace engine
