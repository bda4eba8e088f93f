/*
 * Paints the scenery pictures in code and hands each to the sink under a bundle and a name.
 * MakeScenery opens a Picture, draws on its cairo context and passes it on, while DrawBackground
 * holds the five scenes and serves both the full-size backgrounds and their small editor buttons.
 * A scene is layered back to front, starting with a Sky gradient over the whole rectangle.
 * Positions that look random come from Scatter, so a rerun places them the same way.
 */
#include "tools/art_gen/SceneryArt.h"

#include <cmath>
#include <set>
#include <string>

#include "tools/art_gen/Shapes.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

void SetColor(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void Sky(cairo_t* cr, double w, double h, const Rgba& top, const Rgba& bottom) {
  // The y axis points up, so the gradient runs from the top edge at h / 2 down to -h / 2.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, h / 2, 0, -h / 2);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_rectangle(cr, -w / 2, -h / 2, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// A small deterministic scatter (no random numbers, so the output never changes).
double Scatter(int i, int salt) { return std::fmod(std::sin(i * 12.9898 + salt * 78.233) * 43758.5453, 1.0); }

void Cloud(cairo_t* cr, double x, double y, double s, const Rgba& c) {
  // The four circles share one path and one fill, so a translucent cloud shows no denser patches
  // where they overlap.
  for (const Point& p : {Point{-1, 0}, Point{0, 0.4}, Point{1, 0.1}, Point{0.3, -0.1}})
    Circle(cr, x + p.x * s, y + p.y * s, 0.8 * s);
  SetColor(cr, c);
  cairo_fill(cr);
}

void Window(cairo_t* cr, double x, double y, double w, double h, const Rgba& frame, const Rgba& glass) {
  RoundedRect(cr, x, y, w, h, 0.6);
  Paint(cr, glass, 0.15);
  cairo_move_to(cr, x, y - h / 2);
  cairo_line_to(cr, x, y + h / 2);
  cairo_move_to(cr, x - w / 2, y);
  cairo_line_to(cr, x + w / 2, y);
  Stroke(cr, frame, 0.35);
}

}  // namespace

// Only the sky, the repeats and the edge offsets follow w and h. Windows, moon and clouds sit at
// fixed units chosen for a 28.8 x 38.4 frame, so a smaller copy needs a scaled context rather than
// a smaller w and h. Any n outside 1..4 draws the last scene.
void DrawBackground(cairo_t* cr, int n, double w, double h) {
  switch (n) {
    case 1: {  // cosy living room: striped wallpaper, a window, a rug line
      Sky(cr, w, h, Hex("FFE9D6"), Hex("FFD9C2"));
      for (double x = -w / 2; x < w / 2; x += 2.4) {
        cairo_rectangle(cr, x, -h / 2, 1.2, h);
        SetColor(cr, WithAlpha(palette::kWhite, 0.35));
        cairo_fill(cr);
      }
      Window(cr, -6, 10, 7, 8, Hex("E8B98E"), Hex("CFEAFF"));
      Window(cr, 7, 12, 5, 6, Hex("E8B98E"), Hex("CFEAFF"));
      break;
    }
    case 2: {  // sunny garden: sky, clouds, hills, flowers
      Sky(cr, w, h, Hex("BFE6FF"), Hex("EAF8FF"));
      Circle(cr, 9, 14, 2.6);
      SetColor(cr, Hex("FFE58A"));
      cairo_fill(cr);
      Cloud(cr, -7, 12, 1.6, palette::kWhite);
      Cloud(cr, 3, 8, 1.2, palette::kWhite);
      for (int i = 0; i < 3; ++i) {
        // The middle hill is centred one unit lower but is two units taller in radius: the crests
        // stand 11, 12 and 11 units above the bottom edge.
        Ellipse(cr, -12 + i * 12, -h / 2 + 4 - i % 2, 11, 7 + i % 2 * 2);
        SetColor(cr, Mix(Hex("BDE8A8"), Hex("9FD68C"), i / 2.0));
        cairo_fill(cr);
      }
      for (int i = 0; i < 14; ++i) {
        // Flowers come after the hills, which would otherwise cover them, and stand 1 to 6 units
        // above the bottom edge.
        Circle(cr, -w / 2 + Scatter(i, 1) * w, -h / 2 + 1 + std::abs(Scatter(i, 2)) * 5, 0.35);
        SetColor(cr, i % 2 ? Hex("FFB6C6") : Hex("FFF2A8"));
        cairo_fill(cr);
      }
      break;
    }
    case 3: {  // warm kitchen: tiles and shelves
      Sky(cr, w, h, Hex("FFF3D6"), Hex("FFE6B8"));
      for (double y = -h / 2; y < h / 2; y += 2.4)
        for (double x = -w / 2; x < w / 2; x += 2.4) {
          // RoundedRect takes a centre, hence the half pitch of 1.2; a 2.1 tile in a 2.4 cell
          // leaves a gap of 0.3.
          RoundedRect(cr, x + 1.2, y + 1.2, 2.1, 2.1, 0.3);
          SetColor(cr, WithAlpha(palette::kWhite, (static_cast<int>((x + y) / 2.4) % 2) ? 0.45 : 0.25));
          cairo_fill(cr);
        }
      for (int i = 0; i < 2; ++i) {
        RoundedRect(cr, -8 + 16 * i, 13, 8, 0.6, 0.3);
        Paint(cr, Hex("E8B98E"), 0.12);
      }
      break;
    }
    case 4: {  // starry night
      Sky(cr, w, h, Hex("3E4380"), Hex("8A7CC8"));
      for (int i = 0; i < 60; ++i) {
        // Scatter keeps the sign of its sine, so positions fall on both sides of the centre. Sizes
        // and opacity need its absolute value, which holds the outer radius within 0.25..0.4.
        Star(cr, Scatter(i, 3) * w / 2, Scatter(i, 4) * h / 2, 0.25 + 0.15 * std::abs(Scatter(i, 5)), 0.1, 4);
        SetColor(cr, WithAlpha(Hex("FFF6C8"), 0.6 + 0.4 * std::abs(Scatter(i, 6))));
        cairo_fill(cr);
      }
      // A crescent: the full disc with an offset disc cut out, so the sky shows through the dark side.
      {
        cairo_pattern_t* halo = cairo_pattern_create_radial(8, 13, 2.6, 8, 13, 6.5);
        cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.96, 0.75, 0.35);
        cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.96, 0.75, 0);
        cairo_set_source(cr, halo);
        cairo_arc(cr, 8, 13, 6.5, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(halo);
      }
      cairo_save(cr);
      // Even-odd keeps what lies in exactly one of the two discs: the crescent, plus a sliver of
      // the offset disc that sticks out beyond the moon.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      Circle(cr, 8, 13, 2.8);
      Circle(cr, 9.3, 13.9, 2.45);
      cairo_clip(cr);
      // The clip used up the path, so the moon's disc is built again. Filling only this disc
      // leaves the outer sliver unpainted.
      Circle(cr, 8, 13, 2.8);
      FillSoft(cr, Hex("FFF2AE"), 0.2);
      // FillSoft keeps its path and cairo_restore does not bring back an earlier one, so it is
      // cleared here. The restore then lifts the clip and the fill rule.
      cairo_new_path(cr);
      cairo_restore(cr);
      break;
    }
    default: {  // candy land
      Sky(cr, w, h, Hex("FFD6EC"), Hex("FFF0F6"));
      for (int i = 0; i < 6; ++i)
        Cloud(cr, -12 + i * 5, 12 - (i % 3) * 4, 1.1, WithAlpha(palette::kWhite, 0.8));
      for (int i = 0; i < 5; ++i) {
        const double x = -12 + i * 6;
        cairo_move_to(cr, x, -h / 2);
        cairo_line_to(cr, x, -h / 2 + 6 + (i % 2) * 2);
        Stroke(cr, palette::kWhite, 0.4);
        // The candy's centre is one unit above the stick's end and its radius is 1.6, so it hides
        // the join.
        Circle(cr, x, -h / 2 + 7 + (i % 2) * 2, 1.6);
        SetColor(cr, i % 2 ? Hex("B8E6FF") : Hex("FFB3C8"));
        cairo_fill(cr);
      }
      break;
    }
  }
}

void MakeScenery(const ContentTables& tables, AssetSink& sink) {
  // The game sizes the background to the view, so the picture only needs its proportions (3:4).
  for (int n = 1; n <= 5; ++n) {
    // 720 / 25 = 28.8 and 960 / 25 = 38.4, the size passed to DrawBackground; change these numbers
    // together.
    Picture p = Picture::World(720, 960, 25, 0.5, 0.5);
    DrawBackground(p.cr(), n, 28.8, 38.4);
    sink.Sprite("background", "background_" + std::to_string(n), p, "scenery");
    Picture button = Picture::Icon(160, 160);
    RoundedRect(button.cr(), 0, 0, 1.9, 1.9, 0.3);
    cairo_save(button.cr());
    cairo_clip_preserve(button.cr());
    cairo_new_path(button.cr());
    // The full scene shrinks until its width fills the 1.9 square. Its height becomes about 2.53,
    // so the clip trims 4.8 scene units from both top and bottom.
    cairo_scale(button.cr(), 1.9 / 28.8, 1.9 / 28.8);
    DrawBackground(button.cr(), n, 28.8, 38.4);
    // The clip has to go before the outline is drawn, or the outer half of that line would be cut
    // off.
    cairo_restore(button.cr());
    RoundedRect(button.cr(), 0, 0, 1.9, 1.9, 0.3);
    Outline(button.cr(), 0.06);
    sink.Sprite("platformeditor", "button_bg_0" + std::to_string(n), button, "interface");
  }
  // 640 / 21.33 is about 30 units, so the 29.6 wide board keeps a margin of about 0.2 at each end.
  Picture wood = Picture::World(640, 107, 21.33, 0.5, 0.5);
  RoundedRect(wood.cr(), 0, 0, 29.6, 4.6, 1.0);
  Paint(wood.cr(), palette::kWood, 0.2);
  for (int i = -6; i <= 6; ++i) {
    cairo_move_to(wood.cr(), i * 2.3, -2.0);
    cairo_line_to(wood.cr(), i * 2.3, 2.0);
    Stroke(wood.cr(), WithAlpha(palette::kWoodDark, 0.5), 0.12);
  }
  sink.Sprite("background", "Wood", wood, "scenery");
  Picture mask = Picture::Icon(16, 16);
  cairo_set_source_rgb(mask.cr(), 0.2, 0.14, 0.16);
  cairo_paint(mask.cr());
  sink.Sprite("background", "BackMask", mask, "");

  // The set gives one backdrop per photo name, however many cats share it, in sorted order. The
  // index picks the tone, the ray angle and the heart positions, so a new name changes the look of
  // those sorted after it.
  std::set<std::string> photos;
  for (const CatRow& cat : tables.cats) photos.insert(cat.photo);
  int index = 0;
  const Rgba tones[] = {palette::kPeach, palette::kMint, palette::kSky, palette::kLilac, palette::kLemon};
  for (const std::string& photo : photos) {
    Picture p = Picture::Icon(640, 640);
    cairo_t* cr = p.cr();
    const Rgba tone = tones[index % 5];
    cairo_set_source_rgba(cr, tone.r, tone.g, tone.b, 1);
    cairo_paint(cr);
    for (int i = 0; i < 12; ++i) {
      // Twelve wedges of 15 degrees, one every 30, turned by index radians. The radius of 2
      // reaches past the farthest corner, about 1.56 away from the centre of the rays.
      const double a = i * kPi / 6 + index;
      cairo_move_to(cr, 0, -0.2);
      cairo_arc(cr, 0, -0.2, 2, a, a + kPi / 12);
      cairo_close_path(cr);
      SetColor(cr, WithAlpha(palette::kWhite, 0.35));
      cairo_fill(cr);
    }
    for (int i = 0; i < 9; ++i) {
      // Different salts for x and y keep the hearts from lining up on the diagonal.
      Heart(cr, Scatter(i, index + 7) * 0.9, Scatter(i, index + 9) * 0.9, 0.06);
      SetColor(cr, WithAlpha(palette::kWhite, 0.7));
      cairo_fill(cr);
    }
    RoundedRect(cr, 0, 0, 1.92, 1.92, 0.12);
    Stroke(cr, palette::kWhite, 0.06);
    sink.Sprite("photo", "UI_picture_" + photo, p, "scenery");
    ++index;
  }
  // The editor's three page patterns: soft repeating dots in the page's colour.
  const Rgba patterns[] = {Hex("FFE3C8"), Hex("FFD6E0"), Hex("D6ECFF")};
  for (int n = 1; n <= 3; ++n) {
    Picture p = Picture::Icon(256, 256);
    cairo_set_source_rgba(p.cr(), patterns[n - 1].r, patterns[n - 1].g, patterns[n - 1].b, 1);
    cairo_paint(p.cr());
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) {
        // Odd rows shift by 0.25, half the pitch, to stagger the shapes: j = 1, i = 0 gives (-0.5,
        // -0.25).
        const double x = -0.75 + i * 0.5 + (j % 2) * 0.25, y = -0.75 + j * 0.5;
        if (n == 1) RoundedRect(p.cr(), x, y, 0.18, 0.18, 0.05);
        if (n == 2) Circle(p.cr(), x, y, 0.09);
        if (n == 3) Star(p.cr(), x, y, 0.12, 0.05, 5);
        SetColor(p.cr(), WithAlpha(palette::kWhite, 0.6));
        cairo_fill(p.cr());
      }
    sink.Sprite("platformeditor", "patterns_" + std::to_string(n), p, "interface");
  }
}

}  // namespace art
