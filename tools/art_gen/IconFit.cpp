/*
 * Records a drawing once into an unbounded cairo surface, measures the ink it left, and paints
 * that recording into the picture scaled so the ink box fits and sits in the centre. The context
 * handed to the callback is destroyed right after the call, so it must not be kept.
 */
#include "tools/art_gen/IconFit.h"

#include <algorithm>
#include <cstdio>

namespace art {

void FitInto(const Picture& picture, const std::function<void(cairo_t*)>& draw, double margin) {
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* rc = cairo_create(recording);
  cairo_scale(rc, 100, -100);
  cairo_set_line_join(rc, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(rc, CAIRO_LINE_CAP_ROUND);
  draw(rc);
  cairo_destroy(rc);
  double x, y, w, h;
  cairo_recording_surface_ink_extents(recording, &x, &y, &w, &h);
  if (!(w > 0 && h > 0)) {
    // cairo reports no extent for groups painted into an unbounded recording; say so rather than
    // leave a silently empty icon.
    std::fprintf(stderr, "art_gen: a fitted drawing has no measurable extent (%g x %g); nothing drawn\n", w,
                 h);
  } else {
    cairo_t* cr = picture.cr();
    cairo_save(cr);
    // The recording already holds y-down device units, so the picture's own transform is set aside
    // until the restore. A 128 by 128 picture with margin 0.14 leaves room for 92.16 pixels.
    cairo_identity_matrix(cr);
    const double room = std::min(picture.width(), picture.height()) * (1 - 2 * margin);
    const double scale = std::min(room / w, room / h);
    cairo_translate(cr, picture.width() / 2.0, picture.height() / 2.0);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -(x + w / 2), -(y + h / 2));
    cairo_set_source_surface(cr, recording, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_surface_destroy(recording);
}

}  // namespace art
