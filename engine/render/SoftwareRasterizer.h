#pragma once
// The drawing of offscreen targets: textured quads and filled rectangles
// written straight into a 32-bit picture in main memory. Pixels carry
// premultiplied alpha, so a blend is one multiply per channel pair; each
// texture row knows where it is clear (skipped) and where it is opaque
// (copied without blending). The platform's general-purpose software
// renderer blends every texel through a generic path and took about five
// times as long for a full 1080 x 1920 screen of sprites. Sampling is
// nearest-texel, as on the window's renderer.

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

  // Fills the area (within clip) with a premultiplied colour, blended or replacing what is there.
  void Fill(const RectInt& clip, const RectInt& area, std::uint32_t color, bool blend);
  // Blends a region of a premultiplied picture into the target, within clip.
  void Draw(const RectInt& clip, const PixelView& texture, const RasterQuad& quad);

 private:
  struct Command {
    enum class Kind { Fill, Blend, AxisAligned, Turned } kind;
    RectInt area;  // the pixels it may touch, clipped
    std::uint32_t color = 0;
    PixelView texture{};
    RasterQuad quad{};
    std::uint32_t tint[4]{};  // premultiplied tint factors a, r, g, b
    bool plainTint = true;
  };
  void Run(const Command& c);
  void RunAxisAligned(const Command& c, const RectInt& area);
  void RunTurned(const Command& c, const RectInt& area);

  PixelView target_;
  std::vector<int> columns_;  // texel column of each target column of the quad being drawn
};

}  // namespace engine
