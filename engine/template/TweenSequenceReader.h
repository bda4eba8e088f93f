#pragma once
// Reads tween sequences (TweenSequenceData) from templates, so a component
// field of that type can carry a popup's entrance or a coin's flight:
//
//   {"name": "PopIn", "loops": 1, "loopType": "Restart",
//    "curves": {"pop": [[0, 0], [0.7, 1.1], [1, 1]]},
//    "steps": [{"scale": 0.6, "duration": 0},
//              {"scale": 1, "duration": 0.3, "curve": "pop"},
//              {"fade": 1, "duration": 0.2, "join": true, "ease": "Linear"},
//              {"delay": 0.5},
//              {"anchoredMove": [0, 40], "duration": 0.25, "relative": true}]}
//
// or just the list of steps. TemplateFormat.md lists every step and option.
// A mistake anywhere refuses the whole sequence, with the step (counted from
// 1) and its kind in the message, so a half-read sequence never plays with
// shifted timing. Include this header where fields of the type are
// registered.

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/template/TemplateValue.h"
#include "engine/tween/TweenSequenceData.h"

namespace engine {

class TweenSequenceReader {
 public:
  static bool Read(const nlohmann::json& json, TweenSequenceData& out, std::string& error);
};

// Parsed once per template; the copies built from it share the steps.
template <>
struct TemplateValue<TweenSequenceData> {
  using Parsed = TweenSequenceData;
  static bool Parse(const nlohmann::json& json, TemplateParseContext&, Parsed& out, std::string& error) {
    return TweenSequenceReader::Read(json, out, error);
  }
  static std::optional<TweenSequenceData> Resolve(const Parsed& parsed, TemplateBuildContext&) {
    return parsed;
  }
};

}  // namespace engine
