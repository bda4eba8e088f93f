/*
 * Draws a set of menu pictures with cairo and hands them to the asset sink. Each picture function
 * opens a Picture, lays shapes on its context from back to front and returns it, and MakeHandMenu
 * gives every result its sprite name. The square pictures count in units of half the picture's
 * side, while the oblong ones pass half their height as the extent and so count in pixels, with y
 * up in both. Order matters, because a later shape covers an earlier one and a path left over from
 * a fill must be cleared before the next shape.
 */
#include "tools/art_gen/HandMenuArt.h"

#include <cmath>

#include "tools/art_gen/Palette.h"
#include "tools/art_gen/Picture.h"
#include "tools/art_gen/Shapes.h"

namespace art {

namespace {

// Outline width in half-side units: on a 120 pixel icon one unit is 60 pixels, so the line is
// about 4 pixels wide. The pictures laid out in pixels can't use it and give their own widths.
constexpr double kLine = 0.07;
constexpr double kPi = 3.14159265358979323846;

// The strip the buttons ride on: a long rounded wooden shelf, open to the left.
Picture Strip() {
  Picture p = Picture::Icon(1000, 170, 85);
  cairo_t* cr = p.cr();
  // Centred at -40 and 1060 wide, the shelf runs from -570 to 490 in a frame of -500 to 500. With
  // a radius of 70 its left corners end exactly at the frame's edge, so the left side is cut off
  // straight and only the right end looks round.
  RoundedRect(cr, -40, -4, 1060, 150, 70);
  FillFlat(cr, WithAlpha(palette::kOutline, 0.25));
  // Drops the shadow's path, which would otherwise be painted again together with the shelf.
  cairo_new_path(cr);
  RoundedRect(cr, -40, 4, 1060, 150, 70);
  Paint(cr, Lighten(palette::kPeach, 0.35), 5, 0.12);
  RoundedRect(cr, -40, 4, 1030, 118, 56);
  const double dash[] = {14, 10};
  cairo_set_dash(cr, dash, 2, 0);
  Stroke(cr, WithAlpha(Darken(palette::kPeach, 0.2), 0.7), 4);
  // The dash pattern is context state and outlives the stroke, so it is switched off again before
  // anything else can be stroked with it.
  cairo_set_dash(cr, nullptr, 0, 0);
  return p;
}

// A cat's paw: a big pad and four toe beans, on a honey disc.
void PawPrint(cairo_t* cr, double scale, const Rgba& pad) {
  // Positions, radii and line width all grow with `scale`, so the print keeps its proportions. At
  // 1.15 the outer toes reach about 0.63 sideways, well within the 0.9 disc that Paw draws beneath
  // it.
  Ellipse(cr, 0, -0.18 * scale, 0.36 * scale, 0.3 * scale);
  Paint(cr, pad, kLine * scale, 0.1);
  const double toes[4][2] = {{-0.42, 0.18}, {-0.15, 0.42}, {0.15, 0.42}, {0.42, 0.18}};
  for (const auto& toe : toes) {
    Ellipse(cr, toe[0] * scale, toe[1] * scale, 0.13 * scale, 0.16 * scale);
    Paint(cr, pad, kLine * scale, 0.1);
  }
}

// Stacks a dark disc, a lighter one and the print. The dark disc reaches down to -0.98 and the
// honey one to -0.87, so a rim of about 0.11 stays visible below and gives the button its
// thickness.
Picture Paw() {
  Picture p = Picture::Icon(160, 160);
  cairo_t* cr = p.cr();
  Circle(cr, 0, -0.06, 0.92);
  FillFlat(cr, Darken(palette::kHoney, 0.3));
  cairo_new_path(cr);
  Circle(cr, 0, 0.03, 0.9);
  Paint(cr, palette::kHoney, kLine);
  PawPrint(cr, 1.15, palette::kPink);
  Gloss(cr, -0.4, 0.5, 0.2, 0.1, 0.45);
  return p;
}

// A white round face: the menu tints it with the button colours, the icon sits on it.
Picture ButtonFace() {
  Picture p = Picture::Icon(140, 140);
  Circle(p.cr(), 0, -0.05, 0.9);
  // Neutral grey, so the lower rim brings no hue of its own when the face is tinted.
  FillFlat(p.cr(), Hex("D9D9D9"));
  cairo_new_path(p.cr());
  Circle(p.cr(), 0, 0.03, 0.88);
  Paint(p.cr(), palette::kWhite, 0.06, 0.08);
  Gloss(p.cr(), -0.32, 0.42, 0.22, 0.12, 0.6);
  return p;
}

Picture Gear() {
  Picture p = Picture::Icon(120, 120);
  cairo_t* cr = p.cr();
  const int teeth = 8;
  for (int i = 0; i < teeth * 2; ++i) {
    const double a = kPi * i / teeth;
    const double r = (i % 2 == 0) ? 0.86 : 0.66;
    // Edges are 22.5 degrees apart but each spans 24.75 (twice 0.55 of a step). Neighbours overlap
    // by a little over 2 degrees, which makes the teeth slightly wider at the tip than at the
    // root. A factor below 0.5 would make them taper instead.
    const double half = kPi / teeth * 0.55;
    const double x0 = r * std::cos(a - half), y0 = r * std::sin(a - half);
    const double x1 = r * std::cos(a + half), y1 = r * std::sin(a + half);
    if (i == 0)
      cairo_move_to(cr, x0, y0);
    else
      cairo_line_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
  }
  cairo_close_path(cr);
  Paint(cr, palette::kStone, kLine);
  Circle(cr, 0, 0, 0.28);
  Paint(cr, palette::kWhite, kLine, 0);
  return p;
}

// The handles are painted first so that the cup hides their inner halves.
Picture TrophyIcon() {
  Picture p = Picture::Icon(120, 120);
  cairo_t* cr = p.cr();
  for (int side = -1; side <= 1; side += 2) {
    Ellipse(cr, side * 0.5, 0.35, 0.2, 0.24);
    // A wide dark stroke under a narrower gold one leaves 0.04 of outline on both sides of the
    // handle. The ellipse is built again for the second stroke because the first uses up the path.
    Stroke(cr, palette::kOutline, 0.16);
    Ellipse(cr, side * 0.5, 0.35, 0.2, 0.24);
    Stroke(cr, palette::kGold, 0.08);
  }
  cairo_move_to(cr, -0.55, 0.75);
  cairo_line_to(cr, 0.55, 0.75);
  cairo_curve_to(cr, 0.55, 0.0, 0.3, -0.2, 0, -0.25);
  cairo_curve_to(cr, -0.3, -0.2, -0.55, 0.0, -0.55, 0.75);
  cairo_close_path(cr);
  Paint(cr, palette::kGold, kLine);
  RoundedRect(cr, 0, -0.68, 0.8, 0.3, 0.08);
  Paint(cr, palette::kWoodDark, kLine);
  return p;
}

// Three dots joined by two lines: the usual share sign.
Picture ShareIcon() {
  Picture p = Picture::Icon(120, 120);
  cairo_t* cr = p.cr();
  const Point dots[3] = {{-0.45, 0}, {0.45, 0.5}, {0.45, -0.5}};
  // Both lines form one path that runs through the left dot, stroked dark at 0.22 and then blue at
  // 0.1, which leaves an edge of 0.06 on each side. The dots come last and cover the line ends.
  cairo_move_to(cr, dots[1].x, dots[1].y);
  cairo_line_to(cr, dots[0].x, dots[0].y);
  cairo_line_to(cr, dots[2].x, dots[2].y);
  Stroke(cr, palette::kOutline, 0.22);
  cairo_move_to(cr, dots[1].x, dots[1].y);
  cairo_line_to(cr, dots[0].x, dots[0].y);
  cairo_line_to(cr, dots[2].x, dots[2].y);
  Stroke(cr, palette::kSky, 0.1);
  for (const Point& dot : dots) {
    Circle(cr, dot.x, dot.y, 0.26);
    Paint(cr, palette::kSky, kLine);
  }
  return p;
}

// A prize wheel of six coloured sectors with a pointer on top.
Picture WheelIcon() {
  Picture p = Picture::Icon(120, 120);
  cairo_t* cr = p.cr();
  const Rgba colors[6] = {palette::kPink, palette::kHoney, palette::kSky,
                          palette::kLeaf, palette::kRose,  palette::kCream};
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, 0, -0.08);
    // With a current point set, cairo_arc first draws a line to the start of the arc, so centre,
    // arc and close make a 60 degree wedge.
    cairo_arc(cr, 0, -0.08, 0.78, kPi / 3 * i, kPi / 3 * (i + 1));
    cairo_close_path(cr);
    FillFlat(cr, colors[i]);
    // Without this the earlier wedges would stay in the path and be filled again in the next
    // colour.
    cairo_new_path(cr);
  }
  Circle(cr, 0, -0.08, 0.78);
  Outline(cr, kLine);
  Circle(cr, 0, -0.08, 0.14);
  Paint(cr, palette::kWhite, kLine, 0);
  // The pointer's tip at 0.62 reaches past the wheel's top edge at 0.70, so it overlaps the rim
  // and has to be drawn after it.
  RoundedPolygon(cr, {{-0.16, 0.92}, {0.16, 0.92}, {0, 0.62}}, 0.04);
  Paint(cr, palette::kCoral, kLine);
  return p;
}

// A hammer over a little plate: the platform editor.
Picture EditorIcon() {
  Picture p = Picture::Icon(120, 120);
  cairo_t* cr = p.cr();
  RoundedRect(cr, 0, -0.62, 1.3, 0.3, 0.1);
  Paint(cr, palette::kPeach, kLine);
  cairo_save(cr);
  // With y up a negative angle turns clockwise, so this 36 degree tilt brings the head to the
  // upper right, near (0.29, 0.40), and the handle's foot down to the plate. The restore below
  // ends the tilt.
  cairo_rotate(cr, -kPi / 5);
  RoundedRect(cr, 0, -0.05, 0.18, 1.1, 0.06);
  Paint(cr, palette::kWoodDark, kLine);
  RoundedRect(cr, 0, 0.5, 0.7, 0.3, 0.08);
  Paint(cr, palette::kStone, kLine);
  cairo_restore(cr);
  return p;
}

// A calendar leaf with a star on it: the daily reward.
Picture DailyIcon() {
  Picture p = Picture::Icon(120, 120);
  cairo_t* cr = p.cr();
  RoundedRect(cr, 0, -0.08, 1.4, 1.3, 0.16);
  Paint(cr, palette::kWhite, kLine, 0.05);
  RoundedRect(cr, 0, 0.42, 1.4, 0.34, 0.12);
  Paint(cr, palette::kRose, kLine);
  // The two binder rings span 0.51 to 0.81 and so straddle the top edge of the page, which is why
  // they follow the header band.
  for (int side = -1; side <= 1; side += 2) {
    RoundedRect(cr, side * 0.38, 0.66, 0.14, 0.3, 0.06);
    Paint(cr, palette::kStone, kLine * 0.8);
  }
  Star(cr, 0, -0.25, 0.38, 0.17, 5);
  Paint(cr, palette::kHoney, kLine);
  return p;
}

// The list row of one achievement: a cream card with a slot for the trophy.
Picture AchievementRow() {
  Picture p = Picture::Icon(920, 210, 105);
  cairo_t* cr = p.cr();
  RoundedRect(cr, 0, -3, 904, 194, 34);
  FillFlat(cr, WithAlpha(palette::kOutline, 0.22));
  cairo_new_path(cr);
  RoundedRect(cr, 0, 3, 904, 194, 34);
  Paint(cr, Hex("FFF6EA"), 4, 0.06);
  // The slot's left edge is at -438 and the card's at -452, which leaves 14 pixels between them. A
  // trophy placed on this row has to be centred on the same point, 360 pixels left of the middle.
  Circle(cr, -360, 3, 78);
  Paint(cr, Lighten(palette::kPeach, 0.4), 3, -0.1);
  return p;
}

// The stamp a completed achievement shows in place of its button.
Picture DoneStamp() {
  Picture p = Picture::Icon(160, 120, 60);
  cairo_t* cr = p.cr();
  RoundedRect(cr, 0, 0, 150, 100, 30);
  Paint(cr, palette::kLeaf, 4, 0.15);
  // An open path, stroked and not filled. Its low point is at -26, since y points up.
  cairo_move_to(cr, -40, 0);
  cairo_line_to(cr, -10, -26);
  cairo_line_to(cr, 42, 26);
  Stroke(cr, palette::kWhite, 14);
  return p;
}

// An on/off switch: a pill with its knob right (on, green) or left (off, grey).
Picture Switch(bool on) {
  Picture p = Picture::Icon(200, 100, 50);
  cairo_t* cr = p.cr();
  // The radius is half the height, so the ends are full half circles. Both states share this pill
  // and differ in colour and knob side, so swapping the sprites doesn't shift the outline.
  RoundedRect(cr, 0, 0, 190, 86, 43);
  Paint(cr, on ? palette::kLeaf : palette::kStone, 4, 0.2);
  Circle(cr, on ? 52 : -52, 2, 34);
  Paint(cr, palette::kWhite, 4, 0.1);
  return p;
}

// A note (music) or a speaker (sound); muted ones are crossed out.
Picture MusicIcon(bool muted) {
  Picture p = Picture::Icon(120, 120);
  cairo_t* cr = p.cr();
  const Rgba c = muted ? palette::kStone : palette::kRose;
  Ellipse(cr, -0.32, -0.5, 0.24, 0.18);
  Paint(cr, c, kLine);
  Ellipse(cr, 0.42, -0.32, 0.24, 0.18);
  Paint(cr, c, kLine);
  // Stems and beam are a single concave polygon, so no outline shows where they meet. The stems
  // start at the height of the note heads' centres, and the left one covers the right edge of its
  // head.
  RoundedPolygon(cr,
                 {{-0.14, -0.5},
                  {-0.14, 0.62},
                  {0.62, 0.8},
                  {0.62, -0.32},
                  {0.5, -0.32},
                  {0.5, 0.52},
                  {-0.02, 0.4},
                  {-0.02, -0.5}},
                 0.03);
  Paint(cr, c, kLine);
  if (muted) {
    cairo_move_to(cr, -0.8, -0.8);
    cairo_line_to(cr, 0.8, 0.8);
    Stroke(cr, palette::kCoral, 0.16);
  }
  return p;
}

// The muted picture puts a cross where the sound waves would be, and the speaker itself keeps its
// place in both.
Picture SoundIcon(bool muted) {
  Picture p = Picture::Icon(120, 120);
  cairo_t* cr = p.cr();
  const Rgba c = muted ? palette::kStone : palette::kSky;
  RoundedPolygon(
      cr, {{-0.7, -0.25}, {-0.7, 0.25}, {-0.35, 0.25}, {0.05, 0.62}, {0.05, -0.62}, {-0.35, -0.25}}, 0.06);
  Paint(cr, c, kLine);
  if (muted) {
    cairo_move_to(cr, 0.3, -0.3);
    cairo_line_to(cr, 0.8, 0.3);
    cairo_move_to(cr, 0.3, 0.3);
    cairo_line_to(cr, 0.8, -0.3);
    Stroke(cr, palette::kCoral, 0.14);
  } else {
    for (int i = 1; i <= 2; ++i) {
      // The arcs are centred on the speaker's mouth, open 45 degrees up and down, and have radii
      // 0.28 and 0.56. Each is stroked before the next begins, otherwise cairo would join them
      // with a line.
      cairo_arc(cr, 0.05, 0, 0.28 * i, -kPi / 4, kPi / 4);
      Stroke(cr, c, 0.1);
    }
  }
  return p;
}

}  // namespace

// The paired switch and icon sprites come from one function with a flag, so a change to the shape
// reaches both states.
void MakeHandMenu(AssetSink& sink) {
  sink.Sprite("other", "ui_hand_strip", Strip(), "interface");
  sink.Sprite("other", "ui_hand_paw", Paw(), "interface");
  sink.Sprite("other", "ui_hand_button", ButtonFace(), "interface");
  sink.Sprite("other", "ui_icon_option", Gear(), "interface");
  sink.Sprite("other", "ui_icon_achievement", TrophyIcon(), "interface");
  sink.Sprite("other", "ui_icon_share", ShareIcon(), "interface");
  sink.Sprite("other", "ui_icon_wheel", WheelIcon(), "interface");
  sink.Sprite("other", "ui_icon_editor", EditorIcon(), "interface");
  sink.Sprite("other", "ui_icon_daily", DailyIcon(), "interface");
  sink.Sprite("other", "ui_achievement_row", AchievementRow(), "interface");
  sink.Sprite("other", "ui_achievement_done", DoneStamp(), "interface");
  sink.Sprite("other", "ui_switch_on", Switch(true), "interface");
  sink.Sprite("other", "ui_switch_off", Switch(false), "interface");
  sink.Sprite("other", "ui_icon_music", MusicIcon(false), "interface");
  sink.Sprite("other", "ui_icon_music_off", MusicIcon(true), "interface");
  sink.Sprite("other", "ui_icon_sound", SoundIcon(false), "interface");
  sink.Sprite("other", "ui_icon_sound_off", SoundIcon(true), "interface");
}

}  // namespace art
