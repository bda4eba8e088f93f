#pragma once
// The drawing of offscreen targets: textured quads and filled rectangles
// written straight into a 32-bit picture in main memory. Pixels carry
// premultiplied alpha, so a blend is one multiply per channel pair; each
// texture row knows where it is clear (skipped) and where it is opaque
// (copied without blending). The platform's general-purpose software
// renderer blends every texel through a generic path and took about five
// times as long for a full 1080 x 1920 screen of sprites. Sampling is
// nearest-texel, as on the window's renderer.
//
// Blends and tints run four pixels at a time with SSE2 integer maths (part
// of every x86-64 processor) and give the same bits as the one-pixel forms.
// A magnified texture repeats each texel row over several target rows; the
// opaque part of such a repeat is a copy of the row just written, and each
// of its opaque texels is read once and written as a run. Drawing is queued
// and written a band of rows at a time (see Flush), since a full target is
// several times larger than the processor's cache; in a band, what a later
// opaque cover of the whole band hides is not drawn. Art shown much smaller
// than it is drawn from a copy at the drawn size (Texture::DrawnSizeCopy).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color32.h"
#include "engine/render/Rect.h"

namespace engine {

// Where a picture row is not clear and where it is wholly opaque (texel columns, end excluded), so that
// drawing skips the clear ends and copies the opaque middle without blending.
struct RowSpan {
  int visibleBegin = 0, visibleEnd = 0;
  int opaqueBegin = 0, opaqueEnd = 0;
};

// A picture being read or written: rows of premultiplied ARGB pixels.
struct PixelView {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;                  // pixels from one row to the next
  const RowSpan* rows = nullptr;  // one per row when known (textures); none means "blend everything"
};

// One quad as the rasteriser takes it (see TextureDraw for the meaning of the fields).
struct RasterQuad {
  RectInt source{};
  RectInt destination{};
  float angle = 0;
  Vector2 pivot{};  // relative to the destination's top-left corner
  bool flipX = false;
  bool flipY = false;
  Color32 tint{255, 255, 255, 255};
};

class SoftwareRasterizer {
 public:
  explicit SoftwareRasterizer(PixelView target) : target_(target) {}

  static std::uint32_t Premultiply(Color32 c);
  // The spans of every row of a premultiplied picture.
  static std::vector<RowSpan> MeasureRows(const PixelView& picture);
  static Color32 Unpremultiply(std::uint32_t pixel);

  // Drawing is queued and written by Flush (or when the queue gets long); what a texture points to must
  // stay until then.
  // Fills the area (within clip) with a premultiplied colour, blended or replacing what is there.
  void Fill(const RectInt& clip, const RectInt& area, std::uint32_t color, bool blend);
  // Blends a region of a premultiplied picture into the target, within clip.
  void Draw(const RectInt& clip, const PixelView& texture, const RasterQuad& quad);
  // Writes the queued drawing into the target, in the order it was queued, and empties the queue. It runs
  // band by band: every drawing that meets a band of rows small enough to stay in the processor's cache is
  // drawn there before the next band, so each target pixel is brought in from memory once, not once per
  // quad covering it.
  void Flush();
  // Forgets the queued drawing.
  void Discard();
  bool HasQueued() const { return !queue_.empty(); }

 private:
  static constexpr int kBandBytes = 128 * 1024;
  static constexpr std::size_t kMostQueued = 4096;

  struct Command {
    enum class Kind { Fill, Blend, AxisAligned, Turned } kind;
    RectInt area;  // the pixels it may touch, clipped
    std::uint32_t color = 0;
    PixelView texture{};
    RasterQuad quad{};
    std::uint32_t tint[4]{};  // premultiplied tint factors a, r, g, b
    bool plainTint = true;
    std::size_t columns = 0;        // where its target columns start in columns_ and split_
    std::size_t columnsBefore = 0;  // where its texel columns start in columnsBefore_
  };
  void Queue(const Command& c);
  // Whether the command covers every pixel of rows (a band of the whole target width) with opaque pixels,
  // so that nothing queued before it shows there.
  bool Hides(const Command& c, const RectInt& rows) const;
  // Draws the part of the command within area (some rows of its own area).
  void Run(const Command& c, const RectInt& area);
  void RunAxisAligned(const Command& c, const RectInt& area);
  void RunTurned(const Command& c, const RectInt& area);

  PixelView target_;
  std::vector<Command> queue_;
  // For the queued quads, one after the other: the texel column of each target column.
  std::vector<int> columns_;
  // For each texel column t of a quad's source (from its left edge, end included): how many of its target
  // columns show a texel left of t. Turns a row's clear and opaque texel bounds into target columns.
  std::vector<int> columnsBefore_;
  // For each target column of a quad: how the four columns from it can read their texels together (see
  // Pick4).
  std::vector<std::uint8_t> split_;
};

}  // namespace engine
