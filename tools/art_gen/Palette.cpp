/*
 * Parses and blends colours for the art code. Mix does the arithmetic, while Lighten and Darken
 * only choose its target.
 */
#include "tools/art_gen/Palette.h"

#include <algorithm>

namespace art {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

Rgba Hex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return {0, 0, 0, 1};
  double parts[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < text.size() / 2; ++i) {
    const int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
    // One bad digit discards the parts already read and gives opaque black.
    if (hi < 0 || lo < 0) return {0, 0, 0, 1};
    parts[i] = (hi * 16 + lo) / 255.0;
  }
  return {parts[0], parts[1], parts[2], parts[3]};
}

Rgba Mix(const Rgba& a, const Rgba& b, double t) {
  // Clamping keeps the result between the two colours.
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Lighten(const Rgba& c, double t) { return Mix(c, {1, 1, 1, c.a}, t); }

Rgba Darken(const Rgba& c, double t) {
  Rgba dark = palette::kOutline;
  // The target takes over the colour's alpha, so darkening leaves opacity unchanged.
  dark.a = c.a;
  return Mix(c, dark, t);
}

Rgba WithAlpha(const Rgba& c, double a) { return {c.r, c.g, c.b, a}; }

const Rgba& RankColor(int rank) {
  // Ranks outside 0 to 2 take the nearest end.
  if (rank >= 2) return palette::kRankSR;
  if (rank == 1) return palette::kRankR;
  return palette::kRankN;
}

}  // namespace art
