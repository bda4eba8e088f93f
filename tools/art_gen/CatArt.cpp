#include "tools/art_gen/CatArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/art_gen/CatShape.h"
#include "tools/art_gen/DecorationArt.h"
#include "tools/art_gen/FigureJson.h"

namespace art {

namespace {

constexpr double kPixelsPerUnit = 64;
// Interface figures show a texture pixel as this many canvas units.
constexpr double kUiUnitsPerPixel = 2.0;

// The game places the still picture 0.7 up at scale 1 for these kinds and 0.45 up at scale 1.25 for
// all others (the same substring rule as the game), so the pictures are drawn to land the feet on the
// platform either way.
bool IsThreeMusketeers(const std::string& id) {
  return id.find("Cat1_1") != std::string::npos || id.find("Cat1_2") != std::string::npos ||
         id.find("Cat1_3") != std::string::npos;
}

struct CatCanvas {
  double offset = 0.7, scale = 1;  // where and how large the game shows the picture
  CatGeometry geometry;
  int width = 0, height = 0;
  double pivotX = 0.5, pivotY = 0;
  double pivotAboveFeet = 0;  // sprite units
  double marginBelowFeet = 0;

  Picture New() const {
    Picture p = Picture::World(width, height, kPixelsPerUnit, pivotX, pivotY);
    cairo_translate(p.cr(), 0, -pivotAboveFeet);
    return p;
  }
};

CatCanvas CanvasFor(const CatRow& cat) {
  CatCanvas c;
  if (!IsThreeMusketeers(cat.id)) {
    c.offset = 0.45;
    c.scale = 1.25;
  }
  c.geometry = CatGeometry::ForHeight(CatHeightFor(cat.level) / c.scale);
  const double u = c.geometry.u;
  c.marginBelowFeet = 0.12 * u;
  c.width = static_cast<int>(std::ceil(3.3 * u * kPixelsPerUnit));
  c.height = static_cast<int>(std::ceil(3.75 * u * kPixelsPerUnit));
  c.pivotAboveFeet = c.offset / c.scale;
  c.pivotY = (c.marginBelowFeet + c.pivotAboveFeet) * kPixelsPerUnit / c.height;
  return c;
}

std::vector<json> Clips(const CatCanvas& c, const std::vector<std::string>& parts, bool world) {
  // World parts keep their feet on the platform while they squash: the part's y follows its y scale.
  const double s = world ? c.scale : 1;
  const double d = world ? c.pivotAboveFeet : 0;
  const double hop = world ? 0.28 * c.geometry.u * c.scale : 0;
  auto y = [&](double sy, double lift) { return sy * d + lift; };
  ClipBuilder idle("Idle", 2.4);
  ClipBuilder speed("Speedup", 0.5);
  for (const std::string& part : parts) {
    idle.Channel(part, "scaleY", {{0, s}, {1.2, s * 1.04, "InOutSine"}, {2.4, s, "InOutSine"}})
        .Channel(part, "scaleX", {{0, s}, {1.2, s * 0.985, "InOutSine"}, {2.4, s, "InOutSine"}});
    speed
        .Channel(part, "scaleY",
                 {{0, s * 0.9},
                  {0.12, s * 1.08, "OutQuad"},
                  {0.3, s * 1.0, "InOutSine"},
                  {0.42, s * 0.9, "InQuad"},
                  {0.5, s * 0.9}})
        .Channel(part, "scaleX",
                 {{0, s * 1.08},
                  {0.12, s * 0.95, "OutQuad"},
                  {0.3, s * 1.0, "InOutSine"},
                  {0.42, s * 1.08, "InQuad"},
                  {0.5, s * 1.08}});
    if (world) {
      idle.Channel(part, "positionY",
                   {{0, y(s, 0)}, {1.2, y(s * 1.04, 0), "InOutSine"}, {2.4, y(s, 0), "InOutSine"}});
      speed.Channel(part, "positionY",
                    {{0, y(s * 0.9, 0)},
                     {0.12, y(s * 1.08, hop * 0.5), "OutQuad"},
                     {0.25, y(s, hop), "OutQuad"},
                     {0.42, y(s * 0.9, 0), "InQuad"},
                     {0.5, y(s * 0.9, 0)}});
    }
  }
  idle.Channel("Blink", "alpha", {{0, 0}, {1.5, 0}, {1.53, 1}, {1.65, 1}, {1.68, 0}, {2.4, 0}});
  speed.Channel("Blink", "alpha", {{0, 0}, {0.5, 0}});
  return {idle.Build(), speed.Build()};
}

void MakeCat(const CatRow& cat, AssetSink& sink) {
  const CatCanvas c = CanvasFor(cat);
  const CatLook look = LookFor(cat.level);
  const std::string& a = cat.asset;

  Picture body = c.New();
  DrawCat(body.cr(), c.geometry, look);
  sink.Sprite("catsprite", a, body, "cat_parts");

  Picture blink = c.New();
  DrawCatBlink(blink.cr(), c.geometry, look);
  sink.Sprite("catsprite", a + "_Blink", blink, "");

  // The head icon: the head filling a square, centred.
  Picture head = Picture::Icon(160, 160, 1.05);
  {
    const CatGeometry g = CatGeometry::ForHeight(2.6 * 0.9);
    cairo_translate(head.cr(), 0, -1.78 * g.u);
    DrawCatHead(head.cr(), g, look);
  }
  sink.Sprite("catsprite", a + "_Head", head, "cat_heads");

  Picture dressed = c.New();
  std::vector<DecorationLook> decorations;
  for (int k = 1; k <= 3; ++k) decorations.push_back(DecorationFor(cat.level, k));
  for (const DecorationLook& d : decorations)
    if (SlotOf(d.shape) == Slot::Back) DrawDecoration(dressed.cr(), c.geometry, look, d);
  DrawCat(dressed.cr(), c.geometry, look);
  for (int k = 1; k <= 3; ++k) {
    const DecorationLook& d = decorations[k - 1];
    Picture part = c.New();
    DrawDecoration(part.cr(), c.geometry, look, d);
    sink.Sprite("catdecoration", a + "_" + std::to_string(k), part, "cat_parts");
    if (SlotOf(d.shape) != Slot::Back) DrawDecoration(dressed.cr(), c.geometry, look, d);
  }
  sink.Sheet("cats", a, dressed);

  // Figures: the body, the blink over it, and the three decorations (behind the body when worn on the back).
  const std::vector<std::string> parts{"Body", "Blink", "i_1", "i_2", "i_3"};
  std::vector<json> world{SpritePart("Body", "catsprite/" + a, 0, c.offset, c.scale, 0),
                          SpritePart("Blink", "catsprite/" + a + "_Blink", 0, c.offset, c.scale, 1)};
  const double w = c.width * kUiUnitsPerPixel * c.scale, h = c.height * kUiUnitsPerPixel * c.scale;
  // Interface parts stand with their feet on the anchor's centre.
  const double uiY = c.offset * kPixelsPerUnit * kUiUnitsPerPixel;
  std::vector<json> ui{ImagePart("Body", "catsprite/" + a, w, h, c.pivotX, c.pivotY, 0, uiY),
                       ImagePart("Blink", "catsprite/" + a + "_Blink", w, h, c.pivotX, c.pivotY, 0, uiY)};
  for (int k = 1; k <= 3; ++k) {
    const std::string name = "i_" + std::to_string(k);
    const std::string sprite = "catdecoration/" + a + "_" + std::to_string(k);
    const bool behind = SlotOf(decorations[k - 1].shape) == Slot::Back;
    world.push_back(SpritePart(name, sprite, 0, c.offset, c.scale, behind ? -1 : 1 + k));
    json image = ImagePart(name, sprite, w, h, c.pivotX, c.pivotY, 0, uiY);
    if (behind)
      ui.insert(ui.begin(), image);
    else
      ui.push_back(image);
  }
  sink.Json("cat1", a, WorldFigure(a, world, Clips(c, parts, true), "Idle"));
  sink.Json("cat1_ui", a, InterfaceFigure(a, w, h, ui, Clips(c, parts, false), "Idle"));
}

}  // namespace

void MakeCats(const ContentTables& tables, AssetSink& sink) {
  for (const CatRow& cat : tables.cats) MakeCat(cat, sink);
}

}  // namespace art
