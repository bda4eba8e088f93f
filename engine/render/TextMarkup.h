#pragma once
// The colour markup of rich text: <color=#RRGGBB>...</color> and
// <color=#RRGGBBAA>...</color>, nestable, the value optionally in quotes.
// Only tags that open and close in pairs are markup; a stray or malformed
// tag is shown as the text it is, so a typo in a table stays visible.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextSpan {
  std::string text;
  std::optional<Color> color;  // none: the text's own colour
  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

class TextMarkup {
 public:
  // Splits the text into spans of one colour, in order; adjacent spans differ in colour.
  static std::vector<TextSpan> Parse(std::string_view text);
  // "#RRGGBB" or "#RRGGBBAA" (hexadecimal, either case).
  static std::optional<Color> ParseHexColor(std::string_view hex);
};

}  // namespace engine
