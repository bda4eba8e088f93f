#include "tools/art_gen/DailyArt.h"

#include <cmath>
#include <string>

#include "tools/art_gen/InterfaceArt.h"
#include "tools/art_gen/Shapes.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Sector borders in degrees clockwise from straight up; sector i runs from kBorders[i] to kBorders[i + 1]
// (sector 0 from 338 through 0 to 22). The wheel stops with its target angle under the pointer, so these
// are the bounds the game reads the won sector by.
constexpr double kBorders[] = {-22, 22, 97, 142, 217, 263, 338};
constexpr int kSectors = 6;
constexpr double kSectorRadius = 0.86;
constexpr int kDiskPixels = 720;

// The drawing angle (anticlockwise from +x, y up) of a direction given clockwise from up.
double FromUp(double degrees) { return (90.0 - degrees) * kPi / 180.0; }

void Wedge(cairo_t* cr, int sector, double radius) {
  cairo_move_to(cr, 0, 0);
  cairo_arc_negative(cr, 0, 0, radius, FromUp(kBorders[sector]), FromUp(kBorders[sector + 1]));
  cairo_close_path(cr);
}

Picture Disk(const Rgba (&colors)[kSectors], const Rgba& rim) {
  Picture p = Picture::Icon(kDiskPixels, kDiskPixels);
  cairo_t* cr = p.cr();
  DropShadow(cr, 0, -0.05, 0.99, 0.99, 0.25);
  Circle(cr, 0, 0, 0.97);
  Paint(cr, rim, 0.03);
  for (int i = 0; i < kSectors; ++i) {
    Wedge(cr, i, kSectorRadius);
    FillSoft(cr, colors[i], 0.12);
    Stroke(cr, palette::kOutline, 0.02);
  }
  Circle(cr, 0, 0, kSectorRadius);
  Stroke(cr, palette::kOutline, 0.025);
  Circle(cr, 0, 0, 0.15);
  Paint(cr, palette::kHoney, 0.03);
  Gloss(cr, -0.04, 0.05, 0.06, 0.04);
  return p;
}

Picture Mask(int sector) {
  Picture p = Picture::Icon(kDiskPixels, kDiskPixels);
  Wedge(p.cr(), sector, kSectorRadius);
  FillFlat(p.cr(), WithAlpha(palette::kWhite, 0.7));
  return p;
}

Picture Peg() {
  Picture p = Picture::Icon(48, 48);
  Circle(p.cr(), 0, 0, 0.8);
  Paint(p.cr(), palette::kWhite, 0.2, 0.2);
  return p;
}

// A sector already won on the ad wheel: a green tick in a white ring.
Picture WonMark() {
  Picture p = Picture::Icon(140, 140);
  cairo_t* cr = p.cr();
  Circle(cr, 0, 0, 0.85);
  Paint(cr, WithAlpha(palette::kWhite, 0.92), 0.08, 0.05);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, -0.42, 0.02);
  cairo_line_to(cr, -0.1, -0.32);
  cairo_line_to(cr, 0.45, 0.34);
  Stroke(cr, Darken(palette::kLeaf, 0.15), 0.2);
  return p;
}

// The calendar's stamp: a red seal with a paw print.
Picture Stamp() {
  Picture p = Picture::Icon(200, 200);
  cairo_t* cr = p.cr();
  Circle(cr, 0, 0, 0.88);
  FillFlat(cr, WithAlpha(palette::kRed, 0.9));
  cairo_new_path(cr);
  Circle(cr, 0, 0, 0.74);
  Stroke(cr, palette::kWhite, 0.07);
  Ellipse(cr, 0, -0.2, 0.3, 0.24);
  FillFlat(cr, palette::kWhite);
  cairo_new_path(cr);
  const double toes[][2] = {{-0.34, 0.12}, {-0.12, 0.3}, {0.12, 0.3}, {0.34, 0.12}};
  for (const auto& toe : toes) {
    Ellipse(cr, toe[0], toe[1], 0.1, 0.12);
    FillFlat(cr, palette::kWhite);
    cairo_new_path(cr);
  }
  return p;
}

// A capsule machine for the calendar's machine days: a glass dome of capsules on a coloured base.
Picture Machine(const Rgba& body) {
  Picture p = Picture::Icon(160, 160);
  cairo_t* cr = p.cr();
  RoundedRect(cr, 0, -0.5, 1.2, 0.7, 0.16);
  Paint(cr, body, 0.07);
  Circle(cr, 0, 0.25, 0.62);
  Paint(cr, WithAlpha(palette::kSky, 0.55), 0.07, 0.1);
  const double balls[][2] = {{-0.25, 0.1}, {0.2, 0.05}, {0, 0.4}, {0.28, 0.42}, {-0.3, 0.45}};
  const Rgba colors[] = {palette::kPink, palette::kLemon, palette::kMint, palette::kLilac, palette::kCoral};
  for (int i = 0; i < 5; ++i) {
    Circle(cr, balls[i][0], balls[i][1], 0.14);
    Paint(cr, colors[i], 0.04, 0.2);
  }
  Gloss(cr, -0.25, 0.55, 0.14, 0.08);
  Circle(cr, 0, -0.5, 0.14);
  Paint(cr, palette::kHoney, 0.05);
  return p;
}

// The reward popups' count badges: a ribbon pill with the amount.
Picture Badge(const char* text, const Rgba& color) {
  Picture p = Picture::Icon(200, 90, 0.45);
  cairo_t* cr = p.cr();
  RoundedRect(cr, 0, 0, 1.9, 0.76, 0.36);
  Paint(cr, color, 0.06);
  TextPath(cr, text, 0, 0, 0.46);
  FillFlat(cr, palette::kWhite);
  cairo_new_path(cr);
  TextPath(cr, text, 0, 0, 0.46);
  Stroke(cr, Darken(color, 0.45), 0.025);
  return p;
}

Picture GiftBox() {
  Picture p = Picture::Icon(220, 220);
  cairo_t* cr = p.cr();
  DropShadow(cr, 0, -0.8, 0.72, 0.12);
  RoundedRect(cr, 0, -0.28, 1.3, 0.98, 0.08);
  Paint(cr, palette::kPink, 0.07);
  RoundedRect(cr, 0, 0.32, 1.46, 0.34, 0.08);
  Paint(cr, Lighten(palette::kPink, 0.2), 0.07);
  RoundedRect(cr, 0, -0.12, 0.26, 1.3, 0.02);
  Paint(cr, palette::kHoney, 0.05, 0.1);
  for (int side = -1; side <= 1; side += 2) {
    Ellipse(cr, side * 0.26, 0.62, 0.26, 0.16);
    Paint(cr, palette::kHoney, 0.06, 0.1);
  }
  Circle(cr, 0, 0.58, 0.1);
  Paint(cr, palette::kGold, 0.05);
  return p;
}

// The video icon of a button a rewarded video pays for; darker while pressed.
Picture Video(bool pressed) {
  Picture p = Picture::Icon(120, 96, 0.8);
  cairo_t* cr = p.cr();
  const Rgba body = pressed ? Darken(palette::kCoral, 0.25) : palette::kCoral;
  RoundedRect(cr, 0, 0, 1.8, 1.4, 0.3);
  Paint(cr, body, 0.08);
  cairo_move_to(cr, -0.26, 0.38);
  cairo_line_to(cr, 0.42, 0);
  cairo_line_to(cr, -0.26, -0.38);
  cairo_close_path(cr);
  FillFlat(cr, palette::kWhite);
  cairo_new_path(cr);
  return p;
}

}  // namespace

void MakeDaily(AssetSink& sink) {
  const Rgba lucky[kSectors] = {palette::kGold, palette::kSky,   palette::kPink,
                                palette::kMint, palette::kLilac, palette::kPeach};
  const Rgba gems[kSectors] = {Hex("7FC8F8"), Hex("BDE0FE"), Hex("A2D2FF"),
                               Hex("7FC8F8"), Hex("A2D2FF"), Hex("BDE0FE")};
  sink.Sprite("other", "wheel_disk_lucky", Disk(lucky, palette::kWood), "daily");
  sink.Sprite("other", "wheel_disk_ad", Disk(gems, palette::kOcean), "daily");
  for (int i = 0; i < kSectors; ++i) sink.Sprite("other", "wheel_mask_" + std::to_string(i), Mask(i), "");
  sink.Sprite("other", "wheel_peg", Peg(), "daily");
  sink.Sprite("other", "wheel_won", WonMark(), "daily");
  sink.Sprite("other", "wheel_badge_0", Badge("5 min", palette::kSky), "daily");
  sink.Sprite("other", "wheel_badge_1", Badge("x10", palette::kLilac), "daily");
  sink.Sprite("other", "wheel_badge_2", Badge("x20", palette::kRose), "daily");
  sink.Sprite("other", "wheel_badge_3", Badge("x50", palette::kOrange), "daily");
  sink.Sprite("other", "wheel_gift", GiftBox(), "daily");
  sink.Sprite("other", "wheel_video", Video(false), "daily");
  sink.Sprite("other", "wheel_video_pressed", Video(true), "daily");
  sink.Sprite("other", "daily_stamp", Stamp(), "daily");
  sink.Sprite("other", "daily_machine_gem", Machine(palette::kSky), "daily");
  sink.Sprite("other", "daily_machine_epic", Machine(palette::kPlum), "daily");
}

}  // namespace art
