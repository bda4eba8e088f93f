/*
 * Turns a sidecar's text into a pivot and a scale, starting from the defaults and overwriting a
 * field only once its own checks pass. The fields are judged separately, so a bad pivot still lets
 * a good scale through. The caller gets a usable value even from text that does not parse, and
 * learns of trouble only through the console.
 */
#include "engine/assets/SpriteInfo.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Console.h"

namespace engine {

namespace {

using Json = nlohmann::json;

void Warn(std::string_view where, std::string_view problem) {
  Console::LogWarning("Sprite sidecar " + std::string(where) + ": " + std::string(problem));
}

// The type test comes first because get<double>() throws on a string or an array.
bool IsFiniteNumber(const Json& value) { return value.is_number() && std::isfinite(value.get<double>()); }

}  // namespace

SpriteInfo SpriteInfo::Parse(std::string_view json, std::string_view where) {
  SpriteInfo info;
  // With exceptions off, a syntax error gives a discarded value, which is not an object either, so
  // the test below catches both cases.
  const Json root = Json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) {
    Warn(where, root.is_discarded() ? "not valid JSON; using the centre pivot and 100 pixels per unit"
                                    : "not a JSON object; using the centre pivot and 100 pixels per unit");
    return info;
  }

  if (const auto pivot = root.find("pivot"); pivot != root.end()) {
    // The size is checked before the elements, since indexing a const array past its end is
    // undefined.
    const bool shaped =
        pivot->is_array() && pivot->size() == 2 && IsFiniteNumber((*pivot)[0]) && IsFiniteNumber((*pivot)[1]);
    // Both ends count as inside: [0.5, 0] is accepted, while [0.5, 1.2] leaves the pivot at 0.5,
    // 0.5.
    const auto inRange = [](const Json& v) { return v.get<double>() >= 0.0 && v.get<double>() <= 1.0; };
    if (!shaped) {
      Warn(where, "\"pivot\" must be [x, y] with two numbers; using the centre");
    } else if (!inRange((*pivot)[0]) || !inRange((*pivot)[1])) {
      Warn(where, "\"pivot\" " + pivot->dump() + " lies outside 0..1; using the centre");
    } else {
      info.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
    }
  }

  if (const auto ppu = root.find("pixelsPerUnit"); ppu != root.end()) {
    if (!IsFiniteNumber(*ppu) || ppu->get<double>() <= 0.0) {
      Warn(where, "\"pixelsPerUnit\" must be a number above 0, not " + ppu->dump() + "; using 100");
    } else {
      info.pixelsPerUnit = ppu->get<float>();
    }
  }
  return info;
}

}  // namespace engine
