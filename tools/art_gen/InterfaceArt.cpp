#include "tools/art_gen/InterfaceArt.h"

#include <string>

#include "tools/art_gen/FieldArt.h"
#include "tools/art_gen/IconFit.h"
#include "tools/art_gen/Shapes.h"

namespace art {

namespace {

constexpr double kLine = 0.06;

// Trophy colours by rank: bronze, silver, gold, then the pastel gems.
Rgba TrophyColor(int rank) {
  const char* colors[] = {"E8B08A", "D8DCE6", "FFD24D", "8FD0F5", "C9B4F2", "FFB3C6", "9BE0B8", "FF9F6E"};
  return Hex(colors[(rank - 1 + 8) % 8]);
}

Picture Trophy(int rank) {
  Picture p = Picture::Icon(160, 160);
  cairo_t* cr = p.cr();
  const Rgba c = TrophyColor(rank);
  for (int side = -1; side <= 1; side += 2) {
    Ellipse(cr, side * 0.52, 0.35, 0.22, 0.26);
    Stroke(cr, palette::kOutline, 0.16);
    Ellipse(cr, side * 0.52, 0.35, 0.22, 0.26);
    Stroke(cr, c, 0.08);
  }
  cairo_move_to(cr, -0.55, 0.75);
  cairo_line_to(cr, 0.55, 0.75);
  cairo_curve_to(cr, 0.55, 0.0, 0.3, -0.2, 0, -0.25);
  cairo_curve_to(cr, -0.3, -0.2, -0.55, 0.0, -0.55, 0.75);
  cairo_close_path(cr);
  Paint(cr, c, kLine);
  RoundedRect(cr, 0, -0.42, 0.2, 0.3, 0.05);
  Paint(cr, Darken(c, 0.1), kLine);
  RoundedRect(cr, 0, -0.68, 0.8, 0.26, 0.08);
  Paint(cr, palette::kWoodDark, kLine);
  Star(cr, 0, 0.33, 0.22, 0.1, 5);
  Paint(cr, palette::kWhite, kLine * 0.7, 0);
  Gloss(cr, -0.3, 0.5, 0.08, 0.14, 0.5);
  return p;
}

Picture SmallCoin() {
  Picture p = Picture::Icon(64, 64);
  Circle(p.cr(), 0, 0, 0.8);
  Paint(p.cr(), palette::kGold, 0.1);
  Circle(p.cr(), 0, 0, 0.5);
  Stroke(p.cr(), Darken(palette::kGold, 0.2), 0.1);
  return p;
}

Picture SmallGem() {
  Picture p = Picture::Icon(64, 64);
  GemShape(p.cr(), 0, 0, 1.6, 1.4);
  Paint(p.cr(), Hex("8FD0F5"), 0.1);
  Gloss(p.cr(), -0.35, 0.35, 0.15, 0.1);
  return p;
}

Picture Button(int width, int height, const Rgba& color) {
  Picture p = Picture::Icon(width, height, height / 2.0);
  const double w = width - 8, h = height - 8;
  RoundedRect(p.cr(), 0, -3, w, h - 6, h * 0.4);
  FillFlat(p.cr(), Darken(color, 0.3));
  cairo_new_path(p.cr());
  RoundedRect(p.cr(), 0, 3, w, h - 6, h * 0.4);
  Paint(p.cr(), color, 4);
  Gloss(p.cr(), -w * 0.25, h * 0.22, w * 0.15, h * 0.08, 0.45);
  return p;
}

Picture Panel() {
  Picture p = Picture::Icon(400, 400, 200);
  RoundedRect(p.cr(), 0, 0, 388, 388, 48);
  Paint(p.cr(), palette::kCream, 6, 0.1);
  RoundedRect(p.cr(), 0, 0, 356, 356, 36);
  Stroke(p.cr(), WithAlpha(palette::kPeach, 0.8), 4);
  return p;
}

Picture Close() {
  Picture p = Picture::Icon(96, 96);
  Circle(p.cr(), 0, 0, 0.85);
  Paint(p.cr(), palette::kCoral, 0.08);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(p.cr(), -0.35, side * 0.35);
    cairo_line_to(p.cr(), 0.35, -side * 0.35);
    Stroke(p.cr(), palette::kWhite, 0.18);
  }
  return p;
}

Picture Bar(const Rgba& color) {
  Picture p = Picture::Icon(400, 48, 24);
  RoundedRect(p.cr(), 0, 0, 392, 40, 20);
  Paint(p.cr(), color, 4, 0.2);
  return p;
}

}  // namespace

void MakeInterface(const ContentTables& tables, AssetSink& sink) {
  for (int rank : tables.trophyRanks)
    if (rank > 0) sink.Sprite("achievement", "trophy_" + std::to_string(rank), Trophy(rank), "interface");
  sink.Sprite("achievement", "gem_s", SmallGem(), "interface");
  sink.Sprite("achievement", "coin_s", SmallCoin(), "interface");

  Picture stage = Picture::Icon(160, 160);
  Circle(stage.cr(), 0, 0, 0.9);
  Paint(stage.cr(), palette::kHoney, kLine);
  FitInto(
      stage, [](cairo_t* cr) { DrawPlate(cr, 2, 0); }, 0.25);
  sink.Sprite("platformeditor", "button_stage", stage, "interface");

  sink.Sprite("other", "ui_panel", Panel(), "interface");
  sink.Sprite("other", "ui_button_yellow", Button(320, 120, palette::kHoney), "interface");
  sink.Sprite("other", "ui_button_green", Button(320, 120, palette::kLeaf), "interface");
  sink.Sprite("other", "ui_button_pink", Button(320, 120, palette::kPink), "interface");
  sink.Sprite("other", "ui_button_blue", Button(320, 120, palette::kSky), "interface");
  sink.Sprite("other", "ui_button_close", Close(), "interface");
  sink.Sprite("other", "ui_bar_back", Bar(palette::kStone), "interface");
  sink.Sprite("other", "ui_bar_fill", Bar(palette::kLeaf), "interface");
  sink.Sprite("other", "ui_icon_coin", SmallCoin(), "interface");
  sink.Sprite("other", "ui_icon_gem", SmallGem(), "interface");
}

}  // namespace art
