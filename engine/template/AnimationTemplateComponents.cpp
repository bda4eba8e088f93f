/*
 * Reads animation clips, starting clips and animator states from template JSON and binds them to
 * the fields of SkeletonAnimation and Animator. Each TemplateValue specialisation works in two
 * stages: Parse checks the JSON and builds a plain value, and Resolve turns that value into what
 * the setter receives when a template is built. Only clips with sprite keys need real work in the
 * second stage, because their sprites come from the build context's assets. The Read helpers
 * return false with error set, and the list readers put the index of the bad item in front of the
 * text.
 */
#include "engine/template/AnimationTemplateComponents.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/template/EngineTemplateEnums.h"
#include "engine/template/TemplateAssets.h"
#include "engine/template/TemplateRegistry.h"

namespace engine {

namespace {

using nlohmann::json;
using R = TemplateValueReader;

// The clips as read, and the library made of them: at once when no clip shows sprites, else once per
// resolver that fills in the sprites (kept, so copies of the template share it).
struct TemplateClips {
  std::vector<AnimationClip> clips;
  std::string owner;
  // Null when a clip shows sprites; Resolve tells the two cases apart by this.
  std::shared_ptr<const AnimationClipLibrary> plain;
  struct Resolved {
    const TemplateAssets* assets = nullptr;
    std::shared_ptr<const AnimationClipLibrary> library;
  };
  // Held by pointer so that copies of the parsed value fill one cache, and so that Resolve can
  // write to it although it receives the value as const.
  std::shared_ptr<Resolved> resolved = std::make_shared<Resolved>();
};

// The clip a figure plays when it first starts.
struct StartingClip {
  std::string name;
  bool loop = true;
};

// [time, value], [time, value, "OutQuad"] or [time, value, [[curve keys]]].
bool ReadKey(const json& j, TemplateParseContext& context, AnimationKey& key, std::string& error) {
  const std::string expected = "expected a key [time, value(, \"Ease\" or [[curve]])], found ";
  // The size is tested before j[0] and j[1] are read, so the order of these conditions matters.
  // The message from ReadFloat is replaced by one that shows the whole key.
  if (!j.is_array() || j.size() < 2 || j.size() > 3 || !R::ReadFloat(j[0], key.time, error) ||
      !R::ReadFloat(j[1], key.value, error)) {
    error = expected + R::Excerpt(j);
    return false;
  }
  // With two elements the key keeps its default ease. A third is told apart by its type: [0.5, 1,
  // "OutQuad"] goes to the Ease parser, while an array in third place selects Ease::Curve and
  // supplies the curve's own keys.
  if (j.size() == 3) {
    if (j[2].is_array()) {
      key.ease = Ease::Curve;
      return R::ReadCurve(j[2], key.curve, error);
    }
    return TemplateValue<Ease>::Parse(j[2], context, key.ease, error);
  }
  return true;
}

bool ReadKeys(const json& j, TemplateParseContext& context, std::vector<AnimationKey>& keys,
              std::string& error) {
  std::vector<const json*> items;
  if (!R::ReadList(j, items, error)) return false;
  keys.clear();
  for (const json* item : items) {
    AnimationKey key;
    if (!ReadKey(*item, context, key, error)) {
      // Only good keys have been appended, so the size is the zero-based index of the bad one: a
      // fault in the third key gives "key 2: ".
      error = "key " + std::to_string(keys.size()) + ": " + error;
      return false;
    }
    keys.push_back(std::move(key));
  }
  return true;
}

// [[time, "bundle/asset"], ...]; the sprites are found when the template is built.
bool ReadSpriteKeys(const json& j, std::vector<AnimationSpriteKey>& keys, std::string& error) {
  std::vector<const json*> items;
  if (!R::ReadList(j, items, error)) return false;
  keys.clear();
  for (const json* item : items) {
    AnimationSpriteKey key;
    TemplateAssetRef ref;
    // A reference can parse and still be none; a sprite key has to name an asset, so that is
    // refused too.
    if (!item->is_array() || item->size() != 2 || !R::ReadFloat((*item)[0], key.time, error) ||
        !R::ReadAssetRef((*item)[1], ref, error) || ref.none) {
      error = "sprite key " + std::to_string(keys.size()) + ": expected [time, \"bundle/asset\"], found " +
              R::Excerpt(*item);
      return false;
    }
    key.spriteName = ref.ToString();
    keys.push_back(std::move(key));
  }
  return true;
}

bool ReadTrack(const json& j, TemplateParseContext& context, AnimationTrack& track, std::string& error) {
  return R::ReadObject(
      j, {"path", "positionX", "positionY", "rotationZ", "scaleX", "scaleY", "alpha", "sprites"},
      [&](const std::string& key, const json& value, std::string& e) {
        if (key == "path") return R::ReadString(value, track.path, e);
        if (key == "sprites") return ReadSpriteKeys(value, track.sprites, e);
        // Picks the channel by name so that one ReadKeys call serves all six. The last choice is
        // the fallback: a name added to the list above without a branch here would be read into
        // alpha.
        std::vector<AnimationKey>& channel = key == "positionX"   ? track.positionX
                                             : key == "positionY" ? track.positionY
                                             : key == "rotationZ" ? track.rotationZ
                                             : key == "scaleX"    ? track.scaleX
                                             : key == "scaleY"    ? track.scaleY
                                                                  : track.alpha;
        return ReadKeys(value, context, channel, e);
      },
      error);
}

bool ReadClip(const json& j, TemplateParseContext& context, AnimationClip& clip, std::string& error) {
  const bool ok = R::ReadObject(
      j, {"name", "duration", "tracks"},
      [&](const std::string& key, const json& value, std::string& e) {
        if (key == "name") return R::ReadString(value, clip.name, e);
        if (key == "duration") return R::ReadFloat(value, clip.duration, e);
        std::vector<const json*> items;
        if (!R::ReadList(value, items, e)) return false;
        for (const json* item : items) {
          AnimationTrack track;
          if (!ReadTrack(*item, context, track, e)) {
            e = "track " + std::to_string(clip.tracks.size()) + ": " + e;
            return false;
          }
          clip.tracks.push_back(std::move(track));
        }
        return true;
      },
      error);
  // Tested after the whole object is read, because the name may stand anywhere in it or be absent.
  // Testing ok first keeps an earlier error from being overwritten.
  if (ok && clip.name.empty()) {
    error = "a clip needs a name";
    return false;
  }
  return ok;
}

// One sprite key anywhere is enough to put off making the library until the build, for the whole
// list of clips.
bool ShowsSprites(const std::vector<AnimationClip>& clips) {
  for (const AnimationClip& clip : clips)
    for (const AnimationTrack& track : clip.tracks)
      if (!track.sprites.empty()) return true;
  return false;
}

bool ReadState(const json& j, AnimatorState& state, std::string& error) {
  const bool ok = R::ReadObject(
      j, {"name", "clip", "loop", "speed", "next", "triggers"},
      [&state](const std::string& key, const json& value, std::string& e) {
        if (key == "name") return R::ReadString(value, state.name, e);
        if (key == "clip") return R::ReadString(value, state.clip, e);
        if (key == "loop") return R::ReadBool(value, state.loop, e);
        if (key == "speed") return R::ReadFloat(value, state.speed, e);
        if (key == "next") return R::ReadString(value, state.next, e);
        // What remains is "triggers", a map from trigger name to target state. States further down
        // the list are not read yet, so targets are kept as names and not looked up here.
        if (!value.is_object()) {
          e = "expected {\"trigger\": \"state\", ...}, found " + R::Excerpt(value);
          return false;
        }
        for (const auto& [trigger, target] : value.items()) {
          std::string name;
          if (!R::ReadString(target, name, e)) return false;
          state.triggers[trigger] = name;
        }
        return true;
      },
      error);
  if (ok && state.name.empty()) {
    error = "a state needs a name";
    return false;
  }
  return ok;
}

}  // namespace

// [{"name": "Idle", "duration": 1, "tracks": [{"path": "Body", "positionY": [[0, 0], [0.5, 0.1]]}]}, ...]
template <>
struct TemplateValue<std::shared_ptr<const AnimationClipLibrary>> {
  using Parsed = TemplateClips;
  // Works on a local value and moves it to out at the end, so a failed parse leaves out as it was.
  static bool Parse(const json& j, TemplateParseContext& context, Parsed& out, std::string& error) {
    std::vector<const json*> items;
    if (!R::ReadList(j, items, error)) return false;
    TemplateClips parsed;
    parsed.owner = context.templateName();
    for (const json* item : items) {
      AnimationClip clip;
      if (!ReadClip(*item, context, clip, error)) {
        error = "clip " + std::to_string(parsed.clips.size()) + ": " + error;
        return false;
      }
      parsed.clips.push_back(std::move(clip));
    }
    // Without sprites nothing depends on the build context, so the library can be made now and
    // shared by later builds.
    if (!ShowsSprites(parsed.clips))
      parsed.plain = std::make_shared<const AnimationClipLibrary>(parsed.clips, parsed.owner);
    out = std::move(parsed);
    return true;
  }
  // Hands out the plain library, or the cached one if it was filled from the same assets object;
  // otherwise it looks up the sprites and replaces the cache. There is one slot: building with
  // assets A, then B, then A makes three libraries, and a replaced one lives on while someone
  // still holds it.
  static std::optional<std::shared_ptr<const AnimationClipLibrary>> Resolve(const Parsed& parsed,
                                                                            TemplateBuildContext& context) {
    if (parsed.plain) return parsed.plain;
    TemplateClips::Resolved& resolved = *parsed.resolved;
    if (resolved.library && resolved.assets == &context.assets()) return resolved.library;
    // A copy, so that the parsed clips keep their sprite names with no sprites filled in and can
    // serve another resolver.
    std::vector<AnimationClip> clips = parsed.clips;
    for (AnimationClip& clip : clips) {
      for (AnimationTrack& track : clip.tracks) {
        for (AnimationSpriteKey& key : track.sprites) {
          // Splits at the first slash: "ui/icons/star" asks the bundle "ui" for the asset
          // "icons/star".
          const std::size_t slash = key.spriteName.find('/');
          key.sprite =
              context.assets().Sprite(key.spriteName.substr(0, slash), key.spriteName.substr(slash + 1));
          // A missing sprite does not stop the build; the key stays in the cached library with a
          // null sprite.
          if (!key.sprite)
            context.ReportOnce("the sprite " + key.spriteName + " of the clip '" + clip.name +
                               "' is missing; that key changes nothing");
        }
      }
    }
    resolved.assets = &context.assets();
    resolved.library = std::make_shared<const AnimationClipLibrary>(std::move(clips), parsed.owner);
    return resolved.library;
  }
};

// "Idle" (looping) or {"name": "Idle", "loop": false}.
template <>
struct TemplateValue<StartingClip> {
  using Parsed = StartingClip;
  static bool Parse(const json& j, TemplateParseContext&, Parsed& out, std::string& error) {
    StartingClip clip;
    // The string form leaves loop at its default of true.
    if (j.is_string()) {
      clip.name = j.get<std::string>();
    } else if (!R::ReadObject(
                   j, {"name", "loop"},
                   [&clip](const std::string& key, const json& value, std::string& e) {
                     return key == "name" ? R::ReadString(value, clip.name, e)
                                          : R::ReadBool(value, clip.loop, e);
                   },
                   error)) {
      return false;
    }
    // Catches "" and also an object that gives loop without a name.
    if (clip.name.empty()) {
      error = "expected a clip name or {\"name\": .., \"loop\": ..}, found " + R::Excerpt(j);
      return false;
    }
    out = std::move(clip);
    return true;
  }
  static std::optional<StartingClip> Resolve(const Parsed& parsed, TemplateBuildContext&) { return parsed; }
};

// {"defaultState": "Wait", "states": [{"name": "Wait", "clip": "Wait", "loop": true,
//   "triggers": {"Show": "Show"}}, {"name": "Show", "clip": "Show", "next": "Wait"}]}
template <>
struct TemplateValue<AnimatorController> {
  using Parsed = AnimatorController;
  static bool Parse(const json& j, TemplateParseContext&, Parsed& out, std::string& error) {
    AnimatorController controller;
    const bool ok = R::ReadObject(
        j, {"defaultState", "states"},
        [&controller](const std::string& key, const json& value, std::string& e) {
          if (key == "defaultState") return R::ReadString(value, controller.defaultState, e);
          std::vector<const json*> items;
          if (!R::ReadList(value, items, e)) return false;
          for (const json* item : items) {
            AnimatorState state;
            if (!ReadState(*item, state, e)) {
              e = "state " + std::to_string(controller.states.size()) + ": " + e;
              return false;
            }
            controller.states.push_back(std::move(state));
          }
          return true;
        },
        error);
    if (!ok) return false;
    // Checked after the whole object is read, because defaultState may come before the states it
    // refers to. An empty default is allowed.
    if (!controller.defaultState.empty() && !controller.Find(controller.defaultState)) {
      error = "the default state '" + controller.defaultState + "' is not one of the states";
      return false;
    }
    out = std::move(controller);
    return true;
  }
  static std::optional<AnimatorController> Resolve(const Parsed& parsed, TemplateBuildContext&) {
    return parsed;
  }
};

void AnimationTemplateComponents::Register() {
  using F = TemplateFields;
  using S = SkeletonAnimation;
  TemplateRegistry::Register<S>(
      "SkeletonAnimation",
      {F::Bind("clips", &S::SetClips), F::Bind("timeScale", &S::SetTimeScale),
       F::Bind("mirror", &S::SetMirror), F::Bind("useUnscaledTime", &S::SetUseUnscaledTime),
       F::Bind("startingAnimation", [](S& figure, StartingClip clip) {
         // One template field feeds both arguments: "Idle" becomes SetStartingAnimation("Idle",
         // true), and {"name": "Show", "loop": false} passes false.
         figure.SetStartingAnimation(std::move(clip.name), clip.loop);
       })});
  TemplateRegistry::Register<Animator>(
      "Animator",
      {F::Bind("clips", &Animator::SetClips), F::Bind("controller", &Animator::SetController),
       F::Bind("speed", &Animator::SetSpeed), F::Bind("useUnscaledTime", &Animator::SetUseUnscaledTime)});
}

}  // namespace engine
