/*
 * Checks JSON values and converts them to the typed values that templates keep. The readers for
 * compound values are built on those for numbers, text and asset references, and most failures
 * quote the JSON that was found. An error inside an object member gets the member's name put in
 * front, so nested messages read from the outside in. The public readers write their output only
 * after the whole value has been accepted, so a failed read leaves the caller's value as it was.
 */
#include "engine/template/TemplateValueReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/template/TemplateParseContext.h"

namespace engine {

namespace {

using nlohmann::json;

// Gives -1 for a character that is no hex digit, which ReadColorText tests for.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A number, or one of the texts that stand for an infinite tangent.
bool ReadTangent(const json& j, float& out) {
  // JSON has no number for infinity, so it has to come as text, which ReadFloat would refuse.
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if (s == "Infinity" || s == "inf") {
      out = std::numeric_limits<float>::infinity();
      return true;
    }
    if (s == "-Infinity" || s == "-inf") {
      out = -std::numeric_limits<float>::infinity();
      return true;
    }
    return false;
  }
  // The message is dropped because ReadCurve reports the whole key instead.
  std::string ignored;
  return TemplateValueReader::ReadFloat(j, out, ignored);
}

// Entries beyond the array's length keep what the caller put in `out`, which is how a default z or
// alpha survives. `out` needs room for maxCount floats and may be partly overwritten on failure,
// so callers pass a local array.
bool ReadNumbers(const json& j, std::size_t minCount, std::size_t maxCount, float* out) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
  std::string ignored;
  for (std::size_t i = 0; i < j.size(); ++i)
    if (!TemplateValueReader::ReadFloat(j[i], out[i], ignored)) return false;
  return true;
}

}  // namespace

// Keeps messages short: the compact JSON is cut after 60 bytes and marked with dots.
std::string TemplateValueReader::Excerpt(const json& j) {
  std::string text = j.dump();
  constexpr std::size_t kLongest = 60;
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

// Only the JSON literals count; 0, 1 and "true" are refused.
bool TemplateValueReader::ReadBool(const json& j, bool& out, std::string& error) {
  if (!j.is_boolean()) {
    error = "expected true or false, found " + Excerpt(j);
    return false;
  }
  out = j.get<bool>();
  return true;
}

bool TemplateValueReader::ReadInteger(const json& j, long long& out, std::string& error) {
  if (j.is_number_integer()) {
    // is_number_integer also holds for unsigned values, and one above the signed maximum, such as
    // 9223372036854775808, would turn negative in the conversion below.
    if (j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(
                                                                    std::numeric_limits<long long>::max())) {
      error = "the number " + Excerpt(j) + " is too large";
      return false;
    }
    out = j.get<long long>();
    return true;
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // Accepts whole numbers written as floats, so 3.0 and 1e3 pass and 2.5 does not. The limit
    // lies just under 2^53, up to which a double holds every whole number exactly, and it keeps
    // the cast within range.
    if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 9.0e15) {
      out = static_cast<long long>(d);
      return true;
    }
  }
  error = "expected a whole number, found " + Excerpt(j);
  return false;
}

// Whole numbers are accepted too; very large ones round to the nearest double.
bool TemplateValueReader::ReadDouble(const json& j, double& out, std::string& error) {
  if (!j.is_number()) {
    error = "expected a number, found " + Excerpt(j);
    return false;
  }
  out = j.get<double>();
  return true;
}

bool TemplateValueReader::ReadFloat(const json& j, float& out, std::string& error) {
  double d = 0;
  if (!ReadDouble(j, d, error)) return false;
  // Tested as a double before the cast, because converting a value outside float's range is
  // undefined. 1e39 is refused, while a tiny value such as 1e-50 simply becomes 0.
  if (std::abs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
    error = "the number " + Excerpt(j) + " is out of range";
    return false;
  }
  out = static_cast<float>(d);
  return true;
}

bool TemplateValueReader::ReadString(const json& j, std::string& out, std::string& error) {
  if (!j.is_string()) {
    error = "expected text, found " + Excerpt(j);
    return false;
  }
  out = j.get<std::string>();
  return true;
}

bool TemplateValueReader::ReadVector2(const json& j, Vector2& out, std::string& error) {
  float v[2] = {};
  if (!ReadNumbers(j, 2, 2, v)) {
    error = "expected [x, y], found " + Excerpt(j);
    return false;
  }
  out = {v[0], v[1]};
  return true;
}

// With two numbers z stays at defaultZ, so [4, 5] gives (4, 5, defaultZ).
bool TemplateValueReader::ReadVector3(const json& j, Vector3& out, std::string& error, float defaultZ) {
  float v[3] = {0, 0, defaultZ};
  if (!ReadNumbers(j, 2, 3, v)) {
    error = "expected [x, y] or [x, y, z], found " + Excerpt(j);
    return false;
  }
  out = {v[0], v[1], v[2]};
  return true;
}

// Takes six or eight hex digits, in either case, with or without a leading '#'. "FF8000" gives 1,
// 128/255 (about 0.502) and 0. It sets no message; the caller words the error.
bool TemplateValueReader::ReadColorText(std::string_view text, Color& out) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  // Alpha starts at 1 because six digits fill only the first three channels.
  float channels[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < text.size() / 2; ++i) {
    const int high = HexDigit(text[2 * i]), low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) return false;
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

bool TemplateValueReader::ReadColor(const json& j, Color& out, std::string& error) {
  // Text that is not a valid colour falls through to the error at the end, since it is no array
  // either.
  if (j.is_string() && ReadColorText(j.get_ref<const std::string&>(), out)) return true;
  // The list form takes three or four channels as they stand, neither divided by 255 nor clamped;
  // alpha is 1 when left out.
  float v[4] = {0, 0, 0, 1};
  if (j.is_array() && ReadNumbers(j, 3, 4, v)) {
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
  error = "expected a colour \"RRGGBB\" or \"RRGGBBAA\", found " + Excerpt(j);
  return false;
}

// A key has two numbers (time, value), leaving both tangents 0, or four. Keys are passed on in the
// order written, and an empty list gives a curve made from no keys.
bool TemplateValueReader::ReadCurve(const json& j, AnimationCurve& out, std::string& error) {
  const std::string expected = "expected a curve [[time, value, inTangent, outTangent], ...], found ";
  if (!j.is_array()) {
    error = expected + Excerpt(j);
    return false;
  }
  std::vector<Keyframe> keys;
  keys.reserve(j.size());
  for (const json& key : j) {
    float v[4] = {};
    std::string ignored;
    // The size test has to come first: the short-circuit keeps key[2] and key[3] from being read
    // in a two-number key.
    const bool ok = key.is_array() && (key.size() == 2 || key.size() == 4) &&
                    ReadFloat(key[0], v[0], ignored) && ReadFloat(key[1], v[1], ignored) &&
                    (key.size() == 2 || (ReadTangent(key[2], v[2]) && ReadTangent(key[3], v[3])));
    if (!ok) {
      // Only accepted keys are in the list, so its size is the zero-based index of the failing
      // one: a bad second key is reported as key 1.
      error = "curve key " + std::to_string(keys.size()) + ": " + expected + Excerpt(key);
      return false;
    }
    keys.push_back({v[0], v[1], v[2], v[3]});
  }
  out = AnimationCurve(std::move(keys));
  return true;
}

bool TemplateValueReader::ReadRectOffset(const json& j, UI::RectOffset& out, std::string& error) {
  const std::string expected = "expected [left, right, top, bottom] or {\"left\": .., ...}, found ";
  // Starts from the caller's offsets, so the object form may name only some sides: {"top": 8}
  // changes top and keeps the other three. The list form must give all four.
  long long v[4] = {out.left, out.right, out.top, out.bottom};
  if (j.is_array() && j.size() == 4) {
    for (std::size_t i = 0; i < 4; ++i) {
      if (!ReadInteger(j[i], v[i], error)) {
        // Replaces ReadInteger's message so that the error shows the whole list and the expected
        // order.
        error = expected + Excerpt(j);
        return false;
      }
    }
  } else if (j.is_object()) {
    constexpr const char* kNames[4] = {"left", "right", "top", "bottom"};
    for (const auto& [key, value] : j.items()) {
      int index = -1;
      for (int i = 0; i < 4; ++i)
        if (key == kNames[i]) index = i;
      if (index < 0) {
        error = "unknown member '" + key + "' (left, right, top, bottom)";
        return false;
      }
      if (!ReadInteger(value, v[index], error)) {
        error = key + ": " + error;
        return false;
      }
    }
  } else {
    error = expected + Excerpt(j);
    return false;
  }
  out = {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
  return true;
}

bool TemplateValueReader::ReadColorBlock(const json& j, UI::ColorBlock& out, std::string& error) {
  if (!j.is_object()) {
    error = "expected {\"normalColor\": .., \"pressedColor\": .., ...}, found " + Excerpt(j);
    return false;
  }
  // Works on a copy: members that are not written keep the caller's values, and a failure halfway
  // leaves `out` untouched.
  UI::ColorBlock block = out;
  struct ColorMember {
    const char* name;
    Color UI::ColorBlock::*member;
  };
  // Pairs each JSON name with its field, so one loop reads all the colours; a new colour needs a
  // row here and its name in the message below.
  constexpr ColorMember kColors[] = {{"normalColor", &UI::ColorBlock::normalColor},
                                     {"highlightedColor", &UI::ColorBlock::highlightedColor},
                                     {"pressedColor", &UI::ColorBlock::pressedColor},
                                     {"selectedColor", &UI::ColorBlock::selectedColor},
                                     {"disabledColor", &UI::ColorBlock::disabledColor}};
  for (const auto& [key, value] : j.items()) {
    bool known = false;
    for (const ColorMember& c : kColors) {
      if (key != c.name) continue;
      known = true;
      if (!ReadColor(value, block.*c.member, error)) {
        error = key + ": " + error;
        return false;
      }
    }
    // These two are plain floats, so they cannot go in the colour table.
    if (key == "colorMultiplier" || key == "fadeDuration") {
      known = true;
      float& target = key == "colorMultiplier" ? block.colorMultiplier : block.fadeDuration;
      if (!ReadFloat(value, target, error)) {
        error = key + ": " + error;
        return false;
      }
    }
    // An unknown name fails the read, so a misspelt member is not silently ignored.
    if (!known) {
      error =
          "unknown member '" + key +
          "' (normalColor, highlightedColor, pressedColor, selectedColor, disabledColor, colorMultiplier, "
          "fadeDuration)";
      return false;
    }
  }
  out = block;
  return true;
}

bool TemplateValueReader::ReadSpriteState(const json& j, TemplateSpriteStateRefs& out, std::string& error) {
  if (!j.is_object()) {
    error = "expected {\"pressedSprite\": .., ...}, found " + Excerpt(j);
    return false;
  }
  struct SpriteMember {
    const char* name;
    std::optional<TemplateAssetRef> TemplateSpriteStateRefs::*member;
  };
  constexpr SpriteMember kSprites[] = {{"highlightedSprite", &TemplateSpriteStateRefs::highlightedSprite},
                                       {"pressedSprite", &TemplateSpriteStateRefs::pressedSprite},
                                       {"selectedSprite", &TemplateSpriteStateRefs::selectedSprite},
                                       {"disabledSprite", &TemplateSpriteStateRefs::disabledSprite}};
  // Starts empty rather than from `out`, unlike ReadColorBlock, so a member that is not written
  // ends up as an empty optional. That differs from a member written as null, which holds a
  // reference marked as none.
  TemplateSpriteStateRefs refs;
  for (const auto& [key, value] : j.items()) {
    bool known = false;
    for (const SpriteMember& s : kSprites) {
      if (key != s.name) continue;
      known = true;
      TemplateAssetRef ref;
      if (!ReadAssetRef(value, ref, error)) {
        error = key + ": " + error;
        return false;
      }
      refs.*s.member = std::move(ref);
    }
    if (!known) {
      error =
          "unknown member '" + key + "' (highlightedSprite, pressedSprite, selectedSprite, disabledSprite)";
      return false;
    }
  }
  out = std::move(refs);
  return true;
}

// Checks only the form of the reference; whether the asset exists is found out when the value is
// resolved.
bool TemplateValueReader::ReadAssetRef(const json& j, TemplateAssetRef& out, std::string& error) {
  const std::string expected =
      "expected an asset {\"bundle\": .., \"asset\": ..} or \"bundle/asset\", found ";
  if (j.is_null()) {
    // The last member is the `none` flag, which tells a deliberate null from a named asset.
    out = TemplateAssetRef{{}, {}, true};
    return true;
  }
  TemplateAssetRef ref;
  if (j.is_string()) {
    const std::string& text = j.get_ref<const std::string&>();
    // Splits at the first slash, so "ui/icons/star" is the asset "icons/star" in the bundle "ui".
    const std::size_t slash = text.find('/');
    if (slash != std::string::npos) {
      ref.bundle = text.substr(0, slash);
      ref.asset = text.substr(slash + 1);
    }
  } else if (j.is_object() && j.size() == 2 && j.contains("bundle") && j.contains("asset") &&
             j["bundle"].is_string() && j["asset"].is_string()) {
    ref.bundle = j["bundle"].get<std::string>();
    ref.asset = j["asset"].get<std::string>();
  }
  // Catches every malformed case at once: text without a slash, "/star", "ui/", and objects of the
  // wrong shape all leave at least one part empty.
  if (ref.bundle.empty() || ref.asset.empty()) {
    error = expected + Excerpt(j);
    return false;
  }
  out = std::move(ref);
  return true;
}

bool TemplateValueReader::ReadObjectRef(const json& j, const TemplateParseContext& context,
                                        TemplateObjectRef& out, std::string& error) {
  if (j.is_null()) {
    // Null is accepted and gives the default reference, with no path lookup.
    out = TemplateObjectRef{};
    return true;
  }
  if (!j.is_string()) {
    error = "expected a child path such as \"Frame/wrench\", found " + Excerpt(j);
    return false;
  }
  const std::string& path = j.get_ref<const std::string&>();
  // The path becomes a node index while the template is read, so a wrong path fails here and not
  // when a copy is built. The text is kept beside the index for later messages.
  const int node = context.FindNode(path);
  if (node < 0) {
    error = "no object at the path '" + path + "' of this template";
    return false;
  }
  out = TemplateObjectRef{node, path};
  return true;
}

// Runs `read` for each member after checking its name against `known`, which also supplies the
// names for the messages. Absent members are not reported, so a caller that requires one has to
// check for it. Members handled before a failure have already gone through `read`, and their
// effects are not undone.
bool TemplateValueReader::ReadObject(
    const json& j, std::initializer_list<std::string_view> known,
    const std::function<bool(const std::string& key, const json& value, std::string& error)>& read,
    std::string& error) {
  std::string names;
  for (std::string_view name : known) names += (names.empty() ? "" : ", ") + std::string(name);
  if (!j.is_object()) {
    error = "expected {" + names + "}, found " + Excerpt(j);
    return false;
  }
  for (const auto& [key, value] : j.items()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      error = "unknown member '" + key + "' (" + names + ")";
      return false;
    }
    if (!read(key, value, error)) {
      error = key + ": " + error;
      return false;
    }
  }
  return true;
}

// The pointers refer into `j`, so it must outlive `items` and stay unchanged while they are used.
// Earlier contents of `items` are dropped, but only once `j` is known to be a list.
bool TemplateValueReader::ReadList(const json& j, std::vector<const json*>& items, std::string& error) {
  if (!j.is_array()) {
    error = "expected a list [...], found " + Excerpt(j);
    return false;
  }
  items.clear();
  for (const json& item : j) items.push_back(&item);
  return true;
}

}  // namespace engine
