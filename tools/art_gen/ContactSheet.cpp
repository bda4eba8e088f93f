/*
 * Lays the pictures gathered by an AssetSink out on labelled grids, one PNG per family.
 * WriteContactSheets hands each non-empty family to WriteSheet, which sizes the grid, draws cell
 * by cell and saves. The entries' surfaces are only read; the sheet surface is the one created and
 * destroyed here.
 */
#include "tools/art_gen/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

namespace {

constexpr int kCell = 200;
constexpr int kPad = 8;

void Checker(cairo_t* cr, int x, int y, int size) {
  const int square = 20;
  for (int j = 0; j < size / square; ++j)
    for (int i = 0; i < size / square; ++i) {
      const double v = (i + j) % 2 ? 0.93 : 0.98;
      cairo_set_source_rgb(cr, v, v * 0.98, v * 0.96);
      cairo_rectangle(cr, x + i * square, y + j * square, square, square);
      cairo_fill(cr);
    }
}

bool WriteSheet(const std::vector<SheetEntry>& entries, const std::filesystem::path& path) {
  const int count = static_cast<int>(entries.size());
  // Aims at more columns than rows: 10 entries give sqrt(16) = 4 columns and 3 rows. The outer max
  // keeps an empty list from dividing by zero below.
  const int columns = std::max(1, std::min(count, static_cast<int>(std::ceil(std::sqrt(count * 1.6)))));
  const int rows = (count + columns - 1) / columns;
  const int label = 18;
  const int width = columns * (kCell + kPad) + kPad, height = rows * (kCell + label + kPad) + kPad;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.36, 0.24, 0.21);
  cairo_paint(cr);
  for (int n = 0; n < count; ++n) {
    const int x = kPad + (n % columns) * (kCell + kPad), y = kPad + (n / columns) * (kCell + label + kPad);
    Checker(cr, x, y, kCell);
    cairo_surface_t* s = entries[n].surface;
    const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // Capped at 1, so small pictures keep their size, while one of 384 by 192 is halved to fit the
    // 192 pixels used in a cell.
    const double scale = std::min(1.0, std::min((kCell - 8) / w, (kCell - 8) / h));
    cairo_save(cr);
    cairo_translate(cr, x + (kCell - w * scale) / 2, y + (kCell - h * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 1, 0.95, 0.86);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    cairo_move_to(cr, x + 2, y + kCell + 13);
    cairo_show_text(cr, entries[n].label.c_str());
  }
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(sheet, path.string().c_str());
  cairo_surface_destroy(sheet);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "art_gen: cannot write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

}  // namespace

bool WriteContactSheets(const AssetSink& sink, const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  bool ok = true;
  for (const auto& [family, entries] : sink.sheets())
    if (!entries.empty()) ok = WriteSheet(entries, folder / (family + ".png")) && ok;
  return ok;
}

}  // namespace art
