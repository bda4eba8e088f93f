/*
 * Builds the cat shop, offer, gift reel and speed-up pictures and hands each one to an AssetSink
 * under the bundle "other". Every helper draws on a Picture of its own and returns it by value, so
 * the pictures share no state and can be made in any order. Within one picture the order matters:
 * later shapes cover earlier ones, and a path must be painted and cleared before the next is
 * built. Most canvases pass half their shorter side as the half extent, which makes one drawing
 * unit equal one pixel; those that omit it draw in -1..1.
 */
#include "tools/art_gen/ShopArt.h"

#include <cmath>
#include <string>

#include "tools/art_gen/InterfaceArt.h"
#include "tools/art_gen/Shapes.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A card the width of a list: soft fill, warm outline.
Picture Card(int width, int height, const Rgba& fill) {
  // Half the height gives one unit per pixel only while the card is at least as wide as it is
  // tall.
  Picture p = Picture::Icon(width, height, height / 2.0);
  // The shadow has the card's size but sits 5 units lower. At height 200 it spans -96..90 and the
  // card -91..95, so just a thin strip shows below.
  RoundedRect(p.cr(), 0, -3, width - 10, height - 14, 34);
  FillFlat(p.cr(), WithAlpha(palette::kOutline, 0.2));
  // Path builders only add to the current path, so anything left of the shadow's path would be
  // painted again with the card.
  cairo_new_path(p.cr());
  RoundedRect(p.cr(), 0, 2, width - 10, height - 14, 34);
  Paint(p.cr(), fill, 4, 0.08);
  return p;
}

// A price tag: a pill with a notch hole on its left end.
Picture PriceTag(const Rgba& color) {
  Picture p = Button(300, 120, color);
  // The position counts on Button's frame being one unit per pixel: the left edge is then at -150
  // and the hole's centre 32 units inside it.
  Circle(p.cr(), -118, 6, 9);
  FillFlat(p.cr(), Darken(color, 0.35));
  cairo_new_path(p.cr());
  return p;
}

// The plate a locked row shows where its buy button would be: grey, with a padlock.
Picture LockedPlate() {
  Picture p = Button(300, 120, palette::kStone);
  cairo_t* cr = p.cr();
  // With y pointing up, the arc from 0 to pi is the upper half circle. Stroking it 12 wide in the
  // outline colour and then 6 wide in grey leaves a 3-unit rim on both sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 14, 20, 0, kPi);
  Stroke(cr, palette::kOutline, 12);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 14, 20, 0, kPi);
  Stroke(cr, palette::kSlate, 6);
  // The lock body reaches up to y = 15, just over the arc's ends at y = 14, so it must be drawn
  // after them to hide them.
  RoundedRect(cr, 0, -8, 62, 46, 9);
  Paint(cr, palette::kHoney, 4);
  Circle(cr, 0, -6, 6);
  FillFlat(cr, palette::kOutline);
  cairo_new_path(cr);
  return p;
}

// Leaves a spiky closed path for the caller to paint. Corners alternate between the outer and
// inner radius, starting with a tip at the right: 14 points give 28 corners, pi/14 apart.
void Burst(cairo_t* cr, double outer, double inner, int points) {
  std::vector<Point> corners;
  for (int i = 0; i < points * 2; ++i) {
    const double a = i * kPi / points, r = i % 2 ? inner : outer;
    corners.push_back({r * std::cos(a), r * std::sin(a)});
  }
  RoundedPolygon(cr, corners, 3);
}

// The discount badge on a price: a red burst with "-20%".
Picture DiscountBadge() {
  Picture p = Picture::Icon(120, 120, 60);
  Burst(p.cr(), 56, 46, 14);
  Paint(p.cr(), palette::kRed, 4, 0.2);
  TextPath(p.cr(), "-20%", 0, 0, 30);
  FillFlat(p.cr(), palette::kWhite);
  cairo_new_path(p.cr());
  return p;
}

// The discount button: a coral tag with "-20%" on it.
Picture DiscountTag() {
  Picture p = Picture::Icon(170, 90, 45);
  cairo_t* cr = p.cr();
  RoundedPolygon(cr, {{-80, 0}, {-50, 38}, {80, 38}, {80, -38}, {-50, -38}}, 10);
  Paint(cr, palette::kCoral, 4, 0.22);
  Circle(cr, -48, 0, 7);
  FillFlat(cr, palette::kWhite);
  cairo_new_path(cr);
  // The text is centred at 18 rather than 0 because the pointed end and its hole take up the left
  // side; the free space runs from about -41 to 80.
  TextPath(cr, "-20%", 18, 0, 34);
  FillFlat(cr, palette::kWhite);
  cairo_new_path(cr);
  return p;
}

// A present: box, lid and a bow.
void Present(cairo_t* cr, const Rgba& box, const Rgba& ribbon) {
  RoundedRect(cr, 0, -0.25, 1.3, 1.0, 0.1);
  Paint(cr, box, 0.06);
  RoundedRect(cr, 0, 0.35, 1.5, 0.34, 0.08);
  Paint(cr, Lighten(box, 0.15), 0.06);
  // The ribbon spans -0.77..0.57, past both the box bottom and the lid top, so it has to follow
  // both.
  RoundedRect(cr, 0, -0.1, 0.26, 1.34, 0.03);
  Paint(cr, ribbon, 0.05, 0.1);
  for (int side = -1; side <= 1; side += 2) {
    Ellipse(cr, side * 0.24, 0.68, 0.24, 0.15);
    Paint(cr, ribbon, 0.05);
  }
  // The two loops just touch at x = 0; the knot covers that joint.
  Circle(cr, 0, 0.64, 0.1);
  Paint(cr, Darken(ribbon, 0.1), 0.05);
  Gloss(cr, -0.42, 0.05, 0.08, 0.14, 0.45);
}

Picture GiftBox() {
  Picture p = Picture::Icon(220, 220);
  Present(p.cr(), palette::kSky, palette::kRose);
  return p;
}

// The reels' frame: a gold cabinet with three windows.
Picture ReelWindow() {
  Picture p = Picture::Icon(760, 320, 160);
  cairo_t* cr = p.cr();
  RoundedRect(cr, 0, 0, 748, 308, 40);
  Paint(cr, palette::kHoney, 6, 0.25);
  for (int i = -1; i <= 1; ++i) {
    // The windows are opaque dark panels, not holes, so a reel shows only if it is drawn over this
    // picture.
    RoundedRect(cr, i * 236, 0, 212, 250, 22);
    FillFlat(cr, palette::kOutline);
    cairo_new_path(cr);
  }
  for (int i = 0; i < 10; ++i) {
    Circle(cr, -340 + i * 75.5, 142, 6);
    FillFlat(cr, palette::kLemon);
    cairo_new_path(cr);
  }
  return p;
}

// One reel: a tall strip of symbols (cat face, gem, coin, star), drawn twice so it can loop.
Picture ReelStrip() {
  Picture p = Picture::Icon(200, 960, 100);
  cairo_t* cr = p.cr();
  RoundedRect(cr, 0, 0, 200, 960, 16);
  FillFlat(cr, palette::kWhite);
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    // Eight cells of 120 units fill the 960 height, with centres from 420 down to -420. The
    // symbols repeat every four cells, so a shift of 480 brings the same symbols back into place.
    const double y = 420 - i * 120;
    // Save and restore keep each cell's move and scale from adding to the next. Line widths scale
    // too: 0.08 becomes about 3.4 pixels.
    cairo_save(cr);
    cairo_translate(cr, 0, y);
    cairo_scale(cr, 42, 42);
    switch (i % 4) {
      case 0:
        Circle(cr, 0, 0, 0.9);
        Paint(cr, palette::kOrange, 0.08);
        for (int side = -1; side <= 1; side += 2) {
          RoundedPolygon(cr, {{side * 0.75, 0.3}, {side * 0.8, 1.15}, {side * 0.2, 0.75}}, 0.08);
          Paint(cr, palette::kOrange, 0.08);
          Circle(cr, side * 0.32, 0.1, 0.12);
          FillFlat(cr, palette::kOutline);
          cairo_new_path(cr);
        }
        break;
      case 1:
        GemShape(cr, 0, 0, 1.6, 1.4);
        Paint(cr, Hex("8FD0F5"), 0.08);
        break;
      case 2:
        Circle(cr, 0, 0, 0.85);
        Paint(cr, palette::kGold, 0.08);
        Circle(cr, 0, 0, 0.55);
        Stroke(cr, Darken(palette::kGold, 0.25), 0.08);
        break;
      default:
        Star(cr, 0, 0, 0.95, 0.42, 5);
        Paint(cr, palette::kPink, 0.08, 0.3);
        break;
    }
    cairo_restore(cr);
  }
  return p;
}

// The small white star is turned by 45 degrees so its tips fall between those of the large one.
// Neither has an outline.
Picture Sparkle() {
  Picture p = Picture::Icon(120, 120);
  Star(p.cr(), 0, 0, 0.95, 0.22, 4);
  FillFlat(p.cr(), palette::kLemon);
  cairo_new_path(p.cr());
  Star(p.cr(), 0, 0, 0.5, 0.12, 4, 45);
  FillFlat(p.cr(), palette::kWhite);
  cairo_new_path(p.cr());
  return p;
}

// A video icon: a little screen with a play triangle; pressed, it sits lower and darker.
Picture VideoIcon(bool pressed) {
  // Here a unit is not a pixel: 60 units cover half of the 100-pixel height, about 0.83 pixels per
  // unit. The 104-unit screen is thus about 87 pixels wide.
  Picture p = Picture::Icon(120, 100, 60);
  cairo_t* cr = p.cr();
  const double dy = pressed ? -4 : 0;
  const Rgba face = pressed ? Darken(palette::kSky, 0.2) : palette::kSky;
  RoundedRect(cr, 0, dy, 104, 80, 16);
  Paint(cr, face, 4, 0.2);
  RoundedPolygon(cr, {{-14, 20 + dy}, {-14, -20 + dy}, {22, dy}}, 4);
  FillFlat(cr, palette::kWhite);
  cairo_new_path(cr);
  return p;
}

// A pile of n gems.
Picture GemPile(int n) {
  Picture p = Picture::Icon(300, 240, 120);
  cairo_t* cr = p.cr();
  // Rows of three, two and one, listed bottom first so upper gems overlap lower ones. A count of 4
  // fills the bottom row and the left place above it; counts above 6 still draw six.
  const Point places[] = {{-70, -50}, {0, -55}, {70, -50}, {-35, 10}, {35, 10}, {0, 70}};
  DropShadow(cr, 0, -95, 130, 18);
  for (int i = 0; i < n && i < 6; ++i) {
    GemShape(cr, places[i].x, places[i].y, 96, 84);
    Paint(cr, i % 2 ? Hex("8FD0F5") : Hex("B9A4F2"), 4);
    Gloss(cr, places[i].x - 20, places[i].y + 22, 9, 5);
  }
  return p;
}

// The five-fold profit: a stack of coins with a big "x5".
Picture ProfitFive() {
  Picture p = Picture::Icon(360, 260, 130);
  cairo_t* cr = p.cr();
  // Discs rise by 30 units, each covering part of the one below, and the upright coin then covers
  // the top of the stack.
  for (int i = 0; i < 4; ++i) {
    Ellipse(cr, -80, -90 + i * 30, 70, 26);
    Paint(cr, palette::kGold, 4);
  }
  Circle(cr, -80, 40, 60);
  Paint(cr, palette::kGold, 4);
  TextPath(cr, "x5", 70, 0, 120);
  // FillSoft keeps the text path, so Outline can stroke the same letters before clearing it.
  FillSoft(cr, palette::kCoral, 0.3);
  Outline(cr, 6);
  return p;
}

// The starter pack: a purple chest with a glow.
Picture NoobChest() {
  Picture p = Picture::Icon(400, 340, 170);
  cairo_t* cr = p.cr();
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 20, 10, 0, 20, 170);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.9);
  // The glow reaches zero alpha at radius 170, the radius of the circle filled below, so the
  // circle shows no rim.
  cairo_pattern_add_color_stop_rgba(glow, 1, 0.8, 0.7, 0.96, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, 0, 20, 170, 0, 2 * kPi);
  cairo_fill(cr);
  // The context holds its own reference to the pattern while it is the source; this releases the
  // one from creation.
  cairo_pattern_destroy(glow);
  RoundedRect(cr, 0, -60, 260, 130, 18);
  Paint(cr, palette::kPlum, 5);
  cairo_move_to(cr, -130, 5);
  // The lid's curve peaks at about y = 69, not at the control points' 90.
  cairo_curve_to(cr, -130, 90, 130, 90, 130, 5);
  cairo_close_path(cr);
  Paint(cr, palette::kLilac, 5);
  RoundedRect(cr, 0, -40, 44, 56, 8);
  Paint(cr, palette::kGold, 4);
  for (int side = -1; side <= 1; side += 2) {
    RoundedRect(cr, side * 100, -45, 20, 150, 6);
    Paint(cr, palette::kGold, 3);
  }
  Star(cr, 0, 110, 30, 12, 5);
  Paint(cr, palette::kLemon, 3, 0.3);
  return p;
}

// The speed-up band across the screen.
Picture SpeedBand() {
  Picture p = Picture::Icon(1080, 300, 150);
  cairo_t* cr = p.cr();
  cairo_rectangle(cr, -540, -130, 1080, 260);
  // The gradient's ends match the band's top and bottom edges, so the whole colour range is used.
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 130, 0, -130);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0.62, 0.82, 0.98, 0.95);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0.4, 0.65, 0.88, 0.95);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
  for (int side = -1; side <= 1; side += 2) {
    cairo_rectangle(cr, -540, side * 130 - 6, 1080, 12);
    FillFlat(cr, palette::kWhite);
    cairo_new_path(cr);
  }
  for (int i = 0; i < 6; ++i) {
    // Streaks alternate between y = -60 and y = 50. Their centres run from -480 to 470, which
    // keeps all six inside the 1080 width.
    RoundedRect(cr, -480 + i * 190, -60 + (i % 2) * 110, 120, 10, 5);
    FillFlat(cr, WithAlpha(palette::kWhite, 0.6));
    cairo_new_path(cr);
  }
  return p;
}

Picture SpeedLabel() {
  Picture p = Picture::Icon(420, 220, 110);
  TextPath(p.cr(), "2X", 0, 0, 190);
  FillSoft(p.cr(), palette::kLemon, 0.35);
  Outline(p.cr(), 8);
  return p;
}

// The rolling ball: a striped ball of yarn.
Picture SpeedBall() {
  Picture p = Picture::Icon(180, 180);
  cairo_t* cr = p.cr();
  Circle(cr, 0, 0, 0.9);
  Paint(cr, palette::kPink, 0.07);
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, -0.75, i * 0.3);
    // One control point lies above the strand's line and the other below it, which bends each
    // strand into a flat S.
    cairo_curve_to(cr, -0.3, i * 0.3 + 0.25, 0.3, i * 0.3 - 0.25, 0.75, i * 0.3);
    Stroke(cr, Darken(palette::kPink, 0.2), 0.06);
  }
  Gloss(cr, -0.35, 0.4, 0.16, 0.1);
  return p;
}

}  // namespace

void MakeShop(AssetSink& sink) {
  sink.Sprite("other", "shop_panel", PanelOf(960, 1560, palette::kCream), "shop");
  sink.Sprite("other", "shop_row", Card(880, 200, Hex("F7E6D2")), "shop");
  sink.Sprite("other", "shop_gift_bar", Card(880, 220, Lighten(palette::kPink, 0.5)), "shop");
  sink.Sprite("other", "shop_price_coin", PriceTag(palette::kLeaf), "shop");
  sink.Sprite("other", "shop_price_gem", PriceTag(palette::kOcean), "shop");
  sink.Sprite("other", "shop_locked", LockedPlate(), "shop");
  sink.Sprite("other", "shop_discount_badge", DiscountBadge(), "shop");
  sink.Sprite("other", "shop_discount_tag", DiscountTag(), "shop");
  sink.Sprite("other", "shop_gift_box", GiftBox(), "shop");
  sink.Sprite("other", "gift_reel_window", ReelWindow(), "shop");
  sink.Sprite("other", "gift_reel_strip", ReelStrip(), "shop");
  sink.Sprite("other", "gift_sparkle", Sparkle(), "shop");
  sink.Sprite("other", "offer_video", VideoIcon(false), "shop");
  sink.Sprite("other", "offer_video_pressed", VideoIcon(true), "shop");
  // The number is both the name's suffix and the gem count, so going past 6 would also need more
  // places in GemPile.
  for (int n = 4; n <= 6; ++n) sink.Sprite("other", "offer_gems_" + std::to_string(n), GemPile(n), "shop");
  sink.Sprite("other", "offer_profit_5x", ProfitFive(), "shop");
  sink.Sprite("other", "offer_noob_chest", NoobChest(), "shop");
  sink.Sprite("other", "speedup_band", SpeedBand(), "shop");
  sink.Sprite("other", "speedup_label", SpeedLabel(), "shop");
  sink.Sprite("other", "speedup_ball", SpeedBall(), "shop");
}

}  // namespace art
