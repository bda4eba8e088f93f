#include "engine/render/SoftwareRasterizer.h"

#include <cstring>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// x * a / 255 for the two channels held in bits 0-7 and 16-23, rounded.
inline std::uint32_t ScalePair(std::uint32_t pair, std::uint32_t a) {
  const std::uint32_t t = pair * a + 0x00800080u;
  return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// All four channels times a / 255.
inline std::uint32_t Scale(std::uint32_t p, std::uint32_t a) {
  return ScalePair(p & 0x00FF00FFu, a) | (ScalePair((p >> 8) & 0x00FF00FFu, a) << 8);
}

// Source over destination, both premultiplied.
inline std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
  return src + Scale(dst, 255 - (src >> 24));
}

inline void Blend(std::uint32_t src, std::uint32_t& dst) {
  const std::uint32_t a = src >> 24;
  if (a == 255)
    dst = src;
  else if (a != 0)
    dst = Over(src, dst);
}

// Each channel times its own factor / 255.
inline std::uint32_t Modulate(std::uint32_t p, const std::uint32_t (&m)[4]) {
  auto ch = [&](int shift, std::uint32_t f) {
    const std::uint32_t t = ((p >> shift) & 0xFFu) * f + 128;
    return ((t + (t >> 8)) >> 8) << shift;
  };
  return ch(24, m[0]) | ch(16, m[1]) | ch(8, m[2]) | ch(0, m[3]);
}

}  // namespace

std::uint32_t SoftwareRasterizer::Premultiply(Color32 c) {
  const std::uint32_t a = c.a;
  auto m = [a](std::uint32_t v) { return (v * a + 127u) / 255u; };
  return (a << 24) | (m(c.r) << 16) | (m(c.g) << 8) | m(c.b);
}

std::vector<RowSpan> SoftwareRasterizer::MeasureRows(const PixelView& picture) {
  std::vector<RowSpan> rows(static_cast<std::size_t>(std::max(0, picture.height)));
  for (int y = 0; y < picture.height; ++y) {
    const std::uint32_t* p = picture.pixels + static_cast<std::ptrdiff_t>(y) * picture.pitch;
    RowSpan& span = rows[static_cast<std::size_t>(y)];
    int first = picture.width, last = -1, runStart = 0, bestLength = 0;
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t a = p[x] >> 24;
      if (a != 0) {
        first = std::min(first, x);
        last = x;
      }
      if (a != 255) {
        runStart = x + 1;
      } else if (x + 1 - runStart > bestLength) {
        bestLength = x + 1 - runStart;
        span.opaqueBegin = runStart;
        span.opaqueEnd = x + 1;
      }
    }
    span.visibleBegin = last < 0 ? 0 : first;
    span.visibleEnd = last + 1;
  }
  return rows;
}

Color32 SoftwareRasterizer::Unpremultiply(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  if (a == 0) return {0, 0, 0, 0};
  auto u = [a](std::uint32_t v) { return static_cast<std::uint8_t>(std::min(255u, (v * 255u + a / 2) / a)); };
  return {u((p >> 16) & 0xFFu), u((p >> 8) & 0xFFu), u(p & 0xFFu), static_cast<std::uint8_t>(a)};
}

void SoftwareRasterizer::Fill(const RectInt& clip, const RectInt& area, std::uint32_t color, bool blend) {
  const RectInt a = area.Intersect(clip).Intersect({0, 0, target_.width, target_.height});
  if (a.IsEmpty() || (blend && (color >> 24) == 0)) return;
  Command c{blend && (color >> 24) != 255 ? Command::Kind::Blend : Command::Kind::Fill, a};
  c.color = color;
  Run(c);
}

void SoftwareRasterizer::Draw(const RectInt& clip, const PixelView& texture, const RasterQuad& q) {
  if (q.destination.IsEmpty() || q.source.IsEmpty() || q.tint.a == 0) return;
  const RectInt inside = clip.Intersect({0, 0, target_.width, target_.height});
  Command c{q.angle == 0 ? Command::Kind::AxisAligned : Command::Kind::Turned, {}};
  c.texture = texture;
  c.quad = q;
  const Color32 t = q.tint;
  c.plainTint = t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255;
  // Premultiplied: the colour factors carry the alpha too.
  c.tint[0] = t.a;
  c.tint[1] = (t.r * t.a + 127u) / 255u;
  c.tint[2] = (t.g * t.a + 127u) / 255u;
  c.tint[3] = (t.b * t.a + 127u) / 255u;

  if (c.kind == Command::Kind::Turned) {
    const RectInt& d = q.destination;
    const float r = q.angle * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    const float px = static_cast<float>(d.x) + q.pivot.x, py = static_cast<float>(d.y) + q.pivot.y;
    // The turned corners bound the pixels to visit.
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (int corner = 0; corner < 4; ++corner) {
      const float lx = static_cast<float>(d.x + (corner & 1 ? d.width : 0)) - px;
      const float ly = static_cast<float>(d.y + (corner & 2 ? d.height : 0)) - py;
      const float x = px + lx * cs - ly * sn, y = py + lx * sn + ly * cs;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
    const int left = static_cast<int>(std::floor(minX)), top = static_cast<int>(std::floor(minY));
    c.area =
        RectInt{left, top, static_cast<int>(std::ceil(maxX)) - left, static_cast<int>(std::ceil(maxY)) - top}
            .Intersect(inside);
    if (!c.area.IsEmpty()) Run(c);
    return;
  }

  c.area = q.destination.Intersect(inside);
  if (c.area.IsEmpty()) return;
  // Texel column of each target column, sampled at pixel centres.
  columns_.clear();
  const RectInt& d = q.destination;
  const RectInt& s = q.source;
  for (int x = c.area.x; x < c.area.xMax(); ++x) {
    int u = static_cast<int>((static_cast<std::int64_t>(2 * (x - d.x) + 1) * s.width) / (2 * d.width));
    if (q.flipX) u = s.width - 1 - u;
    columns_.push_back(s.x + u);
  }
  Run(c);
}

void SoftwareRasterizer::Run(const Command& c) {
  const RectInt& area = c.area;
  switch (c.kind) {
    case Command::Kind::Fill:
    case Command::Kind::Blend:
      for (int y = area.y; y < area.yMax(); ++y) {
        std::uint32_t* out = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch + area.x;
        if (c.kind == Command::Kind::Fill)
          std::fill(out, out + area.width, c.color);
        else
          for (int x = 0; x < area.width; ++x) out[x] = Over(c.color, out[x]);
      }
      return;
    case Command::Kind::AxisAligned:
      RunAxisAligned(c, area);
      return;
    case Command::Kind::Turned:
      RunTurned(c, area);
      return;
  }
}

void SoftwareRasterizer::RunAxisAligned(const Command& c, const RectInt& area) {
  const RasterQuad& q = c.quad;
  const RectInt& d = q.destination;
  const RectInt& s = q.source;
  const int* columns = columns_.data();
  const int n = area.width;
  const bool contiguous = !q.flipX && s.width == d.width;
  for (int y = area.y; y < area.yMax(); ++y) {
    int v = static_cast<int>((static_cast<std::int64_t>(2 * (y - d.y) + 1) * s.height) / (2 * d.height));
    if (q.flipY) v = s.height - 1 - v;
    const int texelRow = s.y + v;
    const std::uint32_t* row = c.texture.pixels + static_cast<std::ptrdiff_t>(texelRow) * c.texture.pitch;
    std::uint32_t* out = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch + area.x;
    if (!c.texture.rows) {
      for (int x = 0; x < n; ++x)
        Blend(c.plainTint ? row[columns[x]] : Modulate(row[columns[x]], c.tint), out[x]);
      continue;
    }
    // Target columns showing the row's visible part, and within it the opaque part, in drawing order.
    const RowSpan& span = c.texture.rows[texelRow];
    if (span.visibleEnd <= span.visibleBegin) continue;
    const bool flipped = q.flipX;
    auto first = [&](auto pred) {
      return static_cast<int>(std::partition_point(columns, columns + n, pred) - columns);
    };
    // The target columns whose texel column lies in [begin, end); columns run backwards when mirrored.
    auto bound = [&](int begin, int end, int& lo, int& hi) {
      if (!flipped) {
        lo = first([begin](int col) { return col < begin; });
        hi = first([end](int col) { return col < end; });
      } else {
        lo = first([end](int col) { return col >= end; });
        hi = first([begin](int col) { return col >= begin; });
      }
    };
    int visLo, visHi, opLo, opHi;
    bound(span.visibleBegin, span.visibleEnd, visLo, visHi);
    if (!c.plainTint) {
      for (int x = visLo; x < visHi; ++x) Blend(Modulate(row[columns[x]], c.tint), out[x]);
      continue;
    }
    bound(span.opaqueBegin, span.opaqueEnd, opLo, opHi);
    if (opHi <= opLo) opLo = opHi = visHi;
    for (int x = visLo; x < opLo; ++x) Blend(row[columns[x]], out[x]);
    if (contiguous && opHi > opLo)  // drawn at its own size: the opaque run is one block copy
      std::memcpy(out + opLo, row + columns[opLo],
                  static_cast<std::size_t>(opHi - opLo) * sizeof(std::uint32_t));
    else
      for (int x = opLo; x < opHi; ++x) out[x] = row[columns[x]];
    for (int x = opHi; x < visHi; ++x) Blend(row[columns[x]], out[x]);
  }
}

void SoftwareRasterizer::RunTurned(const Command& c, const RectInt& area) {
  const RasterQuad& q = c.quad;
  const RectInt& d = q.destination;
  const RectInt& s = q.source;
  const float r = q.angle * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(r), sn = std::sin(r);
  const float px = static_cast<float>(d.x) + q.pivot.x, py = static_cast<float>(d.y) + q.pivot.y;
  const float du = static_cast<float>(s.width) / static_cast<float>(d.width);
  const float dv = static_cast<float>(s.height) / static_cast<float>(d.height);
  const float width = static_cast<float>(d.width), height = static_cast<float>(d.height);
  for (int y = area.y; y < area.yMax(); ++y) {
    std::uint32_t* out = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch;
    const float ry = static_cast<float>(y) + 0.5f - py;
    // Along the row the unturned position moves linearly: lx = ax + cs * t, ly = ay - sn * t with
    // t = x + 0.5 - px. Visit only the stretch where both stay inside the quad (a pixel of margin each side).
    const float ax = px + ry * sn - static_cast<float>(d.x), ay = py + ry * cs - static_cast<float>(d.y);
    float tMin = -INFINITY, tMax = INFINITY;
    auto keep = [&](float a, float b, float limit) {
      if (b == 0) {
        if (a < 0 || a >= limit) tMax = -INFINITY;
        return;
      }
      const float t0 = (0 - a) / b, t1 = (limit - a) / b;
      tMin = std::max(tMin, std::min(t0, t1));
      tMax = std::min(tMax, std::max(t0, t1));
    };
    keep(ax, cs, width);
    keep(ay, -sn, height);
    if (!(tMin <= tMax)) continue;
    const int from = std::max(area.x, static_cast<int>(std::floor(tMin + px - 0.5f)) - 1);
    const int to = std::min(area.xMax(), static_cast<int>(std::ceil(tMax + px - 0.5f)) + 1);
    for (int x = from; x < to; ++x) {
      const float t = static_cast<float>(x) + 0.5f - px;
      const float lx = ax + cs * t, ly = ay - sn * t;
      if (lx < 0 || ly < 0 || lx >= width || ly >= height) continue;
      int u = std::min(static_cast<int>(lx * du), s.width - 1);
      int v = std::min(static_cast<int>(ly * dv), s.height - 1);
      if (q.flipX) u = s.width - 1 - u;
      if (q.flipY) v = s.height - 1 - v;
      std::uint32_t texel =
          c.texture.pixels[static_cast<std::ptrdiff_t>(s.y + v) * c.texture.pitch + s.x + u];
      if (!c.plainTint) texel = Modulate(texel, c.tint);
      Blend(texel, out[x]);
    }
  }
}

}  // namespace engine
