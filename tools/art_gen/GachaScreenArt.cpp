#include "tools/art_gen/GachaScreenArt.h"

#include <cmath>
#include <string>

#include "tools/art_gen/InterfaceArt.h"
#include "tools/art_gen/Shapes.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

void SetColor(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// A capsule seen in the machine's dome: a ball split into a coloured and a cream half.
void DomeCapsule(cairo_t* cr, double x, double y, double r, const Rgba& color, double tilt) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, tilt);
  Circle(cr, 0, 0, r);
  FillSoft(cr, palette::kCream, 0.2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, r, 0, kPi);
  cairo_close_path(cr);
  FillSoft(cr, color, 0.25);
  Circle(cr, 0, 0, r);
  Outline(cr, 5);
  cairo_restore(cr);
}

// A gacha machine, 520 x 720 pixels in pixel units around its centre: a glass dome full of capsules
// on a body in the machine's colour, with the turning knob and the chute the capsules leave by.
Picture Machine(const Rgba& body) {
  Picture p = Picture::Icon(520, 720, 260);
  cairo_t* cr = p.cr();
  DropShadow(cr, 0, -338, 210, 22, 0.25);
  // Body.
  RoundedRect(cr, 0, -150, 420, 380, 48);
  Paint(cr, body, 8, 0.3);
  RoundedRect(cr, 0, -150, 360, 320, 34);
  Stroke(cr, WithAlpha(palette::kWhite, 0.45), 6);
  // Foot.
  RoundedRect(cr, 0, -325, 460, 50, 20);
  Paint(cr, Darken(body, 0.25), 8, 0.2);
  // Knob: a round plate with a cross handle.
  Circle(cr, -70, -110, 62);
  Paint(cr, palette::kWhite, 7, 0.15);
  RoundedRect(cr, -70, -110, 104, 26, 13);
  Paint(cr, palette::kGold, 5, 0.2);
  RoundedRect(cr, -70, -110, 26, 104, 13);
  Paint(cr, palette::kGold, 5, 0.2);
  // Coin slot and chute.
  RoundedRect(cr, 110, -70, 34, 90, 17);
  Paint(cr, Darken(body, 0.45), 5, 0);
  RoundedRect(cr, 95, -240, 130, 96, 30);
  Paint(cr, palette::kInk, 7, 0.05);
  RoundedRect(cr, 95, -254, 96, 52, 20);
  FillFlat(cr, Darken(palette::kInk, 0.3));
  // Dome collar.
  RoundedRect(cr, 0, 50, 360, 46, 20);
  Paint(cr, Darken(body, 0.2), 7, 0.2);
  // Glass dome with capsules.
  Circle(cr, 0, 190, 190);
  SetColor(cr, WithAlpha(Lighten(palette::kSky, 0.6), 0.55));
  cairo_fill(cr);
  cairo_save(cr);
  Circle(cr, 0, 190, 184);
  cairo_clip(cr);
  const Rgba colors[] = {RankColor(0),   RankColor(1),   RankColor(2),
                         palette::kPink, palette::kMint, palette::kLilac};
  const double spots[][2] = {{-110, 90}, {-30, 70},  {60, 88},   {130, 110}, {-140, 170},
                             {-60, 150}, {20, 160},  {100, 180}, {-90, 230}, {0, 240},
                             {80, 250},  {-30, 310}, {50, 320},  {150, 240}};
  int i = 0;
  for (const auto& s : spots) {
    DomeCapsule(cr, s[0], s[1], 44, colors[i % 6], i * 0.7);
    ++i;
  }
  cairo_restore(cr);
  Circle(cr, 0, 190, 190);
  Outline(cr, 8);
  Gloss(cr, -80, 280, 50, 28, 0.6);
  // Top cap.
  RoundedRect(cr, 0, 385, 120, 34, 16);
  Paint(cr, Darken(body, 0.2), 7, 0.2);
  return p;
}

// A rank badge: a rounded tag in the rank's colour with its letters.
Picture RankTag(int rank) {
  Picture p = Picture::Icon(220, 120, 60);
  cairo_t* cr = p.cr();
  const Rgba color = rank == 0 ? palette::kSlate : rank == 1 ? Hex("2E7BE0") : Hex("9B3BF2");
  RoundedRect(cr, 0, -3, 204, 100, 40);
  FillFlat(cr, WithAlpha(palette::kOutline, 0.3));
  cairo_new_path(cr);
  RoundedRect(cr, 0, 3, 204, 100, 40);
  Paint(cr, color, 6, 0.3);
  const char* letters[] = {"N", "R", "SR"};
  TextPath(cr, letters[rank], 0, 4, 74);
  SetColor(cr, palette::kWhite);
  cairo_fill_preserve(cr);
  Stroke(cr, Darken(color, 0.5), 3);
  if (rank == 2) {
    Star(cr, -82, 34, 16, 7, 5);
    Star(cr, 84, -30, 12, 5, 5);
    SetColor(cr, palette::kLemon);
    cairo_fill(cr);
  }
  return p;
}

// The frame of a card of that rank at the card's size, 600 x 790 pixels: a thick border, plain for N,
// doubled for R, with corner gems for SR. Its inside is clear, so the card face shows through.
Picture CardOutline(int rank) {
  Picture p = Picture::Icon(600, 790, 300);
  cairo_t* cr = p.cr();
  const Rgba color = rank == 0 ? palette::kStone : rank == 1 ? Hex("4A90E8") : Hex("A65BFF");
  RoundedRect(cr, 0, 0, 568, 758, 52);
  Stroke(cr, palette::kOutline, 30);
  RoundedRect(cr, 0, 0, 568, 758, 52);
  Stroke(cr, color, 20);
  if (rank >= 1) {
    RoundedRect(cr, 0, 0, 526, 716, 38);
    Stroke(cr, Lighten(color, 0.45), 7);
  }
  if (rank >= 2) {
    for (int sx = -1; sx <= 1; sx += 2)
      for (int sy = -1; sy <= 1; sy += 2) {
        GemShape(cr, sx * 262, sy * 357, 54, 64);
        Paint(cr, palette::kLemon, 5, 0.3);
      }
  }
  return p;
}

Picture CardFace() {
  Picture p = Picture::Icon(300, 400, 150);
  RoundedRect(p.cr(), 0, 0, 290, 390, 30);
  Paint(p.cr(), palette::kCream, 0, 0.12);
  RoundedRect(p.cr(), 0, 118, 250, 120, 20);
  FillFlat(p.cr(), WithAlpha(palette::kWhite, 0.55));
  return p;
}

Picture Smoke() {
  Picture p = Picture::Icon(360, 160, 80);
  cairo_t* cr = p.cr();
  const double puffs[][3] = {{-120, -20, 48}, {-60, 10, 62}, {10, 20, 70}, {80, 4, 58}, {135, -22, 42}};
  for (const auto& s : puffs) Circle(cr, s[0], s[1], s[2]);
  FillSoft(cr, WithAlpha(palette::kWhite, 0.9), 0.1);
  return p;
}

// A cat's paw pointing down: the hint to tap the capsule.
Picture Paw() {
  Picture p = Picture::Icon(160, 200, 80);
  cairo_t* cr = p.cr();
  Ellipse(cr, 0, -30, 56, 50);
  Paint(cr, palette::kWhite, 6, 0.15);
  const double toes[][2] = {{-44, 28}, {-15, 48}, {17, 48}, {45, 28}};
  for (const auto& t : toes) {
    Circle(cr, t[0], t[1], 20);
    Paint(cr, palette::kWhite, 5, 0.15);
  }
  Ellipse(cr, 0, -36, 26, 22);
  FillFlat(cr, palette::kPink);
  for (const auto& t : toes) {
    Circle(cr, t[0], t[1], 9);
    FillFlat(cr, palette::kPink);
  }
  return p;
}

}  // namespace

void MakeGachaScreens(AssetSink& sink) {
  sink.Sprite("other", "Machine_Red", Machine(palette::kRed), "gacha_screens");
  sink.Sprite("other", "Machine_Blue", Machine(palette::kOcean), "gacha_screens");
  sink.Sprite("other", "Machine_Purple", Machine(palette::kPlum), "gacha_screens");
  for (int rank = 0; rank < 3; ++rank) {
    const std::string r = std::to_string(rank);
    sink.Sprite("other", "Gacha_Rank_" + r, RankTag(rank), "gacha_screens");
    sink.Sprite("other", "Gacha_Outline_" + r, CardOutline(rank), "gacha_screens");
  }
  sink.Sprite("other", "Gacha_Card", CardFace(), "gacha_screens");
  sink.Sprite("other", "Gacha_Smoke", Smoke(), "gacha_screens");
  sink.Sprite("other", "Gacha_Paw", Paw(), "gacha_screens");
}

}  // namespace art
