/*
 * Draws the collection screens' pictures and hands them to the sink as sprites of one bundle and
 * one contact sheet family. MakeCollection calls one small builder per picture; a builder gets a
 * blank canvas from Pixels, or a finished card from Card, which itself starts with Pixels, and
 * layers shapes on it. Later shapes cover earlier ones, so the order of the drawing calls is part
 * of each design. The builders keep no state between them, so a picture can be changed without
 * touching the others.
 */
#include "tools/art_gen/CollectionArt.h"

#include <algorithm>
#include <string>

#include "tools/art_gen/Palette.h"
#include "tools/art_gen/Shapes.h"

namespace art {

namespace {

// Pictures drawn in the units of the rect they fill (y up, origin at the centre). The large ones (panels,
// pages, card frames) are stored at a quarter of the pixels and drawn stretched: they are soft shapes,
// and at full size they would hold megabytes of the first minute's image memory.
Picture Pixels(int width, int height) {
  // The limits are on the pixel area: 1060 x 420 is 445200 and is stored at 265 x 105, 180 x 200
  // is 36000 and is halved to 90 x 100, and 96 x 96 is 9216 and stays as it is.
  const int shrink = width * height > 100000 ? 4 : width * height > 12000 ? 2 : 1;
  // The unit scale comes from the unshrunk size, so drawing code uses full-size coordinates
  // whatever the shrink. The divisions are whole-number ones; the sizes used here divide evenly,
  // which keeps their proportions exact.
  return Picture::Icon(width / shrink, height / shrink, std::min(width, height) / 2.0);
}

// A rounded card with a soft shadow below and an outline.
Picture Card(int width, int height, const Rgba& fill, double radius, double outline = 5) {
  // The face sits 6 higher than its shadow, so only a strip of shadow shows below it. At height
  // 420 the face spans y -200 to 204 and the shadow -206 to 198, inside the canvas's -210 to 210.
  Picture p = Pixels(width, height);
  const double w = width - 12, h = height - 12;
  RoundedRect(p.cr(), 0, -4, w, h - 4, radius);
  FillFlat(p.cr(), WithAlpha(palette::kOutline, 0.22));
  // Without a fresh path the shadow's rectangle could be painted again along with the face.
  cairo_new_path(p.cr());
  RoundedRect(p.cr(), 0, 2, w, h - 4, radius);
  Paint(p.cr(), fill, outline, 0.06);
  return p;
}

// The editor's panel: a warm wooden shelf with a cream face.
Picture EditorPanel() {
  Picture p = Card(1060, 420, Hex("F9E7CF"), 40, 6);
  RoundedRect(p.cr(), 0, -10, 1010, 330, 28);
  Paint(p.cr(), Hex("FFF6E8"), 3, -0.05);
  // Nine pegs from x -448 to 448. At y 188 they sit in the wooden strip between the cream face's
  // top at 155 and the card's top at 204.
  for (int i = -4; i <= 4; ++i) {
    Circle(p.cr(), i * 112.0, 188, 6);
    FillFlat(p.cr(), WithAlpha(Hex("C9A27E"), 0.6));
  }
  return p;
}

Picture Tab() {
  Picture p = Pixels(230, 150);
  RoundedRect(p.cr(), 0, 6, 214, 150, 34);
  Paint(p.cr(), Hex("FFD9A8"), 5, 0.12);
  Gloss(p.cr(), -50, 40, 40, 12, 0.4);
  return p;
}

Picture TabIconPlate() {
  Picture p = Pixels(96, 96);
  Ellipse(p.cr(), 0, -8, 40, 16);
  Paint(p.cr(), Hex("F2B36B"), 4);
  Ellipse(p.cr(), 0, -2, 34, 11);
  FillFlat(p.cr(), Hex("FFE0B0"));
  cairo_new_path(p.cr());
  // The foot spans y -45 to -15 and is painted last, so it overlaps the plate, whose lower edge is
  // at -24.
  RoundedRect(p.cr(), 0, -30, 12, 30, 4);
  Paint(p.cr(), Hex("C98A55"), 3);
  return p;
}

Picture TabIconColor() {
  Picture p = Pixels(96, 96);
  const char* drops[] = {"FF8FA8", "8FD0F5", "FFD24D"};
  for (int i = 0; i < 3; ++i) {
    // The middle drop sits at y 10 and the outer two at -6. Neighbours are closer than two radii,
    // so each drop partly covers the one before it.
    Circle(p.cr(), -22 + i * 22.0, (i % 2) * 16.0 - 6, 18);
    Paint(p.cr(), Hex(drops[i]), 3);
  }
  return p;
}

Picture TabIconBackground() {
  Picture p = Pixels(96, 96);
  RoundedRect(p.cr(), 0, 0, 80, 64, 10);
  Paint(p.cr(), Hex("A8D8FF"), 4);
  cairo_move_to(p.cr(), -36, -26);
  cairo_line_to(p.cr(), -8, 8);
  cairo_line_to(p.cr(), 10, -10);
  cairo_line_to(p.cr(), 22, 2);
  cairo_line_to(p.cr(), 36, -26);
  cairo_close_path(p.cr());
  Paint(p.cr(), Hex("8FCB8F"), 3);
  Circle(p.cr(), 22, 18, 8);
  FillFlat(p.cr(), Hex("FFF0A0"));
  cairo_new_path(p.cr());
  return p;
}

// White on purpose: the editor tints the card (usable, locked, chosen).
Picture ItemCard() {
  Picture p = Card(180, 200, palette::kWhite, 30, 4);
  RoundedRect(p.cr(), 0, 0, 140, 150, 22);
  FillFlat(p.cr(), WithAlpha(palette::kOutline, 0.06));
  cairo_new_path(p.cr());
  return p;
}

// side -1 points left (previous page), +1 right (next page).
Picture Arrow(int side) {
  Picture p = Pixels(120, 160);
  // The sign of side mirrors the triangle: for +1 the base is at x -30 and the tip at 40, for -1
  // they are at 30 and -40.
  RoundedPolygon(p.cr(), {{-side * 30.0, 60}, {-side * 30.0, -60}, {side * 40.0, 0}}, 14);
  Paint(p.cr(), Hex("FF9FB0"), 5, 0.15);
  return p;
}

Picture Page() {
  Picture p = Card(880, 1160, Hex("FFF8EC"), 36, 5);
  // The ruled lines, 16 from y -500 to 460, gather in one path and are stroked together after the
  // loop. They start at x -390, clear of the binding, which ends at -409.
  for (int y = -500; y <= 500; y += 64) {
    cairo_move_to(p.cr(), -390, y);
    cairo_line_to(p.cr(), 390, y);
  }
  Stroke(p.cr(), WithAlpha(Hex("E9D6BE"), 0.5), 2);
  // The binding on the left edge.
  RoundedRect(p.cr(), -418, 0, 18, 1100, 8);
  FillFlat(p.cr(), WithAlpha(Hex("D9B48C"), 0.7));
  cairo_new_path(p.cr());
  return p;
}

Picture Dot() {
  Picture p = Pixels(30, 30);
  Circle(p.cr(), 0, 0, 12);
  FillFlat(p.cr(), palette::kWhite);
  cairo_new_path(p.cr());
  return p;
}

Picture Cell() {
  Picture p = Card(390, 230, Hex("FFEFD9"), 28, 4);
  Ellipse(p.cr(), 0, -78, 110, 18);
  FillFlat(p.cr(), WithAlpha(palette::kOutline, 0.1));
  cairo_new_path(p.cr());
  return p;
}

// White: the book tints it by the item's rank (grey while locked).
Picture Slot() {
  Picture p = Pixels(88, 88);
  RoundedRect(p.cr(), 0, 0, 80, 80, 18);
  Paint(p.cr(), palette::kWhite, 4, 0.1);
  return p;
}

Picture ShareIcon(bool pressed) {
  Picture p = Pixels(90, 90);
  const Rgba c = pressed ? Hex("D8F0D0") : palette::kWhite;
  // The pressed icon moves down by 4 as a whole, so every y below must include dy.
  const double dy = pressed ? -4 : 0;
  const double points[3][2] = {{-22, 0}, {22, 24}, {22, -24}};
  cairo_move_to(p.cr(), points[0][0], points[0][1] + dy);
  cairo_line_to(p.cr(), points[1][0], points[1][1] + dy);
  cairo_move_to(p.cr(), points[0][0], points[0][1] + dy);
  cairo_line_to(p.cr(), points[2][0], points[2][1] + dy);
  Stroke(p.cr(), c, 7);
  // The knots go on after the lines, so they hide the line ends.
  for (const auto& point : points) {
    Circle(p.cr(), point[0], point[1] + dy, 12);
    Paint(p.cr(), c, 3);
  }
  return p;
}

Picture Logo() {
  Picture p = Pixels(220, 110);
  RoundedRect(p.cr(), 0, 0, 210, 100, 40);
  Paint(p.cr(), Hex("FF8FA8"), 5, 0.12);
  for (int side = -1; side <= 1; side += 2) {
    RoundedPolygon(p.cr(), {{side * 60.0, 30}, {side * 80.0, 62}, {side * 40.0, 40}}, 5);
    Paint(p.cr(), Hex("FF8FA8"), 4);
  }
  Circle(p.cr(), -28, 8, 8);
  Circle(p.cr(), 28, 8, 8);
  FillFlat(p.cr(), palette::kOutline);
  cairo_new_path(p.cr());
  Heart(p.cr(), 0, -18, 22);
  FillFlat(p.cr(), palette::kWhite);
  cairo_new_path(p.cr());
  return p;
}

Picture PhotoFrame() {
  Picture p = Card(860, 1060, palette::kWhite, 30, 6);
  // The photo area is raised by 60, which leaves about 54 of card above it and 170 below.
  RoundedRect(p.cr(), 0, 60, 760, 820, 12);
  Stroke(p.cr(), WithAlpha(palette::kOutline, 0.25), 4);
  return p;
}

Picture ItemFrame() {
  Picture p = Card(820, 1000, Hex("FFF6E8"), 40, 6);
  RoundedRect(p.cr(), 0, 180, 640, 560, 30);
  FillFlat(p.cr(), WithAlpha(Hex("3A2A4A"), 0.85));
  cairo_new_path(p.cr());
  return p;
}

// Rank outlines: N silver, R blue, SR gold; one, two or three pips tell them apart without colour.
const char* RankColor(int rank) { return rank == 2 ? "FFD24D" : rank == 1 ? "6FB7E8" : "D8DCE6"; }

Picture RankOutline(int rank) {
  Picture p = Pixels(380, 380);
  RoundedRect(p.cr(), 0, 0, 340, 340, 48);
  // The dark stroke is 22 wide and the coloured one on the same edge 14, so 4 of dark remains on
  // either side of the colour.
  Stroke(p.cr(), palette::kOutline, 22);
  RoundedRect(p.cr(), 0, 0, 340, 340, 48);
  Stroke(p.cr(), Hex(RankColor(rank)), 14);
  for (int i = 0; i <= rank; ++i) {
    // Centres the pips on the bottom edge: rank 1 gives x -17 and 17, rank 2 gives -34, 0 and 34.
    // Dividing by 2.0 keeps the half step that rank 1 needs.
    Circle(p.cr(), (i - rank / 2.0) * 34, -170, 12);
    Paint(p.cr(), Hex(RankColor(rank)), 4);
  }
  return p;
}

Picture RankBadgePicture(int rank) {
  Picture p = Pixels(120, 120);
  Star(p.cr(), 0, 0, 54, 26, 5);
  Paint(p.cr(), Hex(RankColor(rank)), 5, 0.15);
  RankBadge(p.cr(), 0, -4, 22, rank, 3);
  return p;
}

}  // namespace

void MakeCollection(AssetSink& sink) {
  const std::string b = "platformeditor";
  const std::string f = "collection";
  sink.Sprite(b, "editor_panel", EditorPanel(), f);
  sink.Sprite(b, "editor_tab", Tab(), f);
  sink.Sprite(b, "editor_icon_plate", TabIconPlate(), f);
  sink.Sprite(b, "editor_icon_color", TabIconColor(), f);
  sink.Sprite(b, "editor_icon_background", TabIconBackground(), f);
  sink.Sprite(b, "editor_item_card", ItemCard(), f);
  sink.Sprite(b, "album_arrow_prev", Arrow(-1), f);
  sink.Sprite(b, "album_arrow_next", Arrow(1), f);
  sink.Sprite(b, "album_page", Page(), f);
  sink.Sprite(b, "album_dot", Dot(), f);
  sink.Sprite(b, "album_cell", Cell(), f);
  sink.Sprite(b, "album_slot", Slot(), f);
  sink.Sprite(b, "share_icon", ShareIcon(false), f);
  sink.Sprite(b, "share_icon_pressed", ShareIcon(true), f);
  sink.Sprite(b, "share_logo", Logo(), f);
  sink.Sprite(b, "card_frame_photo", PhotoFrame(), f);
  sink.Sprite(b, "card_frame_item", ItemFrame(), f);
  // The rank number ends the sprite name, so card_outline_2 and card_rank_2 are the gold pair.
  for (int rank = 0; rank < 3; ++rank) {
    sink.Sprite(b, "card_outline_" + std::to_string(rank), RankOutline(rank), f);
    sink.Sprite(b, "card_rank_" + std::to_string(rank), RankBadgePicture(rank), f);
  }
}

}  // namespace art
