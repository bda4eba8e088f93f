/*
 * Draws small pictures with cairo and builds the JSON that puts them to use: particle effects, a
 * tapping finger and a swinging balloon figure. The drawing functions each return a finished
 * Picture, the JSON builders refer to those pictures by "bundle/name" text, and both kinds of
 * result go to the AssetSink. Nothing but these strings ties the two together, so a name given to
 * the sink and the one in the JSON must be changed as a pair. MakeEffects is the single entry
 * point and the functions share no mutable state.
 */
#include "tools/art_gen/EffectArt.h"

#include <cmath>
#include <string>

#include "tools/art_gen/CatLook.h"
#include "tools/art_gen/CatShape.h"
#include "tools/art_gen/FigureJson.h"
#include "tools/art_gen/Shapes.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Particle pictures are white or light so the effect's colours tint them.
Picture Sparkle() {
  // 64 pixels at 64 pixels per unit make a picture one unit wide with the origin in its middle, so
  // drawing has to stay within -0.5..0.5; the star's outer radius of 0.46 leaves a thin margin.
  Picture p = Picture::World(64, 64, 64, 0.5, 0.5);
  Star(p.cr(), 0, 0, 0.46, 0.16, 4);
  FillFlat(p.cr(), palette::kWhite);
  cairo_new_path(p.cr());
  return p;
}

Picture StarPiece() {
  Picture p = Picture::World(64, 64, 64, 0.5, 0.5);
  Star(p.cr(), 0, 0, 0.45, 0.2, 5);
  Paint(p.cr(), palette::kWhite, 0.05, 0.0);
  return p;
}

Picture Ring() {
  Picture p = Picture::World(128, 128, 64, 0.5, 0.5);
  // Half the 0.14 stroke falls outside the circle, so the ring reaches 0.92 of the 1.0 available
  // from the centre. A larger radius or line soon gets cut off at the picture's edge.
  Circle(p.cr(), 0, 0, 0.85);
  Stroke(p.cr(), palette::kWhite, 0.14);
  return p;
}

Picture CoinPiece() {
  Picture p = Picture::World(48, 48, 64, 0.5, 0.5);
  Circle(p.cr(), 0, 0, 0.32);
  Paint(p.cr(), palette::kGold, 0.04);
  Circle(p.cr(), 0, 0, 0.2);
  Stroke(p.cr(), Darken(palette::kGold, 0.2), 0.04);
  return p;
}

Picture GemPiece() {
  Picture p = Picture::World(72, 72, 64, 0.5, 0.5);
  GemShape(p.cr(), 0, 0, 0.9, 0.8);
  Paint(p.cr(), Hex("8FD0F5"), 0.05);
  Gloss(p.cr(), -0.18, 0.2, 0.08, 0.05);
  return p;
}

// Wraps particle settings into a complete object with a system and a renderer. The settings arrive
// by value, so adding the type leaves the caller's copy alone. The sprite is passed as a bare name
// because the "particle/" prefix is added here.
json Effect(const std::string& name, const std::string& sprite, json settings, const std::string& layer) {
  settings["type"] = "ParticleSystem";
  return {{"name", name},
          {"transform", {{"position", {0, 0}}}},
          {"components", json::array({settings,
                                      {{"type", "ParticleRenderer"},
                                       {"sprite", "particle/" + sprite},
                                       {"sortingLayerName", layer},
                                       {"sortingOrder", 10}}})}};
}

// A soft round puff of smoke: three overlapping blobs fading out to the edge.
Picture SmokePuff() {
  Picture p = Picture::World(96, 96, 64, 0.5, 0.5);
  cairo_t* cr = p.cr();
  // With blob radius 0.45 the farthest reach is 0.2 + 0.45 = 0.65, inside the picture's half width
  // of 0.75.
  const Point blobs[] = {{-0.2, -0.08}, {0.18, -0.1}, {0, 0.16}};
  for (const Point& b : blobs) {
    // Where blobs overlap their opacity builds up: two layers at 0.6 give 1 - 0.4 * 0.4 = 0.84.
    // That makes the middle of the puff denser than its rim without a separate core.
    cairo_pattern_t* puff = cairo_pattern_create_radial(b.x, b.y, 0, b.x, b.y, 0.45);
    cairo_pattern_add_color_stop_rgba(puff, 0, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(puff, 0.6, 1, 1, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(puff, 1, 1, 1, 1, 0);
    cairo_set_source(cr, puff);
    // The arc has the gradient's own outer radius, where alpha has reached 0, so the fill ends
    // without a visible edge.
    cairo_arc(cr, b.x, b.y, 0.45, 0, 2 * kPi);
    cairo_fill(cr);
    // cairo_set_source holds its own reference, so this gives up only the one made here; leaving
    // it out would leak a pattern per blob.
    cairo_pattern_destroy(puff);
  }
  return p;
}

// A soft glowing dot for trails and shimmer.
Picture GlowDot() {
  Picture p = Picture::World(64, 64, 64, 0.5, 0.5);
  // The gradient reaches zero at radius 0.5, exactly the picture's border, so the glow is not
  // clipped and the corners stay transparent.
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 0.5);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(glow, 0.35, 1, 1, 1, 0.7);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
  cairo_set_source(p.cr(), glow);
  cairo_arc(p.cr(), 0, 0, 0.5, 0, 2 * kPi);
  cairo_fill(p.cr());
  cairo_pattern_destroy(glow);
  return p;
}

// Stores the seven particle pictures, then the four effects. The burst effects set rateOverTime to
// 0 and emit everything at time 0, so their maxParticles must not drop below the burst count, for
// example 24 of 40 for the merge stars.
void MakeParticles(AssetSink& sink) {
  sink.Sprite("particle", "fx_smoke", SmokePuff(), "effects");
  sink.Sprite("particle", "fx_glow", GlowDot(), "effects");
  sink.Sprite("particle", "fx_sparkle", Sparkle(), "effects");
  sink.Sprite("particle", "fx_star", StarPiece(), "effects");
  sink.Sprite("particle", "fx_ring", Ring(), "effects");
  sink.Sprite("particle", "fx_coin", CoinPiece(), "effects");
  sink.Sprite("particle", "fx_gem", GemPiece(), "effects");
  // The merge effect goes back to the pool by itself once its burst has faded (the preloaded one too).
  json fuseStar =
      Effect("ParticleFuseStar", "fx_star",
             {{"duration", 0.6},
              {"looping", false},
              {"startLifetime", {0.5, 0.9}},
              {"startSpeed", {3, 6}},
              {"startSize", {0.5, 1.0}},
              {"startRotation", {0, 360}},
              {"angularVelocity", 180},
              {"startColor", {"FFE27A", "FFB3C6"}},
              {"gravityModifier", 0.4},
              {"simulationSpace", "World"},
              {"maxParticles", 40},
              {"rateOverTime", 0},
              {"bursts", json::array({{{"time", 0}, {"count", 24}, {"cycles", 1}, {"interval", 0.01}}})},
              {"shape", {{"type", "Circle"}, {"radius", 0.6}}},
              {"sizeOverLifetime", {{0, 1}, {1, 0}}},
              {"colorOverLifetime", {{0, "FFFFFF"}, {0.7, "FFFFFF"}, {1, "FFFFFF00"}}},
              {"playOnAwake", true}},
             "Object_Drag");
  // Only this effect gets a third component. The inner pair of braces makes an object with a
  // "type" key, appended to the components array.
  fuseStar["components"].push_back({{"type", "ParticleWithPool"}});
  sink.Json("particle", "ParticleFuseStar", fuseStar);
  // The one looping effect here, fed by a steady rate instead of a burst. At 30 a second and at
  // most 0.5 seconds of life, about 15 gems are alive at once, well under the limit of 30. World
  // space leaves them behind as the emitter moves, which forms the trail.
  sink.Json("particle", "ParticleFlyGem",
            Effect("ParticleFlyGem", "fx_gem",
                   {{"duration", 1.0},
                    {"looping", true},
                    {"startLifetime", {0.3, 0.5}},
                    {"startSpeed", {0.2, 0.8}},
                    {"startSize", {0.5, 0.9}},
                    {"startColor", {"FFFFFF", "CDEBFF"}},
                    {"simulationSpace", "World"},
                    {"maxParticles", 30},
                    {"rateOverTime", 30},
                    {"shape", {{"type", "Circle"}, {"radius", 0.2}}},
                    {"sizeOverLifetime", {{0, 1}, {1, 0.2}}},
                    {"colorOverLifetime", {{0, "FFFFFF"}, {1, "FFFFFF00"}}},
                    {"playOnAwake", true}},
                   "MainUI"));
  // A single motionless particle does the work: its size curve runs from 0.3 to 3, so a start size
  // of 1.5 grows from 0.45 to 4.5 while the colour fades out.
  sink.Json("particle", "ParticleRing",
            Effect("ParticleRing", "fx_ring",
                   {{"duration", 0.5},
                    {"looping", false},
                    {"startLifetime", 0.5},
                    {"startSpeed", 0},
                    {"startSize", 1.5},
                    {"startColor", "FFF2AE"},
                    {"maxParticles", 2},
                    {"rateOverTime", 0},
                    {"bursts", json::array({{{"time", 0}, {"count", 1}}})},
                    {"shape", {{"type", "Point"}}},
                    {"sizeOverLifetime", {{0, 0.3}, {1, 3}}},
                    {"colorOverLifetime", {{0, "FFFFFF"}, {1, "FFFFFF00"}}},
                    {"playOnAwake", true}},
                   "Object_Drag"));
  // There is no size curve, so coins keep their size and vanish by colour alone, in the last fifth
  // of their life.
  sink.Json("particle", "ParticleCoinBurst",
            Effect("ParticleCoinBurst", "fx_coin",
                   {{"duration", 0.8},
                    {"looping", false},
                    {"startLifetime", {0.6, 0.9}},
                    {"startSpeed", {5, 9}},
                    {"startSize", {0.6, 1.0}},
                    {"startRotation", {0, 360}},
                    {"angularVelocity", 120},
                    {"startColor", "FFFFFF"},
                    {"gravityModifier", 1.2},
                    {"simulationSpace", "World"},
                    {"maxParticles", 30},
                    {"rateOverTime", 0},
                    {"bursts", json::array({{{"time", 0}, {"count", 18}}})},
                    {"shape", {{"type", "Cone"}, {"radius", 0.3}, {"angle", 40}}},
                    {"colorOverLifetime", {{0, "FFFFFF"}, {0.8, "FFFFFF"}, {1, "FFFFFF00"}}},
                    {"playOnAwake", true}},
                   "MainUI"));
}

// A pointing hand; the fingertip is at (-1, -0.5) from the pivot, towards the lower left.
Picture Hand() {
  Picture p = Picture::World(200, 170, 64, 0.6, 0.5);
  cairo_t* cr = p.cr();
  cairo_save(cr);
  // Moving before rotating makes the fingertip the centre of the turn, so the angle can change
  // without shifting the tip. A point one unit up the finger, (0, 1), lands at about (-0.14,
  // 0.01), close to the pivot.
  cairo_translate(cr, -1.0, -0.5);
  // The hand reaches up and to the right from the tip.
  cairo_rotate(cr, -0.33 * kPi);
  // Drawn pointing along +y from the tip at the origin.
  RoundedRect(cr, 0, 0.55, 0.34, 1.1, 0.17);
  Paint(cr, palette::kWhite, 0.06);
  RoundedRect(cr, 0.12, 1.35, 1.0, 0.95, 0.32);
  Paint(cr, palette::kWhite, 0.06);
  // Filling the finger again without an outline hides the palm's edge where the two overlap, from
  // 0.875 to 1.1, so they read as one hand.
  RoundedRect(cr, 0, 0.55, 0.34, 1.1, 0.17);
  FillFlat(cr, palette::kWhite);
  // Starts from an empty path; otherwise a finger shape still current would be stroked along with
  // the crease below.
  cairo_new_path(cr);
  // Restores the finger's left edge and carries it past the palm's lower edge at 0.875, leaving a
  // short crease.
  cairo_move_to(cr, -0.17, 0.55);
  cairo_line_to(cr, -0.17, 1.0);
  Stroke(cr, palette::kOutline, 0.06);
  RoundedRect(cr, 0.5, 1.9, 0.5, 0.3, 0.12);
  Paint(cr, palette::kPink, 0.05);
  cairo_restore(cr);
  return p;
}

Picture TapRing() {
  Picture p = Picture::World(96, 96, 64, 0.5, 0.5);
  Circle(p.cr(), 0, 0, 0.6);
  Stroke(p.cr(), palette::kLemon, 0.1);
  return p;
}

json Finger() {
  // These must equal the translation in Hand(), or the ring opens away from the fingertip.
  const double tipX = -1.0, tipY = -0.5;
  std::vector<json> parts{SpritePart("Ring", "other/FingerRing", tipX, tipY, 1, 20, "MainUI"),
                          SpritePart("Hand", "other/Finger", 0, 0, 1, 21, "MainUI")};
  ClipBuilder click("Click", 0.9), drag("Drag", 1.0);
  // The hand moves in and shrinks until 0.25, the moment the ring is fully visible; the ring then
  // grows and fades by 0.7. The hand's last keys repeat its first, so the loop does not jump. The
  // ring's scale does snap from 1.4 back to 0.2, but its alpha is 0 at both ends, which hides it.
  click.Channel("Hand", "positionX", {{0, 0.2}, {0.25, 0, "InQuad"}, {0.55, 0.2, "OutQuad"}, {0.9, 0.2}})
      .Channel("Hand", "positionY", {{0, 0.1}, {0.25, 0, "InQuad"}, {0.55, 0.1, "OutQuad"}, {0.9, 0.1}})
      .Channel("Hand", "scaleX", {{0, 1}, {0.25, 0.92}, {0.55, 1}, {0.9, 1}})
      .Channel("Hand", "scaleY", {{0, 1}, {0.25, 0.92}, {0.55, 1}, {0.9, 1}})
      .Channel("Ring", "scaleX", {{0, 0.2}, {0.25, 0.2}, {0.7, 1.4, "OutQuad"}, {0.9, 1.4}})
      .Channel("Ring", "scaleY", {{0, 0.2}, {0.25, 0.2}, {0.7, 1.4, "OutQuad"}, {0.9, 1.4}})
      .Channel("Ring", "alpha", {{0, 0}, {0.25, 1}, {0.7, 0}, {0.9, 0}});
  // Holds the pressed pose with the ring hidden. The flat keys matter: they replace whatever
  // position, scale or alpha Click had reached when the state changed.
  drag.Channel("Hand", "positionX", {{0, 0}, {1.0, 0}})
      .Channel("Hand", "positionY", {{0, 0}, {1.0, 0}})
      .Channel("Hand", "scaleX", {{0, 0.92}, {1.0, 0.92}})
      .Channel("Hand", "scaleY", {{0, 0.92}, {1.0, 0.92}})
      .Channel("Ring", "alpha", {{0, 0}, {1.0, 0}});
  // The clip names here have to match those given to the two ClipBuilders above.
  json controller = {{"defaultState", "Click"},
                     {"states", json::array({{{"name", "Click"}, {"clip", "Click"}, {"loop", true}},
                                             {{"name", "Drag"}, {"clip", "Drag"}, {"loop", true}}})}};
  return {
      {"name", "FingerClick"},
      {"transform", {{"position", {0, 0}}}},
      {"components",
       json::array(
           {{{"type", "Animator"}, {"clips", {click.Build(), drag.Build()}}, {"controller", controller}}})},
      {"children", parts}};
}

// The balloon cat: a ninja cat hanging from three balloons (or the balloons alone, for the
// template that shows its cat as a separate picture).
Picture BalloonCat(bool withCat = true) {
  Picture p = Picture::Icon(320, 420, 1.0);
  cairo_t* cr = p.cr();
  const Rgba balloons[] = {palette::kPink, palette::kSky, palette::kLemon};
  const Point tops[] = {{-0.35, 0.8}, {0.0, 1.0}, {0.35, 0.78}};
  // All strings are drawn before any balloon, so none crosses in front of one. Each stops 0.01
  // below its balloon: the middle string ends at 0.74 and the balloon's bottom is at 0.75.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 0, -0.05);
    cairo_line_to(cr, tops[i].x, tops[i].y - 0.26);
    Stroke(cr, palette::kOutline, 0.012);
  }
  for (int i = 0; i < 3; ++i) {
    Ellipse(cr, tops[i].x, tops[i].y, 0.2, 0.25);
    Paint(cr, balloons[i], 0.02);
    Gloss(cr, tops[i].x - 0.07, tops[i].y + 0.08, 0.04, 0.06);
  }
  // Leaving before the cat keeps canvas and balloon positions identical in both variants, so one
  // picture can replace the other without realignment.
  if (!withCat) return p;
  // The drop equals the height given to the cat, 0.95. Changing one alone shifts the cat against
  // the strings, which meet at -0.05.
  cairo_translate(cr, 0, -0.95);
  const CatGeometry g = CatGeometry::ForHeight(0.95);
  DrawCat(cr, g, LookFor(17));
  return p;
}

json BalloonFigure() {
  // The 320 by 420 size repeats the canvas in BalloonCat() and the figure size below; keep the
  // three equal or the picture is stretched or misplaced.
  std::vector<json> parts{ImagePart("Balloon", "other/NinjaCatBalloon", 320, 420, 0.5, 0.5, 0, 0)};
  ClipBuilder idle("Idle", 2.4), speed("Speedup", 1.0);
  // Both clips end on the values they start with, so they repeat smoothly. Speedup swings 8
  // degrees each way instead of 5, in 1.0 second instead of 2.4, and adds two slight stretches per
  // swing.
  idle.Channel("Balloon", "rotationZ", {{0, -5}, {1.2, 5, "InOutSine"}, {2.4, -5, "InOutSine"}});
  speed.Channel("Balloon", "rotationZ", {{0, -8}, {0.5, 8, "InOutSine"}, {1.0, -8, "InOutSine"}})
      .Channel("Balloon", "scaleY", {{0, 1}, {0.25, 1.04, "InOutSine"}, {0.5, 1}, {0.75, 1.04}, {1.0, 1}});
  return InterfaceFigure("NinjaCatFigure", 320, 420, parts, {idle.Build(), speed.Build()}, "Idle");
}

}  // namespace

void MakeEffects(AssetSink& sink) {
  MakeParticles(sink);
  sink.Sprite("other", "Finger", Hand(), "effects");
  sink.Sprite("other", "FingerRing", TapRing(), "effects");
  sink.Json("other", "FingerClick", Finger());
  sink.Sprite("other", "NinjaCatBalloon", BalloonCat(), "effects");
  sink.Sprite("other", "NinjaCatBalloons", BalloonCat(false), "effects");
  // The figure is stored in another bundle than its picture, which works because its part names
  // the picture with the "other/" prefix.
  sink.Json("element", "NinjaCatFigure", BalloonFigure());
}

}  // namespace art
