#pragma once
// The colours of the placeholder art: one warm pastel palette shared by every
// family so cats, plates, icons and the interface look like one set. Colours
// are plain RGBA in 0..1; the helpers mix, lighten and darken them so a
// family derives its shades from a few base colours instead of inventing new
// ones.

#include <string_view>

namespace art {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

// "RRGGBB" or "RRGGBBAA" (a leading '#' is allowed); black for text that is not hex.
Rgba Hex(std::string_view text);
Rgba Mix(const Rgba& a, const Rgba& b, double t);
Rgba Lighten(const Rgba& c, double t);  // towards white
Rgba Darken(const Rgba& c, double t);   // towards the outline brown, which keeps shades warm
Rgba WithAlpha(const Rgba& c, double a);

namespace palette {
// The one outline colour: a warm dark brown reads cleaner than black on pastels.
inline const Rgba kOutline{0.36, 0.24, 0.21, 1};
inline const Rgba kWhite{1, 0.99, 0.97, 1};
inline const Rgba kCream{1, 0.95, 0.86, 1};
inline const Rgba kPeach{1, 0.8, 0.68, 1};
inline const Rgba kPink{1, 0.7, 0.74, 1};
inline const Rgba kBlush{1, 0.55, 0.6, 0.55};
inline const Rgba kRose{0.93, 0.45, 0.52, 1};
inline const Rgba kCoral{0.98, 0.55, 0.45, 1};
inline const Rgba kOrange{1, 0.7, 0.38, 1};
inline const Rgba kHoney{1, 0.82, 0.42, 1};
inline const Rgba kLemon{1, 0.93, 0.55, 1};
inline const Rgba kGold{1, 0.8, 0.25, 1};
inline const Rgba kMint{0.66, 0.9, 0.76, 1};
inline const Rgba kLeaf{0.5, 0.78, 0.5, 1};
inline const Rgba kSky{0.62, 0.82, 0.98, 1};
inline const Rgba kOcean{0.4, 0.65, 0.88, 1};
inline const Rgba kLilac{0.8, 0.7, 0.96, 1};
inline const Rgba kPlum{0.6, 0.45, 0.75, 1};
inline const Rgba kWood{0.87, 0.66, 0.46, 1};
inline const Rgba kWoodDark{0.68, 0.47, 0.32, 1};
inline const Rgba kStone{0.78, 0.76, 0.78, 1};
inline const Rgba kSlate{0.45, 0.45, 0.52, 1};
inline const Rgba kInk{0.26, 0.22, 0.26, 1};
inline const Rgba kRed{0.92, 0.36, 0.36, 1};
// The colours of the three item ranks: N, R, SR. Silver, blue and gold differ in lightness and
// along the blue-yellow axis, which colour-blind players still see; rank art also carries one, two
// or three pips so the rank never rests on colour alone.
inline const Rgba kRankN{0.84, 0.87, 0.9, 1};
inline const Rgba kRankR{0.44, 0.66, 0.94, 1};
inline const Rgba kRankSR{1, 0.76, 0.25, 1};
}  // namespace palette

const Rgba& RankColor(int rank);

}  // namespace art
