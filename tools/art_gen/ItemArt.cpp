/*
 * Makes one icon per row of the item table by branching on the row's feature text, and sends it to
 * the sink under the item's id. Simple items are drawn by the small functions here straight into
 * the icon's frame, about 1 unit from the centre to each edge. Plates and cat parts reuse the
 * world-size drawings through FitInto, while backgrounds are scaled and clipped by hand. A feature
 * that matches no branch still gets an icon, a plain rank badge.
 */
#include "tools/art_gen/ItemArt.h"

#include <cmath>
#include <string>

#include "tools/art_gen/CatShape.h"
#include "tools/art_gen/DecorationArt.h"
#include "tools/art_gen/FieldArt.h"
#include "tools/art_gen/IconFit.h"
#include "tools/art_gen/SceneryArt.h"
#include "tools/art_gen/Shapes.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kIcon = 128;
constexpr double kLine = 0.06;

void SetColor(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void PawPrint(cairo_t* cr, double x, double y, double s, const Rgba& c) {
  Ellipse(cr, x, y - 0.15 * s, 0.32 * s, 0.26 * s);
  for (int i = 0; i < 4; ++i) {
    const double a = kPi * (0.2 + 0.2 * i);
    Circle(cr, x + 0.42 * s * std::cos(a + kPi * 0.0) * (i < 2 ? -1 : 1) * (i % 2 ? 0.55 : 1),
           y + 0.25 * s + (i == 1 || i == 2 ? 0.12 * s : 0), 0.12 * s);
  }
  SetColor(cr, c);
  cairo_fill(cr);
}

void Coin(cairo_t* cr) {
  Circle(cr, 0, 0, 0.8);
  Paint(cr, palette::kGold, kLine);
  Circle(cr, 0, 0, 0.6);
  Stroke(cr, Darken(palette::kGold, 0.2), 0.05);
  PawPrint(cr, 0, -0.05, 0.75, Darken(palette::kGold, 0.25));
  Gloss(cr, -0.35, 0.4, 0.15, 0.1);
}

void Gem(cairo_t* cr, const Rgba& c) {
  GemShape(cr, 0, 0, 1.6, 1.4);
  Paint(cr, c, kLine);
  // The facet lines are separate sub paths stroked together. They follow the size given to
  // GemShape: 0.8 is half its width and 0.7 half its height.
  cairo_move_to(cr, -0.8, 0.25);
  cairo_line_to(cr, 0.8, 0.25);
  cairo_move_to(cr, -0.3, 0.7);
  cairo_line_to(cr, 0, 0.25);
  cairo_line_to(cr, 0.3, 0.7);
  cairo_move_to(cr, 0, 0.25);
  cairo_line_to(cr, 0, -0.7);
  Stroke(cr, WithAlpha(palette::kWhite, 0.6), 0.04);
  Gloss(cr, -0.35, 0.42, 0.14, 0.08);
}

void Note(cairo_t* cr) {
  cairo_save(cr);
  cairo_rotate(cr, 0.15);
  RoundedRect(cr, 0, 0, 1.7, 1.0, 0.12);
  Paint(cr, palette::kMint, kLine);
  Circle(cr, 0, 0, 0.28);
  Paint(cr, palette::kLeaf, 0.04);
  cairo_restore(cr);
}

void Clock(cairo_t* cr) {  // longer time away
  Circle(cr, 0, 0, 0.8);
  Paint(cr, palette::kSky, kLine);
  Circle(cr, 0, 0, 0.62);
  Paint(cr, palette::kWhite, 0.04);
  cairo_move_to(cr, 0, 0.42);
  cairo_line_to(cr, 0, 0);
  cairo_line_to(cr, 0.3, -0.12);
  Stroke(cr, palette::kOutline, 0.08);
  Circle(cr, 0.55, 0.55, 0.22);
  Paint(cr, palette::kLemon, 0.04);
}

void Hourglass(cairo_t* cr) {  // faster boxes
  RoundedRect(cr, 0, 0.75, 1.2, 0.18, 0.08);
  Paint(cr, palette::kWood, kLine);
  RoundedRect(cr, 0, -0.75, 1.2, 0.18, 0.08);
  Paint(cr, palette::kWood, kLine);
  // Both bulbs are one polygon that narrows to 0.16 at the middle, so no outline crosses the neck.
  RoundedPolygon(cr, {{-0.45, 0.65}, {0.45, 0.65}, {0.08, 0}, {0.45, -0.65}, {-0.45, -0.65}, {-0.08, 0}},
                 0.06);
  Paint(cr, Lighten(palette::kSky, 0.4), kLine);
  RoundedPolygon(cr, {{-0.3, -0.6}, {0.3, -0.6}, {0, -0.25}}, 0.04);
  FillFlat(cr, palette::kHoney);
  cairo_new_path(cr);
}

void BoxUp(cairo_t* cr) {  // better boxes
  RoundedRect(cr, -0.1, -0.25, 1.2, 1.0, 0.15);
  Paint(cr, palette::kPeach, kLine);
  RoundedRect(cr, -0.1, -0.25, 0.25, 1.0, 0.05);
  FillFlat(cr, palette::kRose);
  cairo_new_path(cr);
  RoundedPolygon(
      cr, {{0.45, 0.3}, {0.85, 0.75}, {1.25, 0.3}, {1.0, 0.3}, {1.0, -0.2}, {0.7, -0.2}, {0.7, 0.3}}, 0.05);
  Paint(cr, palette::kLeaf, kLine);
}

void PaintPot(cairo_t* cr, const Rgba& color) {
  RoundedRect(cr, 0, -0.2, 1.2, 1.1, 0.2);
  Paint(cr, palette::kStone, kLine);
  Ellipse(cr, 0, 0.35, 0.6, 0.2);
  Paint(cr, color, kLine, 0.1);
  // The drip starts inside the paint surface and is painted over it in the same colour, so the two
  // read as one spill down the front of the pot.
  SmoothBlob(cr, {{-0.35, 0.3}, {-0.3, -0.2}, {-0.15, -0.05}, {0.0, -0.4}, {0.15, 0.3}});
  Paint(cr, color, kLine * 0.7, 0.1);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0.3, 0.75, 0.1 * kPi, 0.9 * kPi);
  Stroke(cr, palette::kOutline, 0.05);
}

void Wrench(cairo_t* cr) {
  cairo_save(cr);
  // With y up, a negative angle turns clockwise, so the wrench's head ends up at the upper right.
  cairo_rotate(cr, -kPi / 4);
  RoundedRect(cr, 0, -0.2, 0.3, 1.2, 0.12);
  Paint(cr, palette::kStone, kLine);
  Circle(cr, 0, 0.5, 0.35);
  Paint(cr, palette::kStone, kLine);
  Circle(cr, 0, 0.62, 0.14);
  // The transparent fill adds no colour but keeps the circle as the current path, and the fill
  // with the clear operator then cuts the hole.
  FillFlat(cr, {0, 0, 0, 0});
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_restore(cr);
}

void Head(cairo_t* cr, const Rgba& tone, bool upgrade) {
  Circle(cr, 0, 0, 0.85);
  Paint(cr, tone, kLine);
  if (upgrade) {
    RoundedPolygon(cr, {{-0.45, 0}, {0, 0.55}, {0.45, 0}, {0.18, 0}, {0.18, -0.5}, {-0.18, -0.5}, {-0.18, 0}},
                   0.06);
    Paint(cr, palette::kWhite, kLine);
  } else {
    // The wrench is shrunk to 0.6 to fit on the disc, and the restore keeps that scale from
    // reaching later drawing.
    cairo_save(cr);
    cairo_scale(cr, 0.6, 0.6);
    Wrench(cr);
    cairo_restore(cr);
  }
}

Picture Icon() { return Picture::Icon(kIcon, kIcon); }

}  // namespace

void MakeItems(const ContentTables& tables, AssetSink& sink) {
  for (const ItemRow& item : tables.items) {
    Picture p = Icon();
    cairo_t* cr = p.cr();
    const std::string& f = item.feature;
    if (f == "Coin") {
      Coin(cr);
    } else if (f == "Banknote") {
      Note(cr);
    } else if (f == "Gem") {
      Gem(cr, item.id == "100" ? palette::kPink : Hex("8FD0F5"));
    } else if (f == "MaxAway") {
      Clock(cr);
    } else if (f == "BoxTime") {
      Hourglass(cr);
    } else if (f == "BoxLv") {
      BoxUp(cr);
    } else if (f == "Plate") {
      // The plate number is coded in the id: 12010 gives 1 and 12020 gives 2. std::stoi throws on
      // text that does not start with a number, so plate, colour and background items need numeric
      // ids.
      const int plate = (std::stoi(item.id) - 12000) / 10;
      // Both DrawPlate calls share one recording, so they are measured together and keep their
      // places relative to each other.
      FitInto(p, [plate](cairo_t* c) {
        DrawPlate(c, plate, 0);
        DrawPlate(c, plate, 1);
      });
    } else if (f == "Color") {
      // Ids count in tens from 13010, so 13030 gives index 2. An index outside the colour table
      // falls back to wood.
      const int index = (std::stoi(item.id) - 13010) / 10;
      const Rgba color = index >= 0 && index < static_cast<int>(tables.colors.size())
                             ? Hex(tables.colors[index].hexPlate)
                             : palette::kWood;
      // Index 0 is painted as wood whatever the table holds for it.
      PaintPot(cr, index == 0 ? palette::kWood : color);
    } else if (f == "BackGround") {
      const int n = (std::stoi(item.id) - 14000) / 10;
      RoundedRect(cr, 0, 0, 1.7, 1.7, 0.25);
      cairo_save(cr);
      // The path is kept by the clip and must be dropped here, or it would be joined to the first
      // shape of the background.
      cairo_clip_preserve(cr);
      cairo_new_path(cr);
      // The view's width of 28.8 shrinks to 1.7, the width of the frame. Its height of 38.4
      // becomes about 2.27, and the clip cuts off the excess.
      cairo_scale(cr, 1.7 / 28.8, 1.7 / 28.8);
      DrawBackground(cr, n, 28.8, 38.4);
      cairo_restore(cr);
      // The frame is built again after the restore, when the clip is gone; inside the clip the
      // outer half of its outline would be lost.
      RoundedRect(cr, 0, 0, 1.7, 1.7, 0.25);
      Outline(cr, kLine);
    } else if (f == "CatParts") {
      const CatRow* cat = tables.CatWearing(item.id);
      // The slot is counted from 1. If the id stands in several slots the last one wins, and an
      // item no cat wears is drawn as slot 1 of level 1.
      int k = 1;
      if (cat)
        for (int i = 0; i < 3; ++i)
          if (cat->decorations[i] == item.id) k = i + 1;
      const int level = cat ? cat->level : 1;
      const CatLook look = LookFor(level);
      const DecorationLook deco = DecorationFor(level, k);
      // Capturing by reference works because FitInto runs the callback before it returns.
      FitInto(
          p, [&](cairo_t* c) { DrawDecoration(c, CatGeometry::ForHeight(2.6), look, deco, true); }, 0.14);
      // FitInto has restored the icon's own frame, so the badge sits in the lower right corner at
      // the same size whatever the decoration's extent.
      RankBadge(cr, 0.7, -0.7, 0.26, item.rank, kLine * 0.8);
    } else {
      RankBadge(cr, 0, 0, 0.7, item.rank, kLine);
    }
    sink.Sprite("itemsprite", item.id, p, "items");
  }
  Picture edit = Icon();
  Head(edit.cr(), palette::kPeach, false);
  sink.Sprite("itemsprite", "Edit_Head", edit, "items");
  Picture upgrade = Icon();
  Head(upgrade.cr(), palette::kMint, true);
  sink.Sprite("itemsprite", "Upgrade_Head", upgrade, "items");
}

}  // namespace art
