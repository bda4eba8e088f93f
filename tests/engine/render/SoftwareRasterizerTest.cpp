/*
 * Checks SoftwareRasterizer by drawing into plain pixel vectors and comparing them with a slow
 * reference worked out in floating point. TestTexels makes the picture, MeasureRows gives its
 * per-row spans, and a PixelView carries both into Draw. Draw and Fill only queue work, so a
 * target may be read for results only after Flush. The reference samples a texel, applies Tinted,
 * then blends with Expected, and Close allows for rounding. The order and hiding tests stack
 * several layers, because a wrong order or a wrongly skipped layer then changes the final pixels.
 */
#include "engine/render/SoftwareRasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

using engine::Color32;
using engine::PixelView;
using engine::RasterQuad;
using engine::RectInt;
using engine::SoftwareRasterizer;

// A 12 x 6 picture: clear left columns, a soft edge, an opaque middle with a hole, and colours that differ
// by column and row so that a wrong texel shows.
std::vector<std::uint32_t> TestTexels(int w, int h) {
  std::vector<std::uint32_t> texels;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t a = 255;
      if (x < 2) a = 0;
      // Half-clear columns at both ends make the visible span of a row wider than its opaque span,
      // so the two can't be mixed up unnoticed.
      if (x == 2 || x == w - 1) a = 128;
      // In row 3 this leaves opaque runs of 3 texels (columns 3 to 5) and 4 texels (columns 7 to
      // 10), so the longer one isn't the first one found.
      if (x == 6 && y == 3) a = 0;
      // At 12 x 6 the largest values are 220 and 200, which fit a byte. A width above 13 would
      // wrap the red channel, and columns could then share colours.
      const Color32 c{static_cast<std::uint8_t>(20 * x), static_cast<std::uint8_t>(40 * y), 200, a};
      texels.push_back(SoftwareRasterizer::Premultiply(c));
    }
  }
  return texels;
}

// The expected result, computed in floating point texel by texel.
std::uint32_t Expected(std::uint32_t texel, std::uint32_t under) {
  // Alpha sits in the top byte. The texel is already scaled by its alpha, so only what lies under
  // it is weighted: a channel of 100 at alpha 128 over 30 gives 100 + 30 * 127 / 255, which rounds
  // to 115.
  const double a = static_cast<double>(texel >> 24) / 255.0;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const double s = static_cast<double>((texel >> shift) & 0xFF);
    const double d = static_cast<double>((under >> shift) & 0xFF);
    // A premultiplied channel is at most its alpha, so the sum stays within 255 and can't carry
    // into the next byte. Input that isn't premultiplied would break this.
    out |= static_cast<std::uint32_t>(std::lround(s + d * (1 - a))) << shift;
  }
  return out;
}

// A premultiplied texel times a tint (whose colour is scaled by its alpha), computed in floating point.
std::uint32_t Tinted(std::uint32_t texel, Color32 tint) {
  const double a = tint.a / 255.0;
  // The order follows the bytes of a texel from the lowest up. Colour factors include the tint's
  // alpha so that the result stays premultiplied: tint {255, 128, 0, 200} has a green factor of
  // about 0.394, which turns a green of 200 into 79 and any blue into 0.
  const double factor[4] = {tint.b / 255.0 * a, tint.g / 255.0 * a, tint.r / 255.0 * a, a};  // b, g, r, a
  std::uint32_t out = 0;
  for (int i = 0; i < 4; ++i) {
    const double v = static_cast<double>((texel >> (8 * i)) & 0xFF) * factor[i];
    out |= static_cast<std::uint32_t>(std::lround(v)) << (8 * i);
  }
  return out;
}

// Accepts a difference of up to 2 in each channel, because the reference itself rounds once in
// Tinted and again in Expected.
bool Close(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 32; shift += 8) {
    // Both bytes become int before the subtraction; in unsigned arithmetic 3 - 5 would wrap to a
    // huge value.
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d < -2 || d > 2) return false;
  }
  return true;
}

// Spans are half-open. In row 0 columns 0 and 1 are clear, 2 and 11 are half clear and 3 to 10 are
// opaque, hence visible [2, 12) and opaque [3, 11).
TEST(SoftwareRasterizerTest, RowSpansFindTheClearEndsAndTheLongestOpaqueRun) {
  const auto texels = TestTexels(12, 6);
  const PixelView picture{const_cast<std::uint32_t*>(texels.data()), 12, 6, 12};
  const auto rows = SoftwareRasterizer::MeasureRows(picture);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].visibleBegin, 2);
  EXPECT_EQ(rows[0].visibleEnd, 12);
  EXPECT_EQ(rows[0].opaqueBegin, 3);
  EXPECT_EQ(rows[0].opaqueEnd, 11);
  // The hole splits row 3: the longer opaque run is right of it.
  EXPECT_EQ(rows[3].opaqueBegin, 7);
  EXPECT_EQ(rows[3].opaqueEnd, 11);
  const std::vector<std::uint32_t> clear(4, 0);
  const auto none = SoftwareRasterizer::MeasureRows({const_cast<std::uint32_t*>(clear.data()), 4, 1, 4});
  // A fully clear row only has to give an empty span, so the test doesn't fix which begin and end
  // values stand for it.
  EXPECT_LE(none[0].visibleEnd, none[0].visibleBegin);
}

// Draws each case on a fresh target and compares all its pixels with the reference, including
// those that the quad must leave alone.
TEST(SoftwareRasterizerTest, QuadsMatchTexelByTexelSampling) {
  const int tw = 12, th = 6;
  auto texels = TestTexels(tw, th);
  const auto rows = SoftwareRasterizer::MeasureRows({texels.data(), tw, th, tw});
  struct Case {
    const char* name;
    RectInt source;
    RectInt destination;
    bool flipX, flipY;
    RectInt clip;
    bool withSpans;
    // White at full alpha has a factor of 1 in every channel, so cases that name no tint expect
    // the texels unchanged.
    Color32 tint{255, 255, 255, 255};
  };
  const std::vector<Case> cases = {
      {"one to one", {0, 0, 12, 6}, {3, 2, 12, 6}, false, false, {0, 0, 40, 30}, true},
      {"enlarged", {0, 0, 12, 6}, {1, 1, 31, 17}, false, false, {0, 0, 40, 30}, true},
      {"shrunk", {0, 0, 12, 6}, {5, 5, 7, 4}, false, false, {0, 0, 40, 30}, true},
      {"mirrored and enlarged", {0, 0, 12, 6}, {2, 3, 29, 13}, true, false, {0, 0, 40, 30}, true},
      {"mirrored both ways", {0, 0, 12, 6}, {4, 4, 17, 9}, true, true, {0, 0, 40, 30}, true},
      {"a region", {3, 1, 7, 4}, {0, 0, 20, 11}, true, false, {0, 0, 40, 30}, true},
      {"clipped and off the edge", {0, 0, 12, 6}, {-5, 20, 30, 14}, false, false, {2, 3, 30, 25}, true},
      {"without spans", {0, 0, 12, 6}, {2, 3, 29, 13}, true, false, {0, 0, 40, 30}, false},
      {"mirrored at its own size", {0, 0, 12, 6}, {3, 2, 12, 6}, true, false, {0, 0, 40, 30}, true},
      {"shrunk a little", {0, 0, 12, 6}, {1, 2, 10, 5}, false, false, {0, 0, 40, 30}, true},
      {"shrunk a little and mirrored", {0, 0, 12, 6}, {1, 2, 10, 5}, true, true, {0, 0, 40, 30}, true},
      {"stretched tall", {0, 0, 12, 6}, {0, 0, 13, 29}, false, false, {0, 0, 40, 30}, true},
      {"tinted", {0, 0, 12, 6}, {1, 1, 31, 17}, false, false, {0, 0, 40, 30}, true, {255, 128, 0, 200}},
      {"tinted at its own size",
       {0, 0, 12, 6},
       {3, 2, 12, 6},
       false,
       false,
       {0, 0, 40, 30},
       true,
       {90, 200, 255, 255}},
  };
  for (const Case& c : cases) {
    const int w = 40, h = 30;
    std::vector<std::uint32_t> target(static_cast<std::size_t>(w * h));
    // Red changes from pixel to pixel, so blending with the wrong pixel of the target shows up as
    // well as sampling the wrong texel.
    for (std::size_t i = 0; i < target.size(); ++i)
      target[i] = SoftwareRasterizer::Premultiply({static_cast<std::uint8_t>(i % 256), 90, 30, 255});
    // This copy must be taken before drawing: it proves that Draw writes nothing yet, and it is
    // the ground that the reference blends onto.
    const auto before = target;
    SoftwareRasterizer raster({target.data(), w, h, w});
    // A null row pointer means the picture has no measured spans. The case without spans repeats
    // the quad of "mirrored and enlarged", so spans must not alter the picture.
    PixelView texture{texels.data(), tw, th, tw, c.withSpans ? rows.data() : nullptr};
    RasterQuad q;
    q.source = c.source;
    q.destination = c.destination;
    q.flipX = c.flipX;
    q.flipY = c.flipY;
    q.tint = c.tint;
    raster.Draw(c.clip, texture, q);
    EXPECT_EQ(target, before) << c.name << ": drawing waits for Flush";
    raster.Flush();
    const RectInt& d = c.destination;
    const RectInt& s = c.source;
    int mismatches = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::size_t i = static_cast<std::size_t>(y * w + x);
        std::uint32_t want = before[i];
        // A pixel changes only inside both rectangles. For the case off the edge that is columns 2
        // to 24 and rows 20 to 27, though its quad starts at column -5 and ends at row 33.
        if (d.Contains(x, y) && c.clip.Contains(x, y)) {
          // Samples at pixel centres, hence the 0.5. Shrinking 12 columns to 7 picks columns 0, 2,
          // 4, 6, 7, 9 and 11. The last centre lies half a pixel inside the quad, so u stays below
          // the source width.
          int u = static_cast<int>(std::floor((x - d.x + 0.5) * s.width / d.width));
          int v = static_cast<int>(std::floor((y - d.y + 0.5) * s.height / d.height));
          // Mirroring happens within the source region, before its offset is added. For the region
          // starting at column 3 with width 7, u = 0 becomes 6 and reads column 9.
          if (c.flipX) u = s.width - 1 - u;
          if (c.flipY) v = s.height - 1 - v;
          want =
              Expected(Tinted(texels[static_cast<std::size_t>((s.y + v) * tw + s.x + u)], c.tint), before[i]);
        }
        // Mismatches are counted so that a broken case gives one message instead of up to 1200.
        if (!Close(target[i], want)) ++mismatches;
      }
    }
    EXPECT_EQ(mismatches, 0) << c.name;
  }
}

TEST(SoftwareRasterizerTest, FillsReplaceOrBlendWithinTheClip) {
  const int w = 8, h = 4;
  std::vector<std::uint32_t> target(static_cast<std::size_t>(w * h));
  SoftwareRasterizer raster({target.data(), w, h, w});
  const std::uint32_t red = SoftwareRasterizer::Premultiply({255, 0, 0, 255});
  const std::uint32_t halfBlue = SoftwareRasterizer::Premultiply({0, 0, 255, 128});
  // The area reaches past the target on every side, so this also checks that a fill is cut to the
  // clip.
  raster.Fill({0, 0, w, h}, {-5, -5, 50, 50}, red, false);
  // Clip and area meet in columns 2 to 5 of rows 1 and 2, and only there does the blue blend with
  // the red.
  raster.Fill({2, 0, 4, h}, {0, 1, w, 2}, halfBlue, true);
  raster.Flush();
  const auto at = [&](int x, int y) {
    return SoftwareRasterizer::Unpremultiply(target[static_cast<std::size_t>(y * w + x)]);
  };
  EXPECT_EQ(at(0, 0), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(at(1, 1), (Color32{255, 0, 0, 255})) << "outside the clip";
  // Half blue at alpha 128 leaves 255 * 127 / 255 = 127 of the red and adds 128 of blue. The
  // result is opaque, so Unpremultiply doesn't scale these values.
  EXPECT_NEAR(at(3, 1).r, 127, 1);
  EXPECT_NEAR(at(3, 1).b, 128, 1);
  EXPECT_EQ(at(3, 3), (Color32{255, 0, 0, 255})) << "outside the area";
}

TEST(SoftwareRasterizerTest, QueuedDrawingLandsInItsOrderAcrossBandsOfRows) {
  // 64 pixels wide, so a band is a few hundred rows and these quads cross band edges.
  const int w = 64, h = 1100;
  std::vector<std::uint32_t> target(static_cast<std::size_t>(w * h), 0);
  SoftwareRasterizer raster({target.data(), w, h, w});
  const int tw = 12, th = 6;
  auto texels = TestTexels(tw, th);
  const auto rows = SoftwareRasterizer::MeasureRows({texels.data(), tw, th, tw});
  const PixelView texture{texels.data(), tw, th, tw, rows.data()};
  const std::uint32_t ground = SoftwareRasterizer::Premultiply({30, 60, 90, 255});
  const std::uint32_t veil = SoftwareRasterizer::Premultiply({250, 250, 0, 100});
  struct Quad {
    RectInt destination;
    bool flipX;
    Color32 tint;
  };
  // All three quads overlap in columns 20 to 23 of rows 400 to 799, where the veil lies on top of
  // them too. Swapping any layers there would change the blend.
  const std::vector<Quad> quads = {{{0, 100, 40, 900}, false, {255, 255, 255, 255}},
                                   {{20, 400, 44, 660}, true, {255, 255, 255, 255}},
                                   {{-6, 300, 30, 500}, false, {120, 255, 40, 180}}};
  raster.Fill({0, 0, w, h}, {0, 0, w, h}, ground, false);
  for (const Quad& quad : quads) {
    RasterQuad q;
    q.source = {0, 0, tw, th};
    q.destination = quad.destination;
    q.flipX = quad.flipX;
    q.tint = quad.tint;
    raster.Draw({0, 0, w, h}, texture, q);
  }
  raster.Fill({0, 0, w, h}, {10, 200, 30, 800}, veil, true);
  raster.Flush();

  int mismatches = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t want = ground;
      // The reference lays down ground, quads and veil in the order they were queued, feeding each
      // result into the next blend.
      for (const Quad& quad : quads) {
        const RectInt& d = quad.destination;
        if (!d.Contains(x, y)) continue;
        int u = static_cast<int>(std::floor((x - d.x + 0.5) * tw / d.width));
        const int v = static_cast<int>(std::floor((y - d.y + 0.5) * th / d.height));
        if (quad.flipX) u = tw - 1 - u;
        want = Expected(Tinted(texels[static_cast<std::size_t>(v * tw + u)], quad.tint), want);
      }
      if (RectInt{10, 200, 30, 800}.Contains(x, y)) want = Expected(veil, want);
      if (!Close(target[static_cast<std::size_t>(y * w + x)], want)) ++mismatches;
    }
  }
  EXPECT_EQ(mismatches, 0);

  // What is discarded is never written.
  const auto drawn = target;
  // A veil over the whole target would visibly change it, so equality after Flush shows that
  // Discard emptied the queue.
  raster.Fill({0, 0, w, h}, {0, 0, w, h}, veil, true);
  raster.Discard();
  raster.Flush();
  EXPECT_EQ(target, drawn);
}

// Drawing that a later opaque cover of whole bands of rows hides is skipped (the camera's clear under the
// background): the target ends bit for bit as when every drawing is written at once, in order.
TEST(SoftwareRasterizerTest, DrawingHiddenUnderALaterOpaqueCoverEndsAsWrittenOneByOne) {
  // 1024 pixels wide: a band is 32 rows, so the covers below hide whole bands.
  const int w = 1024, h = 600;
  const int tw = 12, th = 6;
  auto texels = TestTexels(tw, th);
  const auto rows = SoftwareRasterizer::MeasureRows({texels.data(), tw, th, tw});
  std::vector<std::uint32_t> opaque(static_cast<std::size_t>(tw * th));
  // There are 72 texels, so the red reaches at most 71 * 3 = 213 and doesn't wrap. With alpha 255
  // throughout, every row is opaque from end to end.
  for (std::size_t i = 0; i < opaque.size(); ++i)
    opaque[i] = SoftwareRasterizer::Premultiply({static_cast<std::uint8_t>(i * 3), 120, 40, 255});
  const auto opaqueRows = SoftwareRasterizer::MeasureRows({opaque.data(), tw, th, tw});
  const PixelView soft{texels.data(), tw, th, tw, rows.data()};
  const PixelView cover{opaque.data(), tw, th, tw, opaqueRows.data()};
  const std::uint32_t ground = SoftwareRasterizer::Premultiply({30, 60, 90, 255});
  const std::uint32_t veil = SoftwareRasterizer::Premultiply({250, 250, 0, 100});
  auto quad = [&](RectInt destination, bool flipX, Color32 tint) {
    RasterQuad q;
    q.source = {0, 0, tw, th};
    q.destination = destination;
    q.flipX = flipX;
    q.tint = tint;
    return q;
  };
  const Color32 plain{255, 255, 255, 255};
  // Each step draws on the rasteriser; written after each step or all at the end.
  const std::vector<std::function<void(SoftwareRasterizer&)>> steps = {
      [&](SoftwareRasterizer& r) {
        r.Fill({0, 0, w, h}, {0, 0, w, h}, ground, false);
      },
      [&](SoftwareRasterizer& r) {
        r.Draw({0, 0, w, h}, soft, quad({0, 50, 700, 500}, false, plain));
      },
      [&](SoftwareRasterizer& r) {
        r.Fill({0, 0, w, h}, {10, 80, 600, 400}, veil, true);
      },
      // Wider than the target, enlarged: the bands from row 128 to 384 are covered (and parts of two more).
      [&](SoftwareRasterizer& r) {
        r.Draw({0, 0, w, h}, cover, quad({-7, 100, 1040, 300}, false, plain));
      },
      [&](SoftwareRasterizer& r) {
        // The tint keeps alpha 255, so this still hides what is below. Rows 420 to 569 contain the
        // whole bands from row 448 up to 544.
        r.Draw({0, 0, w, h}, cover, quad({-3, 420, 1030, 150}, true, {255, 90, 90, 255}));
      },
      [&](SoftwareRasterizer& r) {
        // Comes after both covers, so it has to stay visible on top of them.
        r.Draw({0, 0, w, h}, soft, quad({20, 200, 900, 380}, true, plain));
      },
      // As wide, but not opaque everywhere: these hide nothing.
      [&](SoftwareRasterizer& r) {
        r.Draw({0, 0, w, h}, soft, quad({-5, 130, 1040, 200}, false, plain));
      },
      [&](SoftwareRasterizer& r) {
        // The texels are opaque but the tint's alpha of 200 lets the lower layers through; judging
        // by the spans alone would lose them.
        r.Draw({0, 0, w, h}, cover, quad({-5, 250, 1040, 100}, false, {255, 255, 255, 200}));
      },
      [&](SoftwareRasterizer& r) {
        // A replacing fill with an opaque colour can hide things as well: rows 500 to 569 contain
        // one whole band, rows 512 to 543.
        r.Fill({0, 0, w, h}, {0, 500, w, 70}, ground, false);
      },
      [&](SoftwareRasterizer& r) {
        r.Draw({0, 0, w, h}, soft, quad({-6, 150, 500, 300}, false, {120, 255, 40, 180}));
      },
  };
  std::vector<std::uint32_t> queued(static_cast<std::size_t>(w * h), 0), oneByOne = queued;
  SoftwareRasterizer all({queued.data(), w, h, w}), each({oneByOne.data(), w, h, w});
  for (const auto& step : steps) {
    step(all);
    step(each);
    // Flushing after each step leaves no later drawing in the queue that could hide it, which
    // makes this target the reference.
    each.Flush();
  }
  all.Flush();
  // Compared exactly, without Close, since both sides come from the same rasteriser. EXPECT_TRUE
  // keeps a failure from printing the vectors of 614400 pixels.
  EXPECT_TRUE(queued == oneByOne);
}

TEST(SoftwareRasterizerTest, PremultipliedColoursRoundTrip) {
  for (const Color32 c : {Color32{255, 0, 0, 255}, Color32{10, 200, 30, 128}, Color32{0, 0, 0, 0}}) {
    const Color32 back = SoftwareRasterizer::Unpremultiply(SoftwareRasterizer::Premultiply(c));
    // Scaling by alpha loses precision: at alpha 128 one stored step is worth about two steps of
    // colour. At alpha 0 the colour is lost altogether, so the clear sample is black.
    EXPECT_NEAR(back.r, c.r, 2);
    EXPECT_NEAR(back.g, c.g, 2);
    EXPECT_NEAR(back.b, c.b, 2);
    EXPECT_EQ(back.a, c.a);
  }
}

}  // namespace
