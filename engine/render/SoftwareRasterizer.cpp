#include "engine/render/SoftwareRasterizer.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>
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

// Four pixels at a time. Channels are widened to 16-bit lanes, where x * f + 128 (at most 65153) and the
// rounding step still fit, so each result has the same bits as the one-pixel forms above.

inline __m128i Load4(const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store4(std::uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

inline __m128i Gather4(const std::uint32_t* row, const int* columns) {
  return _mm_setr_epi32(static_cast<int>(row[columns[0]]), static_cast<int>(row[columns[1]]),
                        static_cast<int>(row[columns[2]]), static_cast<int>(row[columns[3]]));
}

// x * f / 255 rounded, lane by lane.
inline __m128i ScaleLanes(__m128i x, __m128i f) {
  const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, f), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

inline __m128i Over4(__m128i src, __m128i dst) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha = _mm_srli_epi32(src, 24);
  // 255 - alpha of each pixel, repeated in the four channel lanes of its pixel.
  __m128i keep = _mm_sub_epi32(_mm_set1_epi32(255), alpha);
  keep = _mm_or_si128(keep, _mm_slli_epi32(keep, 16));
  const __m128i lo = ScaleLanes(_mm_unpacklo_epi8(dst, zero), _mm_unpacklo_epi32(keep, keep));
  const __m128i hi = ScaleLanes(_mm_unpackhi_epi8(dst, zero), _mm_unpackhi_epi32(keep, keep));
  const __m128i over = _mm_add_epi32(src, _mm_packus_epi16(lo, hi));
  // A clear texel leaves the target as it is, whatever its colour bits say (as Blend does).
  const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
  return _mm_or_si128(_mm_and_si128(clear, dst), _mm_andnot_si128(clear, over));
}

// The tint factors in channel-lane order (blue, green, red, alpha, twice), from the a, r, g, b factors.
inline __m128i TintLanes(const std::uint32_t (&m)[4]) {
  const auto f = [&](int i) { return static_cast<short>(m[i]); };
  return _mm_setr_epi16(f(3), f(2), f(1), f(0), f(3), f(2), f(1), f(0));
}

inline __m128i Modulate4(__m128i p, __m128i factors) {
  const __m128i zero = _mm_setzero_si128();
  return _mm_packus_epi16(ScaleLanes(_mm_unpacklo_epi8(p, zero), factors),
                          ScaleLanes(_mm_unpackhi_epi8(p, zero), factors));
}

inline bool AllClear(__m128i p) {
  return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(p, 24), _mm_setzero_si128())) == 0xFFFF;
}

// The texel under the centre of pixel i, floor((2i + 1) * texels / (2 * pixels)), for i = first, first + 1,
// ...: stepped with a remainder instead of a division per pixel, giving the same numbers.
class TexelSteps {
 public:
  TexelSteps(int first, int texels, int pixels)
      : divisor_(2 * std::int64_t{pixels}),
        whole_(2 * std::int64_t{texels} / divisor_),
        part_(2 * std::int64_t{texels} % divisor_) {
    const std::int64_t start = (2 * std::int64_t{first} + 1) * texels;
    texel_ = start / divisor_;
    rest_ = start % divisor_;
  }
  int texel() const { return static_cast<int>(texel_); }
  void Next() {
    texel_ += whole_;
    rest_ += part_;
    if (rest_ >= divisor_) {
      rest_ -= divisor_;
      ++texel_;
    }
  }

 private:
  std::int64_t divisor_, whole_, part_;
  std::int64_t texel_ = 0, rest_ = 0;
};

// How a target row reads its texels: straight along the texture row (drawn at its own size, unmirrored), or
// picked column by column, left to right or mirrored.
enum class Read { Straight, Picked, PickedMirrored };

// kLanesFrom[k]: lanes k..3 set (k = 4: none).
alignas(16) constexpr std::uint32_t kLanesFrom[5][4] = {
    {~0u, ~0u, ~0u, ~0u}, {0, ~0u, ~0u, ~0u}, {0, 0, ~0u, ~0u}, {0, 0, 0, ~0u}, {0, 0, 0, 0}};

// Picks the texels of four target columns. On a texture shrunk a little, four neighbouring columns mostly
// read four texels in a row or skip one: two unaligned loads, one texel apart, and a lane mask give them
// without four separate reads. split says from which lane the second load is taken (4: none; more than 4:
// the columns do not fit that pattern and are read one by one).
template <Read kRead>
inline __m128i Pick4(const std::uint32_t* row, const int* columns, const std::uint8_t* split) {
  const int k = split[0];
  if (k > 4) return Gather4(row, columns);
  const int first = columns[0];
  if constexpr (kRead == Read::PickedMirrored) {
    // Loaded lanes run backwards: blend them as loaded, then turn the four round once. Loaded lane j becomes
    // lane 3 - j, so the near texels (lanes below k) are loaded lanes 4 - k and up.
    const __m128i nearLanes = Load4(kLanesFrom[4 - k]);
    const __m128i a = Load4(row + first - 3), b = Load4(row + first - 4);
    return _mm_shuffle_epi32(_mm_or_si128(_mm_and_si128(nearLanes, a), _mm_andnot_si128(nearLanes, b)),
                             _MM_SHUFFLE(0, 1, 2, 3));
  } else {
    const __m128i far = Load4(kLanesFrom[k]);
    const __m128i a = Load4(row + first), b = Load4(row + first + 1);
    return _mm_or_si128(_mm_andnot_si128(far, a), _mm_and_si128(far, b));
  }
}

// Where out[x] (x from 0) takes its texel: row is already advanced to the first texel when straight;
// otherwise columns and split are advanced to the first target column.
struct SpanSource {
  const std::uint32_t* row;
  const int* columns;
  const std::uint8_t* split;
};

template <Read kRead>
inline __m128i Fetch4(const SpanSource& s, int x) {
  if constexpr (kRead == Read::Straight)
    return Load4(s.row + x);
  else
    return Pick4<kRead>(s.row, s.columns + x, s.split + x);
}

template <Read kRead>
inline std::uint32_t Fetch(const SpanSource& s, int x) {
  return kRead == Read::Straight ? s.row[x] : s.row[s.columns[x]];
}

// The texels of one target row span, tinted when asked, blended over out[0, n).
template <Read kRead, bool kTinted>
void BlendSpan(const SpanSource& source, std::uint32_t* out, int n, __m128i factors,
               const std::uint32_t (&tint)[4]) {
  int x = 0;
  for (; x + 4 <= n; x += 4) {
    __m128i src = Fetch4<kRead>(source, x);
    if (AllClear(src)) continue;  // the clear parts of glyphs and soft shapes
    if constexpr (kTinted) src = Modulate4(src, factors);
    Store4(out + x, Over4(src, Load4(out + x)));
  }
  for (; x < n; ++x) {
    const std::uint32_t texel = Fetch<kRead>(source, x);
    Blend(kTinted ? Modulate(texel, tint) : texel, out[x]);
  }
}

// Opaque texels picked by column, copied to out[0, n).
template <Read kRead>
void CopySpan(const SpanSource& source, std::uint32_t* out, int n) {
  int x = 0;
  for (; x + 4 <= n; x += 4) Store4(out + x, Fetch4<kRead>(source, x));
  for (; x < n; ++x) out[x] = Fetch<kRead>(source, x);
}

// out[0, n) set to one pixel value, four at a time.
void FillSpan(std::uint32_t* out, int n, std::uint32_t pixel) {
  const __m128i v = _mm_set1_epi32(static_cast<int>(pixel));
  int x = 0;
  for (; x + 4 <= n; x += 4) Store4(out + x, v);
  for (; x < n; ++x) out[x] = pixel;
}

// Opaque texels of an enlarged texture row copied to out[lo, hi) run by run: texel u (from the source's left
// edge) covers the target columns [before[u], before[u + 1]), mirrored [n - before[u + 1], n - before[u]),
// so each texel is read once and written four columns at a time, the last store of a run reaching into the
// next run (written after it) while the span goes on. texels are the opaque ones, [first, end).
void CopyRuns(const std::uint32_t* row, const int* before, int first, int end, bool mirrored, int n,
              std::uint32_t* out, int hi) {
  for (int i = first; i < end; ++i) {
    // Left to right on the target: mirrored, the texels come from the right.
    const int u = mirrored ? first + end - 1 - i : i;
    const int x0 = mirrored ? n - before[u + 1] : before[u];
    const int x1 = mirrored ? n - before[u] : before[u + 1];
    const std::uint32_t pixel = row[u];
    const __m128i v = _mm_set1_epi32(static_cast<int>(pixel));
    int x = x0;
    for (; x + 4 <= x1; x += 4) Store4(out + x, v);
    if (x == x1) continue;
    if (x + 4 <= hi)
      Store4(out + x, v);
    else
      for (; x < x1; ++x) out[x] = pixel;
  }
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
  Queue(c);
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
    if (!c.area.IsEmpty()) Queue(c);
    return;
  }

  c.area = q.destination.Intersect(inside);
  if (c.area.IsEmpty()) return;
  // Texel column of each target column, sampled at pixel centres.
  const RectInt& d = q.destination;
  const RectInt& s = q.source;
  const int n = c.area.width;
  c.columns = columns_.size();
  c.columnsBefore = columnsBefore_.size();
  columns_.resize(c.columns + static_cast<std::size_t>(n));
  columnsBefore_.resize(c.columnsBefore + static_cast<std::size_t>(s.width) + 1, 0);
  int* col = columns_.data() + c.columns;
  int* before = columnsBefore_.data() + c.columnsBefore;
  TexelSteps steps(c.area.x - d.x, s.width, d.width);
  for (int x = 0; x < n; ++x, steps.Next()) {
    int u = steps.texel();
    if (q.flipX) u = s.width - 1 - u;
    col[x] = s.x + u;
    ++before[u + 1];
  }
  for (int t = 1; t <= s.width; ++t) before[t] += before[t - 1];
  // Four columns from x read their texels with two loads when each steps one texel on from the last but
  // at most one, which steps two, and both loads stay inside the texture row. Only a texture shrunk by less
  // than half (or mirrored at its own size) has such columns.
  split_.resize(c.columns + static_cast<std::size_t>(n), 5);
  std::uint8_t* split = split_.data() + c.columns;
  const bool picked = q.flipX || s.width != d.width;
  if (picked && s.width >= d.width && s.width < 2 * d.width) {
    const int dir = q.flipX ? -1 : 1;
    for (int x = 0; x + 4 <= n; ++x) {
      if (q.flipX ? col[x] - 4 < 0 : col[x] + 4 >= texture.width) continue;
      const int a = dir * (col[x + 1] - col[x]), b = dir * (col[x + 2] - col[x + 1]);
      const int e = dir * (col[x + 3] - col[x + 2]);
      if (std::min({a, b, e}) < 1 || a + b + e > 4) continue;
      split[x] = static_cast<std::uint8_t>(a == 2 ? 1 : b == 2 ? 2 : e == 2 ? 3 : 4);
    }
  }
  Queue(c);
}

void SoftwareRasterizer::Queue(const Command& c) {
  queue_.push_back(c);
  if (queue_.size() >= kMostQueued) Flush();
}

void SoftwareRasterizer::Flush() {
  if (queue_.empty()) return;
  // Bands of rows small enough to stay in the processor's cache while every queued drawing passes over them.
  const int rowBytes = std::max(1, target_.pitch) * static_cast<int>(sizeof(std::uint32_t));
  const int band = std::max(8, kBandBytes / rowBytes);
  int top = target_.height, bottom = 0;
  for (const Command& c : queue_) {
    top = std::min(top, c.area.y);
    bottom = std::max(bottom, c.area.yMax());
  }
  for (int y = top; y < bottom; y += band) {
    const RectInt rows{0, y, target_.width, std::min(band, bottom - y)};
    // What the last opaque cover of the whole band was drawn over cannot show: start there (the camera's
    // clear under the background, the field under a full-screen popup).
    std::size_t first = queue_.size();
    while (first > 0 && !Hides(queue_[first - 1], rows)) --first;
    first = first > 0 ? first - 1 : 0;
    for (std::size_t i = first; i < queue_.size(); ++i) {
      const RectInt area = queue_[i].area.Intersect(rows);
      if (!area.IsEmpty()) Run(queue_[i], area);
    }
  }
  Discard();
}

bool SoftwareRasterizer::Hides(const Command& c, const RectInt& rows) const {
  if (c.area.Intersect(rows) != rows) return false;
  if (c.kind == Command::Kind::Fill) return true;  // replaces what is there, whatever its alpha
  if (c.kind != Command::Kind::AxisAligned || !c.texture.rows || c.tint[0] != 255) return false;
  // Every target row of the band shows the opaque run of its texel row across all of the quad's columns.
  const RasterQuad& q = c.quad;
  const RectInt& s = q.source;
  const int* before = columnsBefore_.data() + c.columnsBefore;
  TexelSteps steps(rows.y - q.destination.y, s.height, q.destination.height);
  for (int y = rows.y; y < rows.yMax(); ++y, steps.Next()) {
    const int v = q.flipY ? s.height - 1 - steps.texel() : steps.texel();
    const RowSpan& span = c.texture.rows[s.y + v];
    const int b = before[std::clamp(span.opaqueBegin, s.x, s.xMax()) - s.x];
    const int e = before[std::clamp(span.opaqueEnd, s.x, s.xMax()) - s.x];
    if (span.opaqueEnd <= span.opaqueBegin || b != 0 || e != c.area.width) return false;
  }
  return true;
}

void SoftwareRasterizer::Discard() {
  queue_.clear();
  columns_.clear();
  columnsBefore_.clear();
  split_.clear();
}

void SoftwareRasterizer::Run(const Command& c, const RectInt& area) {
  switch (c.kind) {
    case Command::Kind::Fill:
    case Command::Kind::Blend: {
      const __m128i color = _mm_set1_epi32(static_cast<int>(c.color));
      for (int y = area.y; y < area.yMax(); ++y) {
        std::uint32_t* out = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch + area.x;
        if (c.kind == Command::Kind::Fill) {
          FillSpan(out, area.width, c.color);
          continue;
        }
        int x = 0;
        for (; x + 4 <= area.width; x += 4) Store4(out + x, Over4(color, Load4(out + x)));
        for (; x < area.width; ++x) out[x] = Over(c.color, out[x]);
      }
      return;
    }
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
  const int* columns = columns_.data() + c.columns;
  const int* before = columnsBefore_.data() + c.columnsBefore;
  const std::uint8_t* split = split_.data() + c.columns;
  const int n = area.width;
  const Read read = !q.flipX && s.width == d.width ? Read::Straight
                    : q.flipX                      ? Read::PickedMirrored
                                                   : Read::Picked;
  const __m128i factors = TintLanes(c.tint);
  // Each texel covers one target column or more, and some two.
  const bool enlarged = s.width < d.width;
  auto source = [&](const std::uint32_t* row, int lo) {
    return read == Read::Straight ? SpanSource{row + columns[lo], nullptr, nullptr}
                                  : SpanSource{row, columns + lo, split + lo};
  };
  // Blends out[lo, hi) of a target row from the texel row.
  auto blend = [&](const std::uint32_t* row, std::uint32_t* out, int lo, int hi) {
    if (hi <= lo) return;
    const SpanSource from = source(row, lo);
    const int count = hi - lo;
    out += lo;
    const bool tinted = !c.plainTint;
    switch (read) {
      case Read::Straight:
        return tinted ? BlendSpan<Read::Straight, true>(from, out, count, factors, c.tint)
                      : BlendSpan<Read::Straight, false>(from, out, count, factors, c.tint);
      case Read::Picked:
        return tinted ? BlendSpan<Read::Picked, true>(from, out, count, factors, c.tint)
                      : BlendSpan<Read::Picked, false>(from, out, count, factors, c.tint);
      case Read::PickedMirrored:
        return tinted ? BlendSpan<Read::PickedMirrored, true>(from, out, count, factors, c.tint)
                      : BlendSpan<Read::PickedMirrored, false>(from, out, count, factors, c.tint);
    }
  };
  // The target columns [lo, hi) whose texels lie in the texel columns [begin, end); mirrored, the columns
  // run backwards and the larger texels come first.
  auto bound = [&](int begin, int end, int& lo, int& hi) {
    const int b = before[std::clamp(begin, s.x, s.xMax()) - s.x];
    const int e = before[std::clamp(end, s.x, s.xMax()) - s.x];
    lo = q.flipX ? n - e : b;
    hi = q.flipX ? n - b : e;
  };

  int copiedRow = -1;  // the texel row whose opaque part the previous target row copied
  int opLo = 0, opHi = 0;
  TexelSteps steps(area.y - d.y, s.height, d.height);
  for (int y = area.y; y < area.yMax(); ++y, steps.Next()) {
    int v = steps.texel();
    if (q.flipY) v = s.height - 1 - v;
    const int texelRow = s.y + v;
    const std::uint32_t* row = c.texture.pixels + static_cast<std::ptrdiff_t>(texelRow) * c.texture.pitch;
    std::uint32_t* out = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch + area.x;
    if (!c.texture.rows) {
      blend(row, out, 0, n);
      continue;
    }
    const RowSpan& span = c.texture.rows[texelRow];
    if (span.visibleEnd <= span.visibleBegin) continue;
    int visLo, visHi;
    bound(span.visibleBegin, span.visibleEnd, visLo, visHi);
    if (!c.plainTint) {
      blend(row, out, visLo, visHi);
      continue;
    }
    if (texelRow == copiedRow) {
      // The same texels as the row above: its opaque part is already the answer.
      std::memcpy(out + opLo, out - target_.pitch + opLo,
                  static_cast<std::size_t>(opHi - opLo) * sizeof(*out));
    } else {
      bound(span.opaqueBegin, span.opaqueEnd, opLo, opHi);
      if (opHi <= opLo)
        opLo = opHi = visHi;  // nothing opaque: all of it is blended
      else if (read == Read::Straight)
        std::memcpy(out + opLo, row + columns[opLo], static_cast<std::size_t>(opHi - opLo) * sizeof(*out));
      else if (enlarged)
        CopyRuns(row + s.x, before, std::max(span.opaqueBegin, s.x) - s.x,
                 std::min(span.opaqueEnd, s.xMax()) - s.x, q.flipX, n, out, opHi);
      else if (read == Read::Picked)
        CopySpan<Read::Picked>(source(row, opLo), out + opLo, opHi - opLo);
      else
        CopySpan<Read::PickedMirrored>(source(row, opLo), out + opLo, opHi - opLo);
      copiedRow = texelRow;
    }
    blend(row, out, visLo, opLo);
    blend(row, out, opHi, visHi);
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
  const __m128i factors = TintLanes(c.tint);
  // The texel under the target pixel at t along the row, if any (the four-wide loop below does the same
  // float operations in the same order, so both pick the same texels).
  auto texelAt = [&](float ax, float ay, float t, std::uint32_t& texel) {
    const float lx = ax + cs * t, ly = ay - sn * t;
    if (lx < 0 || ly < 0 || lx >= width || ly >= height) return false;
    int u = std::min(static_cast<int>(lx * du), s.width - 1);
    int v = std::min(static_cast<int>(ly * dv), s.height - 1);
    if (q.flipX) u = s.width - 1 - u;
    if (q.flipY) v = s.height - 1 - v;
    texel = c.texture.pixels[static_cast<std::ptrdiff_t>(s.y + v) * c.texture.pitch + s.x + u];
    return true;
  };
  const __m128 cs4 = _mm_set1_ps(cs), sn4 = _mm_set1_ps(sn), du4 = _mm_set1_ps(du), dv4 = _mm_set1_ps(dv);
  const __m128 w4 = _mm_set1_ps(width), h4 = _mm_set1_ps(height), zero4 = _mm_setzero_ps();
  const __m128i lastU = _mm_set1_epi32(s.width - 1), lastV = _mm_set1_epi32(s.height - 1);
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
    const __m128 ax4 = _mm_set1_ps(ax), ay4 = _mm_set1_ps(ay);
    int x = from;
    for (; x + 4 <= to; x += 4) {
      const __m128 t =
          _mm_sub_ps(_mm_add_ps(_mm_cvtepi32_ps(_mm_setr_epi32(x, x + 1, x + 2, x + 3)), _mm_set1_ps(0.5f)),
                     _mm_set1_ps(px));
      const __m128 lx = _mm_add_ps(ax4, _mm_mul_ps(cs4, t)), ly = _mm_sub_ps(ay4, _mm_mul_ps(sn4, t));
      const __m128 in = _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(lx, zero4), _mm_cmpge_ps(ly, zero4)),
                                   _mm_and_ps(_mm_cmplt_ps(lx, w4), _mm_cmplt_ps(ly, h4)));
      const int inside = _mm_movemask_ps(in);
      if (inside == 0) continue;
      const __m128i mask = _mm_castps_si128(in);
      __m128i u = _mm_cvttps_epi32(_mm_mul_ps(lx, du4)), v = _mm_cvttps_epi32(_mm_mul_ps(ly, dv4));
      // min with the last texel (no 32-bit min in SSE2)
      const __m128i overU = _mm_cmpgt_epi32(u, lastU), overV = _mm_cmpgt_epi32(v, lastV);
      u = _mm_or_si128(_mm_and_si128(overU, lastU), _mm_andnot_si128(overU, u));
      v = _mm_or_si128(_mm_and_si128(overV, lastV), _mm_andnot_si128(overV, v));
      if (q.flipX) u = _mm_sub_epi32(lastU, u);
      if (q.flipY) v = _mm_sub_epi32(lastV, v);
      alignas(16) int us[4], vs[4];
      _mm_store_si128(reinterpret_cast<__m128i*>(us), _mm_and_si128(u, mask));
      _mm_store_si128(reinterpret_cast<__m128i*>(vs), _mm_and_si128(v, mask));
      alignas(16) std::uint32_t texels[4];
      for (int i = 0; i < 4; ++i)
        texels[i] =
            c.texture.pixels[static_cast<std::ptrdiff_t>(s.y + vs[i]) * c.texture.pitch + s.x + us[i]];
      __m128i src = _mm_and_si128(_mm_load_si128(reinterpret_cast<const __m128i*>(texels)), mask);
      if (!c.plainTint) src = Modulate4(src, factors);
      Store4(out + x, Over4(src, Load4(out + x)));
    }
    for (; x < to; ++x) {
      std::uint32_t texel = 0;
      if (!texelAt(ax, ay, static_cast<float>(x) + 0.5f - px, texel)) continue;
      if (!c.plainTint) texel = Modulate(texel, c.tint);
      Blend(texel, out[x]);
    }
  }
}

}  // namespace engine
