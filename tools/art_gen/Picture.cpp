/*
 * Sets up a cairo image whose drawing frame has y pointing up, then delivers the result as a PNG
 * and a line of JSON. World and Icon each turn their own terms into a pixel scale and an origin
 * for the one private constructor.
 */
#include "tools/art_gen/Picture.h"

#include <algorithm>
#include <cstdio>

namespace art {

Picture::Picture(int width, int height, double scale, double originX, double originY, SpriteFacts facts)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      width_(width),
      height_(height),
      scale_(scale),
      facts_(facts) {
  cr_.reset(cairo_create(surface_.get()));
  cairo_t* c = cr_.get();
  // Pixel (0, 0) is the top-left corner; units grow to the right and upwards from the origin.
  cairo_translate(c, originX, height - originY);
  // Cairo applies the latest transform first: a point is scaled and flipped, then moved in pixels.
  // With World(720, 960, 25, 0.5, 0.5) the point (2, 4) lands on pixel (410, 380).
  cairo_scale(c, scale, -scale);
  cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  cairo_set_antialias(c, CAIRO_ANTIALIAS_GOOD);
}

Picture Picture::World(int width, int height, double pixelsPerUnit, double pivotX, double pivotY) {
  SpriteFacts facts{pivotX, pivotY, pixelsPerUnit, true};
  return Picture(width, height, pixelsPerUnit, pivotX * width, pivotY * height, facts);
}

Picture Picture::Icon(int width, int height, double halfExtent) {
  // A 160 x 160 icon with halfExtent 1 gets 80 pixels per unit.
  const double scale = std::min(width, height) / (2.0 * halfExtent);
  return Picture(width, height, scale, width / 2.0, height / 2.0, SpriteFacts{});
}

bool Picture::WritePng(const std::string& path) const {
  cairo_surface_flush(surface_.get());
  const cairo_status_t status = cairo_surface_write_to_png(surface_.get(), path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "art_gen: cannot write %s: %s\n", path.c_str(), cairo_status_to_string(status));
    return false;
  }
  return true;
}

std::string Picture::SidecarJson() const {
  char text[160];
  std::snprintf(text, sizeof text, "{\"pivot\": [%.4f, %.4f], \"pixelsPerUnit\": %g}\n", facts_.pivotX,
                facts_.pivotY, facts_.pixelsPerUnit);
  return text;
}

}  // namespace art
