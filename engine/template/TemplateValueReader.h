#pragma once
// Reads the JSON forms of template field values into engine values. Each
// reader returns false and says why in `error` when the JSON does not have
// the expected form; the caller logs that with the template and field.
//   numbers      12, 0.5 (whole numbers where an int is wanted; 3.0 counts)
//   vectors      [x, y] or [x, y, z] (z is 0 when left out; 1 for scales)
//   colours      "RRGGBB" or "RRGGBBAA" hex text (a leading # is allowed), or [r, g, b(, a)] in 0..1
//   curves       [[time, value, inTangent, outTangent], ...]; [time, value] keys are flat there;
//                a tangent may be "Infinity" or "-Infinity" (a step)
//   offsets      [left, right, top, bottom] or {"left": .., "right": .., "top": .., "bottom": ..}
//   asset refs   {"bundle": "ui", "asset": "panel"} or "ui/panel"; null for none
//   object refs  a child path from the template root ("Frame/wrench", "." for the root); null for none

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/template/TemplateAssetRef.h"
#include "engine/template/TemplateObjectRef.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/RectOffset.h"

namespace engine {

class TemplateParseContext;

// The sprites of a sprite-swap transition as named in a template; unnamed ones stay empty.
struct TemplateSpriteStateRefs {
  std::optional<TemplateAssetRef> highlightedSprite;
  std::optional<TemplateAssetRef> pressedSprite;
  std::optional<TemplateAssetRef> selectedSprite;
  std::optional<TemplateAssetRef> disabledSprite;
};

class TemplateValueReader {
 public:
  static bool ReadBool(const nlohmann::json& json, bool& out, std::string& error);
  static bool ReadInteger(const nlohmann::json& json, long long& out, std::string& error);
  static bool ReadFloat(const nlohmann::json& json, float& out, std::string& error);
  static bool ReadDouble(const nlohmann::json& json, double& out, std::string& error);
  static bool ReadString(const nlohmann::json& json, std::string& out, std::string& error);
  static bool ReadVector2(const nlohmann::json& json, Vector2& out, std::string& error);
  // A missing z takes `defaultZ`.
  static bool ReadVector3(const nlohmann::json& json, Vector3& out, std::string& error, float defaultZ = 0);
  static bool ReadColor(const nlohmann::json& json, Color& out, std::string& error);
  // The hex text form alone: "RRGGBB", "RRGGBBAA", with or without a leading #.
  static bool ReadColorText(std::string_view text, Color& out);
  static bool ReadCurve(const nlohmann::json& json, AnimationCurve& out, std::string& error);
  static bool ReadRectOffset(const nlohmann::json& json, UI::RectOffset& out, std::string& error);
  // Members not named keep the values `out` already has.
  static bool ReadColorBlock(const nlohmann::json& json, UI::ColorBlock& out, std::string& error);
  static bool ReadSpriteState(const nlohmann::json& json, TemplateSpriteStateRefs& out, std::string& error);
  static bool ReadAssetRef(const nlohmann::json& json, TemplateAssetRef& out, std::string& error);
  static bool ReadObjectRef(const nlohmann::json& json, const TemplateParseContext& context,
                            TemplateObjectRef& out, std::string& error);
  // The members of a JSON object, for readers of structures: `read` is called for each member (false with an
  // error stops); a member not in `known` is an error naming the known ones. Errors name the member.
  static bool ReadObject(const nlohmann::json& json, std::initializer_list<std::string_view> known,
                         const std::function<bool(const std::string& key, const nlohmann::json& value,
                                                  std::string& error)>& read,
                         std::string& error);
  // The items of a JSON array, for readers of lists.
  static bool ReadList(const nlohmann::json& json, std::vector<const nlohmann::json*>& items,
                       std::string& error);
  // Text of the JSON value as written, shortened, for messages.
  static std::string Excerpt(const nlohmann::json& json);
};

}  // namespace engine
