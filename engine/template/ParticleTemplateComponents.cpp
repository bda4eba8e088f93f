/*
 * Teaches templates the particle value types and registers the particle system and its renderer.
 * For each value type, Parse turns JSON into a finished value when the template is read, and
 * Resolve hands out a copy of it when an object is built. These values name no assets or objects,
 * so the parsed and final types are the same and Resolve has nothing to look up. Most settings
 * then reach the system through Setting, which rewrites one member of its settings struct. The
 * specializations stand ahead of Register because its bindings may instantiate them.
 */
#include "engine/template/ParticleTemplateComponents.h"

#include <nlohmann/json.hpp>

#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/template/TemplateRegistry.h"

namespace engine {

// Kept beside its use instead of in EngineTemplateEnums.h; it must be declared before the
// simulationSpace binding below needs it.
template <>
struct TemplateEnum<ParticleSimulationSpace> {
  static constexpr TemplateEnumMember<ParticleSimulationSpace> members[] = {
      {"Local", ParticleSimulationSpace::Local}, {"World", ParticleSimulationSpace::World}};
};

// Has to precede TemplateValue<ParticleShape>, whose Parse reads the "type" member through
// TemplateValue<ParticleShapeType>.
template <>
struct TemplateEnum<ParticleShapeType> {
  static constexpr TemplateEnumMember<ParticleShapeType> members[] = {{"Point", ParticleShapeType::Point},
                                                                      {"Circle", ParticleShapeType::Circle},
                                                                      {"Cone", ParticleShapeType::Cone},
                                                                      {"Box", ParticleShapeType::Box}};
};

// A constant (3) or a random value between two ([1, 2]).
template <>
struct TemplateValue<ParticleRange> {
  using Parsed = ParticleRange;
  static bool Parse(const nlohmann::json& json, TemplateParseContext&, Parsed& out, std::string& error) {
    float value = 0;
    // The JSON kind chooses the form: 3 becomes Constant(3), while anything that is not a number
    // is tried as a pair.
    if (json.is_number()) {
      if (!TemplateValueReader::ReadFloat(json, value, error)) return false;
      out = ParticleRange::Constant(value);
      return true;
    }
    // The vector is just a carrier for two numbers: [1, 2] is read as x = 1 and y = 2 and becomes
    // Between(1, 2).
    Vector2 range;
    if (!TemplateValueReader::ReadVector2(json, range, error)) {
      // Replaces the message from ReadVector2, because this field also accepts a single number and
      // the message should offer both forms.
      error = "expected a number or [min, max], found " + TemplateValueReader::Excerpt(json);
      return false;
    }
    out = ParticleRange::Between(range.x, range.y);
    return true;
  }
  // The context goes unused and the optional is always filled, so applying a range cannot fail at
  // this step.
  static std::optional<ParticleRange> Resolve(const Parsed& parsed, TemplateBuildContext&) { return parsed; }
};

// A colour ("FFCC00") or a random blend between two (["FFCC00", "FF6600"]).
template <>
struct TemplateValue<ParticleColorRange> {
  using Parsed = ParticleColorRange;
  static bool Parse(const nlohmann::json& json, TemplateParseContext&, Parsed& out, std::string& error) {
    // Exactly two strings mean a blend. Any other JSON, including an array of another length,
    // falls through to ReadColor, which decides whether it is a colour and supplies the error.
    if (json.is_array() && json.size() == 2 && json[0].is_string() && json[1].is_string()) {
      Color from, to;
      // The test stops at the first bad colour, so the error describes that one. Both colours go
      // into locals first, which leaves out untouched when either fails.
      if (!TemplateValueReader::ReadColor(json[0], from, error) ||
          !TemplateValueReader::ReadColor(json[1], to, error))
        return false;
      out = ParticleColorRange::Between(from, to);
      return true;
    }
    Color color;
    if (!TemplateValueReader::ReadColor(json, color, error)) return false;
    out = ParticleColorRange::Constant(color);
    return true;
  }
  static std::optional<ParticleColorRange> Resolve(const Parsed& parsed, TemplateBuildContext&) {
    return parsed;
  }
};

// {"time": 0, "count": 30, "cycles": 1, "interval": 0.01}; members left out keep their defaults.
template <>
struct TemplateValue<ParticleBurst> {
  using Parsed = ParticleBurst;
  static bool Parse(const nlohmann::json& json, TemplateParseContext&, Parsed& out, std::string& error) {
    // Starts from a default burst and overwrites the members that are present, so {"count": 30}
    // changes the count and leaves time, cycles and interval at their defaults.
    ParticleBurst burst;
    const bool ok = TemplateValueReader::ReadObject(
        json, {"time", "count", "cycles", "interval"},
        [&burst](const std::string& key, const nlohmann::json& value, std::string& e) {
          long long whole = 0;
          if (key == "time") return TemplateValueReader::ReadFloat(value, burst.time, e);
          if (key == "interval") return TemplateValueReader::ReadFloat(value, burst.interval, e);
          // Time and interval have returned by now, so what remains is a whole number for count or
          // cycles. Cycles is chosen by elimination: a key added to the list above needs its own
          // test before this point, or its value would land in cycles.
          if (!TemplateValueReader::ReadInteger(value, whole, e)) return false;
          (key == "count" ? burst.count : burst.cycles) = static_cast<int>(whole);
          return true;
        },
        error);
    // Copied out on success alone, so a burst that fails halfway does not leave a partly filled
    // value with the caller.
    if (ok) out = burst;
    return ok;
  }
  static std::optional<ParticleBurst> Resolve(const Parsed& parsed, TemplateBuildContext&) { return parsed; }
};

// {"type": "Cone", "radius": 1, "emitFromEdge": false, "angle": 25, "boxSize": [1, 1], "rotation": 0,
//  "offset": [0, 0]}; members left out keep their defaults.
template <>
struct TemplateValue<ParticleShape> {
  using Parsed = ParticleShape;
  // Unlike the other parsers here, this one uses the context: it is passed on to the enum parser
  // for "type".
  static bool Parse(const nlohmann::json& json, TemplateParseContext& context, Parsed& out,
                    std::string& error) {
    ParticleShape shape;
    const bool ok = TemplateValueReader::ReadObject(
        json, {"type", "radius", "emitFromEdge", "angle", "boxSize", "rotation", "offset"},
        [&](const std::string& key, const nlohmann::json& value, std::string& e) {
          // Each test hands the value to the reader for that member's type, and the reader's
          // result and error become those of the whole callback.
          if (key == "type") return TemplateValue<ParticleShapeType>::Parse(value, context, shape.type, e);
          if (key == "radius") return TemplateValueReader::ReadFloat(value, shape.radius, e);
          if (key == "emitFromEdge") return TemplateValueReader::ReadBool(value, shape.emitFromEdge, e);
          if (key == "angle") return TemplateValueReader::ReadFloat(value, shape.angle, e);
          if (key == "boxSize") return TemplateValueReader::ReadVector2(value, shape.boxSize, e);
          if (key == "rotation") return TemplateValueReader::ReadFloat(value, shape.rotation, e);
          // Reached for "offset" by elimination, so a new key must be tested above this line as
          // well as added to the list.
          return TemplateValueReader::ReadVector2(value, shape.offset, e);
        },
        error);
    if (ok) out = shape;
    return ok;
  }
  static std::optional<ParticleShape> Resolve(const Parsed& parsed, TemplateBuildContext&) { return parsed; }
};

// [[lifeFraction, "RRGGBBAA"], ...].
template <>
struct TemplateValue<ParticleGradient> {
  using Parsed = ParticleGradient;
  static bool Parse(const nlohmann::json& json, TemplateParseContext&, Parsed& out, std::string& error) {
    std::vector<const nlohmann::json*> items;
    if (!TemplateValueReader::ReadList(json, items, error)) return false;
    std::vector<ParticleColorKey> keys;
    for (const nlohmann::json* item : items) {
      ParticleColorKey key;
      // Order matters: the array and length tests come first because indexing a const JSON array
      // past its end is undefined. The short circuit keeps [0] and [1] from being touched on a
      // malformed item.
      if (!item->is_array() || item->size() != 2 ||
          !TemplateValueReader::ReadFloat((*item)[0], key.time, error) ||
          !TemplateValueReader::ReadColor((*item)[1], key.color, error)) {
        // One key is pushed for each good item, so keys.size() equals the index of the bad one: if
        // the third item fails, two keys are stored and the message says "gradient key 2". It
        // replaces any message from the readers.
        error = "gradient key " + std::to_string(keys.size()) + ": expected [time, \"RRGGBBAA\"], found " +
                TemplateValueReader::Excerpt(*item);
        return false;
      }
      keys.push_back(key);
    }
    // Keys are handed over in the order written; this function does not sort them by time.
    out = ParticleGradient(std::move(keys));
    return true;
  }
  static std::optional<ParticleGradient> Resolve(const Parsed& parsed, TemplateBuildContext&) {
    return parsed;
  }
};

namespace {

using F = TemplateFields;

// A field that changes one member of the system's settings.
template <class V>
TemplateField Setting(std::string name, V ParticleSystemSettings::*member) {
  // The lambda holds the member pointer by value, so it stays usable after Setting returns. V is
  // deduced from that member, so the setting's own type determines the value the binding takes.
  return F::Bind(std::move(name), [member](ParticleSystem& system, V value) {
    // Works on a full copy because SetSettings takes the whole struct. Members set by earlier
    // fields are in that copy and so survive; building a fresh ParticleSystemSettings here would
    // reset them.
    ParticleSystemSettings settings = system.settings();
    settings.*member = std::move(value);
    system.SetSettings(settings);
  });
}

}  // namespace

void ParticleTemplateComponents::Register() {
  using S = ParticleSystemSettings;
  // playOnAwake last, so a system that plays on waking starts with every other setting in place.
  TemplateRegistry::Register<ParticleSystem>("ParticleSystem",
                                             {Setting("duration", &S::duration),
                                              Setting("looping", &S::looping),
                                              Setting("startDelay", &S::startDelay),
                                              Setting("startLifetime", &S::startLifetime),
                                              Setting("startSpeed", &S::startSpeed),
                                              Setting("startSize", &S::startSize),
                                              Setting("startRotation", &S::startRotation),
                                              Setting("angularVelocity", &S::angularVelocity),
                                              Setting("startColor", &S::startColor),
                                              Setting("gravityModifier", &S::gravityModifier),
                                              Setting("simulationSpace", &S::simulationSpace),
                                              Setting("useUnscaledTime", &S::useUnscaledTime),
                                              Setting("maxParticles", &S::maxParticles),
                                              Setting("randomSeed", &S::randomSeed),
                                              Setting("rateOverTime", &S::rateOverTime),
                                              Setting("bursts", &S::bursts),
                                              Setting("shape", &S::shape),
                                              Setting("sizeOverLifetime", &S::sizeOverLifetime),
                                              Setting("colorOverLifetime", &S::colorOverLifetime),
                                              Setting("playOnAwake", &S::playOnAwake)});
  // The renderer has a setter for each of these properties, so they are bound directly and need no
  // Setting wrapper.
  TemplateRegistry::Register<ParticleRenderer>("ParticleRenderer",
                                               {F::Bind("sprite", &ParticleRenderer::SetSprite),
                                                F::Bind("sortingLayerName", &Renderer::SetSortingLayerName),
                                                F::Bind("sortingOrder", &Renderer::SetSortingOrder)});
}

}  // namespace engine
