#pragma once
// Our rasteriser beside the platform's own software renderer: how far two drawn pictures of one size differ
// (both read back unpremultiplied).
//
// Both pick the nearest texel, but the platform's renderer steps through a scaled texture in 16.16 fixed
// point and rounds the source rectangle of a quad that the target's edge cuts to whole texels, so along an
// edge inside a scaled picture (a stripe, an outline) either may have picked the texel next to the other's.
// A pixel therefore counts as shifted when it differs by more than rounding from the other picture's pixel at
// the same place but lies, channel by channel, within what the other picture shows around that place (its
// pixel and the eight neighbours, plus rounding); and as differing when it does not, in either direction: a
// wrong blend, tint or texel inside a shape, a shape or a line missing or in the wrong place shows there.

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/render/Color32.h"
#include "engine/render/Image.h"

namespace bench {

// How far a channel may differ by rounding alone: the platform blends straight alpha and rounds down, we
// blend premultiplied and round to nearest, and a pixel under two or three see-through layers adds up both.
inline constexpr int kRoundingTolerance = 5;

struct FrameDifference {
  int pixels = 0;     // compared
  int shifted = 0;    // unlike the other's pixel at the same place, within its neighbourhood
  int differing = 0;  // outside the other's neighbourhood (either way round)
  int largest = 0;    // the largest difference of any channel at the same place, over the differing pixels
};

inline int ChannelDistance(engine::Color32 p, engine::Color32 q) {
  return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
}

// Whether p lies within the channels' ranges over the 3 x 3 pixels of the picture around (x, y), widened by
// the tolerance.
inline bool WithinNeighbourhood(engine::Color32 p, const engine::Image& picture, int x, int y,
                                int tolerance) {
  std::array<int, 4> lo{255, 255, 255, 255}, hi{0, 0, 0, 0};
  for (int ny = std::max(0, y - 1); ny <= std::min(picture.height() - 1, y + 1); ++ny) {
    for (int nx = std::max(0, x - 1); nx <= std::min(picture.width() - 1, x + 1); ++nx) {
      const engine::Color32 q = picture.GetPixel(nx, ny);
      const std::array<int, 4> c{q.r, q.g, q.b, q.a};
      for (std::size_t i = 0; i < 4; ++i) {
        lo[i] = std::min(lo[i], c[i]);
        hi[i] = std::max(hi[i], c[i]);
      }
    }
  }
  const std::array<int, 4> c{p.r, p.g, p.b, p.a};
  for (std::size_t i = 0; i < 4; ++i)
    if (c[i] < lo[i] - tolerance || c[i] > hi[i] + tolerance) return false;
  return true;
}

inline FrameDifference Compare(const engine::Image& a, const engine::Image& b, int tolerance) {
  FrameDifference d;
  if (a.width() != b.width() || a.height() != b.height()) {
    d.pixels = d.differing = std::max(a.width() * a.height(), b.width() * b.height());
    d.largest = 255;
    return d;
  }
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      ++d.pixels;
      const engine::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      const int here = ChannelDistance(p, q);
      if (here <= tolerance) continue;
      if (WithinNeighbourhood(p, b, x, y, tolerance) && WithinNeighbourhood(q, a, x, y, tolerance)) {
        ++d.shifted;
      } else {
        ++d.differing;
        d.largest = std::max(d.largest, here);
      }
    }
  }
  return d;
}

}  // namespace bench
