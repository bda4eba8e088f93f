#pragma once
// One picture being drawn: a cairo image surface with a drawing frame in
// "units" whose y axis points up (as in the game's world), and the sprite
// facts the engine reads from the picture's sidecar (pivot from the
// lower-left corner, pixels per unit). World art draws in world units with
// the origin on the sprite's pivot, so a figure's feet or a plate's seat
// line sit exactly where the game places the object.

#include <cairo.h>

#include <memory>
#include <string>

namespace art {

struct SpriteFacts {
  double pivotX = 0.5, pivotY = 0.5;
  double pixelsPerUnit = 100;
  bool writeSidecar = false;  // the engine's defaults (centre, 100) need no sidecar
};

class Picture {
 public:
  // A world sprite: width x height pixels, `pixelsPerUnit` pixels per world unit, pivot in 0..1 from the
  // lower-left corner. The drawing frame is world units around the pivot.
  static Picture World(int width, int height, double pixelsPerUnit, double pivotX, double pivotY);
  // An interface or icon picture with the engine's default facts (centre pivot, 100 pixels per unit).
  // The drawing frame puts the origin at the centre and `halfExtent` units at each edge of the shorter
  // side, so icons are drawn in -1..1 whatever their pixel size.
  static Picture Icon(int width, int height, double halfExtent = 1);

  Picture(Picture&&) noexcept = default;
  Picture& operator=(Picture&&) noexcept = default;

  cairo_t* cr() const { return cr_.get(); }
  cairo_surface_t* surface() const { return surface_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }
  // Pixels per drawing unit (for line widths given in pixels).
  double scale() const { return scale_; }
  const SpriteFacts& facts() const { return facts_; }

  // Finishes drawing and writes the PNG; false with a line on stderr when it cannot.
  bool WritePng(const std::string& path) const;
  // {"pivot": [x, y], "pixelsPerUnit": n}
  std::string SidecarJson() const;

 private:
  Picture(int width, int height, double scale, double originX, double originY, SpriteFacts facts);

  struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
  };
  struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
  };
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
  std::unique_ptr<cairo_t, ContextDeleter> cr_;
  int width_ = 0, height_ = 0;
  double scale_ = 1;
  SpriteFacts facts_;
};

}  // namespace art
