/*
 * Draws the three box styles and the box machine, and builds the animated figures that show them.
 * MakeBoxes drives it all: for each style it stores a body picture, a lid picture and a figure
 * that stacks the two, then does the same for the machine's box and eyes. Figures refer to
 * pictures by bundle and name only, so those strings must match the names given to the sink. The
 * body's height is shared knowledge between its drawing and the lid's place in the figure.
 */
#include "tools/art_gen/BoxArt.h"

#include <string>

#include "tools/art_gen/FigureJson.h"
#include "tools/art_gen/Shapes.h"

namespace art {

namespace {

constexpr double kPpu = 64;
constexpr double kLine = 0.05;

struct BoxStyle {
  const char* name;
  Rgba body, tape, mark;
};

// Picks the sign by style name; a name that is neither BoxRare nor BoxGift gets the paw. The
// shapes are gathered into one path, so the single Paint at the end fills and outlines them
// together.
void Mark(cairo_t* cr, const BoxStyle& s, double x, double y) {
  const std::string name = s.name;
  if (name == "BoxRare") {
    Star(cr, x, y, 0.3, 0.14, 5);
  } else if (name == "BoxGift") {
    Heart(cr, x, y, 0.22);
  } else {
    Circle(cr, x, y - 0.06, 0.13);
    // Three toes above the pad, the middle one 0.05 higher: y + 0.19 against y + 0.14 at the
    // sides.
    for (int i = -1; i <= 1; ++i) Circle(cr, x + i * 0.14, y + 0.14 + (i == 0 ? 0.05 : 0), 0.06);
  }
  Paint(cr, s.mark, kLine * 0.8);
}

// The box without its lid: pivot on the middle of its bottom edge.
Picture Body(const BoxStyle& s) {
  // The pivot lies 6 pixels above the canvas bottom, which leaves room below y = 0 for the shadow
  // and outline.
  Picture p = Picture::World(128, 110, kPpu, 0.5, 6.0 / 110);
  cairo_t* cr = p.cr();
  DropShadow(cr, 0, 0.02, 0.95, 0.12);
  RoundedRect(cr, 0, 0.62, 1.7, 1.2, 0.16);
  Paint(cr, s.body, kLine);
  RoundedRect(cr, 0, 0.62, 0.34, 1.2, 0.04);
  FillFlat(cr, s.tape);
  Outline(cr, kLine * 0.7);
  // The bare front right of the tape runs from 0.17 to 0.85, so x = 0.5 is close to its middle.
  Mark(cr, s, 0.5, 0.6);
  return p;
}

// The lid: pivot on the middle of its bottom edge, which sits on the body's top.
Picture Lid(const BoxStyle& s) {
  Picture p = Picture::World(140, 90, kPpu, 0.5, 10.0 / 90);
  cairo_t* cr = p.cr();
  RoundedRect(cr, 0, 0.2, 1.9, 0.4, 0.14);
  Paint(cr, Lighten(s.body, 0.15), kLine);
  RoundedRect(cr, 0, 0.2, 0.36, 0.4, 0.04);
  FillFlat(cr, s.tape);
  Outline(cr, kLine * 0.7);
  if (std::string(s.name) == "BoxGift")
    for (int side = -1; side <= 1; side += 2) {
      // Side -1 and 1 mirror one bow loop, both starting from the knot just above the lid.
      RoundedPolygon(cr, {{0, 0.42}, {side * 0.5, 0.85}, {side * 0.55, 0.45}}, 0.08);
      Paint(cr, s.tape, kLine);
    }
  return p;
}

json BoxFigure(const BoxStyle& s) {
  const std::string name = s.name;
  // Top of the drawn body: centre 0.62 plus half of its height 1.2. Change it together with the
  // rectangle in Body, or the lid floats or sinks.
  const double lidY = 1.22;
  std::vector<json> parts{SpritePart("Body", "box/" + name + "_Body", 0, 0, 1, 0),
                          SpritePart("Lid", "box/" + name + "_Lid", 0, lidY, 1, 1)};
  ClipBuilder idle("Idle", 1.6);
  // The lid follows the body's stretched top. At 0.8 s that top is 1.22 * 1.04 = 1.2688 and the
  // lid floats 0.06 above it; at 1.2 s the body is halfway back, at scale 1.02, and the lid lands
  // on it at 1.2444.
  idle.Channel("Body", "scaleY", {{0, 1}, {0.8, 1.04, "InOutSine"}, {1.6, 1, "InOutSine"}})
      .Channel("Body", "scaleX", {{0, 1}, {0.8, 0.98, "InOutSine"}, {1.6, 1, "InOutSine"}})
      .Channel("Lid", "positionY",
               {{0, lidY},
                {0.8, lidY * 1.04 + 0.06, "InOutSine"},
                {1.0, lidY * 1.04 + 0.1, "OutQuad"},
                {1.2, lidY * 1.02, "InQuad"},
                {1.6, lidY, "InOutSine"}})
      .Channel("Lid", "rotationZ", {{0, 0}, {0.9, 0}, {1.0, 5}, {1.1, -4}, {1.2, 0, "OutQuad"}, {1.6, 0}});
  return WorldFigure(name, parts, {idle.Build()}, "Idle");
}

// The machine: a big friendly box with a slot on top.
Picture ClonerBox() {
  Picture p = Picture::Icon(300, 300);
  cairo_t* cr = p.cr();
  DropShadow(cr, 0, -0.86, 0.8, 0.1);
  RoundedRect(cr, 0, -0.12, 1.6, 1.35, 0.28);
  Paint(cr, Hex("FFC89A"), 0.035);
  RoundedRect(cr, 0, 0.62, 1.75, 0.32, 0.14);
  Paint(cr, Hex("FFDDB8"), 0.035);
  RoundedRect(cr, 0, 0.63, 0.9, 0.1, 0.05);
  FillFlat(cr, palette::kOutline);
  // FillFlat keeps the path, which is why Body can outline after it. Here it must be dropped, or
  // the slot would be painted again with the first ear.
  cairo_new_path(cr);
  for (int side = -1; side <= 1; side += 2) {
    RoundedPolygon(cr, {{side * 0.5, 0.78}, {side * 0.72, 0.78}, {side * 0.62, 1.0}}, 0.04);
    Paint(cr, Hex("FFC89A"), 0.03);
  }
  Ellipse(cr, 0, -0.62, 0.3, 0.08);
  FillFlat(cr, palette::kBlush);
  cairo_new_path(cr);
  return p;
}

Picture ClonerEye() {
  Picture p = Picture::Icon(220, 100, 0.45);
  cairo_t* cr = p.cr();
  for (int side = -1; side <= 1; side += 2) {
    Ellipse(cr, side * 0.42, 0, 0.2, 0.26);
    FillFlat(cr, palette::kInk);
    cairo_new_path(cr);
    // The highlight is shifted right in both eyes, not mirrored, so the light seems to come from
    // one side.
    Gloss(cr, side * 0.42 + 0.07, 0.09, 0.07, 0.07, 0.95);
  }
  return p;
}

json ClonerBoxFigure() {
  std::vector<json> parts{ImagePart("Box", "other/CloneBox", 300, 300, 0.5, 0.5, 0, 0)};
  ClipBuilder click("Click", 0.3), idle("Idle", 2.0), fast("Speedup_2", 0.5);
  click.Channel("Box", "scaleX", {{0, 1.12}, {0.15, 0.96, "OutQuad"}, {0.3, 1, "InOutSine"}})
      .Channel("Box", "scaleY", {{0, 0.9}, {0.15, 1.05, "OutQuad"}, {0.3, 1, "InOutSine"}});
  idle.Channel("Box", "scaleY", {{0, 1}, {1.0, 1.03, "InOutSine"}, {2.0, 1, "InOutSine"}})
      .Channel("Box", "scaleX", {{0, 1}, {1.0, 0.985, "InOutSine"}, {2.0, 1, "InOutSine"}});
  // Two stretches per rocking cycle: the height peaks at 0.125 s and 0.375 s, when the tilt passes
  // through 0. The first and last keys agree, so a repeat does not jump.
  fast.Channel("Box", "rotationZ", {{0, -4}, {0.25, 4, "InOutSine"}, {0.5, -4, "InOutSine"}})
      .Channel("Box", "scaleY",
               {{0, 1}, {0.125, 1.06, "OutQuad"}, {0.25, 1}, {0.375, 1.06, "OutQuad"}, {0.5, 1}});
  return InterfaceFigure("BoxClonerBox", 300, 300, parts, {click.Build(), idle.Build(), fast.Build()},
                         "Click");
}

json ClonerEyeFigure() {
  std::vector<json> parts{ImagePart("Eye", "other/CloneBoxEye", 220, 100, 0.5, 0.5, 0, 0)};
  ClipBuilder idle("Idle", 3.0), fast("Speedup_1", 0.6);
  // Open for most of the clip, with one blink from 2.6 s to 2.8 s; the scale stops at 0.1, so a
  // thin line stays visible.
  idle.Channel("Eye", "scaleY", {{0, 1}, {2.6, 1}, {2.7, 0.1}, {2.8, 1}, {3.0, 1}});
  fast.Channel("Eye", "scaleY", {{0, 1}, {0.25, 1}, {0.3, 0.15}, {0.35, 1}, {0.6, 1}})
      .Channel("Eye", "scaleX", {{0, 1}, {0.3, 1.12, "OutQuad"}, {0.6, 1, "InOutSine"}});
  return InterfaceFigure("BoxClonerEye", 220, 100, parts, {idle.Build(), fast.Build()}, "Idle");
}

}  // namespace

void MakeBoxes(AssetSink& sink) {
  const BoxStyle styles[] = {{"BoxCommon", Hex("F5C48E"), Hex("E8A56A"), Hex("FFF1DD")},
                             {"BoxRare", Hex("C9B4F2"), Hex("A98BE0"), Hex("FFE27A")},
                             {"BoxGift", Hex("FFB3C6"), Hex("F27A9A"), Hex("FFFFFF")}};
  for (const BoxStyle& s : styles) {
    sink.Sprite("box", std::string(s.name) + "_Body", Body(s), "boxes");
    sink.Sprite("box", std::string(s.name) + "_Lid", Lid(s), "boxes");
    sink.Json("box", s.name, BoxFigure(s));
  }
  sink.Sprite("other", "CloneBox", ClonerBox(), "boxes");
  sink.Sprite("other", "CloneBoxEye", ClonerEye(), "boxes");
  sink.Json("element", "BoxClonerBox", ClonerBoxFigure());
  sink.Json("element", "BoxClonerEye", ClonerEyeFigure());
}

}  // namespace art
