/*
 * Maps a cat's level to the way it is drawn: colours, coat, ears, fluff, decorations and standing
 * height. Two constant tables hold one row per level for 40 levels; LookFor and DecorationFor turn
 * the level into a row index and the hex texts of that row into colours. Past the end the index
 * wraps, and LookFor also tints the coat colours by how often the chain has been run through.
 * SlotOf answers from the order of the Shape enum alone. Nothing is kept between calls, so they
 * can come in any order.
 */
#include "tools/art_gen/CatLook.h"

#include <algorithm>
#include <array>

namespace art {

namespace {

// Rows fill these fields by position, so a new field or a changed order has to be carried through
// the whole of kLooks. The array length is fixed at 40: an extra row would not compile, but a
// missing one would leave a zeroed row with null colour pointers at the end.
struct LookRow {
  const char* fur;
  // Colours the coat's marks, and with Coat::Points also the ears, tail and paws. DrawCat does not
  // read it for Plain, Tuxedo and Bald coats.
  const char* accent;
  // Fills the oval on the body; Tuxedo also takes its muzzle, forehead streak and paws from it.
  const char* belly;
  const char* eye;
  Coat coat;
  // Switches to a second set of ear corners with a fixed tip, for which the ears value below has
  // no effect.
  bool folded;
  // Widens the tail at any value above 0, but cheek tufts appear only above 0.45. The unicorn's
  // 0.4 therefore gives a thicker tail and a smooth head.
  double fluff;
  // Scales only the tip height of an upright ear: the sphynx's 1.35 puts it at 1.98 + 0.64 * 1.35
  // = 2.844 cat units, against 2.62 for 1.0.
  double ears;
};

// One row per level of the merge chain.
constexpr std::array<LookRow, 40> kLooks{{
    {"FFF4E8", "FFC4C4", "FFFFFF", "5B4A5A", Coat::Plain, false, 0.2, 1.0},     // 1 little mew
    {"D8C2A4", "A3805F", "F6EBDD", "6E8E3E", Coat::Stripes, false, 0, 1.0},     // 2 tabby
    {"FFB56E", "EE8B3F", "FFF0DD", "6E8E3E", Coat::Stripes, false, 0, 1.0},     // 3 ginger
    {"5E5868", "3E3946", "FFFFFF", "E7C65A", Coat::Tuxedo, false, 0, 1.0},      // 4 tuxedo
    {"FFF6EC", "F4A15A", "FFFFFF", "6B5A50", Coat::Patches, false, 0, 1.0},     // 5 calico
    {"F4E6CF", "7A5A4A", "FFF8EC", "5FA8E6", Coat::Points, false, 0, 1.15},     // 6 siamese
    {"E4DAF3", "C9B8E8", "FFFFFF", "F0A43C", Coat::Plain, false, 1.0, 0.8},     // 7 persian
    {"C99A6B", "8E6443", "F2E2CF", "7C9A3A", Coat::Stripes, false, 0.7, 1.15},  // 8 maine coon
    {"B8C7DB", "95A6BE", "EEF3FA", "F0A43C", Coat::Plain, true, 0.2, 1.0},      // 9 scottish fold
    {"F6C6BE", "E9A59C", "FBDCD6", "7BBF6A", Coat::Bald, false, 0, 1.35},       // 10 sphynx
    {"F3C46C", "A9693A", "FFF0CF", "6E8E3E", Coat::Spots, false, 0, 1.0},       // 11 bengal
    {"FBF1E4", "9AA3C8", "FFFFFF", "5FA8E6", Coat::Points, false, 0.6, 1.0},    // 12 ragdoll
    {"FFE7A8", "F2C46C", "FFF9E8", "5B4A5A", Coat::Plain, false, 0, 1.0},       // 13 chef
    {"BFDDF6", "8DBDE8", "FFFFFF", "3E6FA8", Coat::Tuxedo, false, 0, 1.0},      // 14 sailor
    {"FFD2BE", "F0908F", "FFF3EC", "5B4A5A", Coat::Spots, false, 0, 1.0},       // 15 painter
    {"CBCFD9", "A4AAB8", "F2F4F8", "4F7FC4", Coat::Plain, false, 0, 1.0},       // 16 knight
    {"4F5674", "373C55", "8F96B8", "F2D05A", Coat::Plain, false, 0, 1.1},       // 17 ninja
    {"D98F5B", "A85E33", "F7DCC4", "6E8E3E", Coat::Stripes, false, 0, 1.0},     // 18 pirate
    {"C8B2F0", "A78FDB", "F1EAFF", "F2D05A", Coat::Plain, false, 0.3, 1.0},     // 19 wizard
    {"F4F7FB", "C4CCD8", "FFFFFF", "4F7FC4", Coat::Patches, false, 0, 1.0},     // 20 astronaut
    {"C96F5C", "8F4637", "FBE3D6", "5B4A5A", Coat::Tuxedo, false, 0, 1.0},      // 21 samurai
    {"D8B98C", "B4905F", "F6EBD8", "5B7F4A", Coat::Plain, false, 0, 1.0},       // 22 detective
    {"4A4552", "F27BA8", "6A6474", "7FE0C8", Coat::Stripes, false, 0.4, 1.1},   // 23 rock star
    {"BDEFD8", "FFFFFF", "EFFFF6", "C878D8", Coat::Spots, false, 0.3, 1.0},     // 24 fairy
    {"E0A468", "FFF6EC", "FFF6EC", "5B4A5A", Coat::Patches, false, 0, 1.0},     // 25 cowboy
    {"F0D48A", "5A4A3A", "FFF3D0", "4FB08C", Coat::Points, false, 0, 1.3},      // 26 pharaoh
    {"F59E5B", "C86F35", "FFE6CC", "5FA8E6", Coat::Stripes, false, 0.8, 1.0},   // 27 viking
    {"B7C4CD", "7F8E99", "E3EAEE", "5AD2F0", Coat::Robot, false, 0, 1.0},       // 28 robot
    {"9FE0E0", "62BFC6", "E6FBFA", "3E7FC4", Coat::Scales, false, 0, 1.0},      // 29 mermaid
    {"9BD48C", "5FA556", "E7F6D8", "F0A43C", Coat::Scales, false, 0, 1.1},      // 30 dragon
    {"FF9C6E", "FFD04D", "FFE6CC", "C8402E", Coat::Stripes, false, 0.6, 1.0},   // 31 phoenix
    {"FFF7FE", "F5B8E0", "FFFFFF", "B068D8", Coat::Plain, false, 0.4, 1.0},     // 32 unicorn
    {"F2BF5E", "C9803A", "FFF0CF", "8F5A2A", Coat::Plain, false, 1.0, 0.9},     // 33 lion king
    {"E6F4FF", "B9DCFA", "FFFFFF", "5FA8E6", Coat::Spots, false, 0.6, 1.0},     // 34 snow spirit
    {"6C80D2", "FFE066", "C9D2F5", "FFE066", Coat::Stripes, false, 0.2, 1.1},   // 35 thunder
    {"5B5F9E", "FFF2AE", "8F93C8", "FFE38A", Coat::Spots, false, 0.2, 1.0},     // 36 moon
    {"FFD766", "FF9F43", "FFF4CF", "C86F35", Coat::Stripes, false, 0.5, 1.0},   // 37 sun
    {"FFF1C4", "FFC93C", "FFFBEA", "6A5ACD", Coat::Spots, false, 0.2, 1.0},     // 38 star
    {"6D4C9E", "FFE9FF", "9D7CCB", "7FE0F0", Coat::Galaxy, false, 0.2, 1.1},    // 39 galaxy
    {"FFFFFF", "F4A15A", "FFFFFF", "5B4A5A", Coat::Patches, false, 0, 1.0},     // 40 fortune cat
}};

// The position inside a level's triple is what ties a shape to its decoration number, so swapping
// two entries swaps the pictures of two items. The three need not use different slots: the tabby's
// Leaf and Cap both sit on the head.
struct DecoRow {
  Shape shape;
  const char* main;
  const char* detail;
};

// Three decorations per level, in the order of the table's Decoration1..3 (N, R, SR).
constexpr std::array<std::array<DecoRow, 3>, 40> kDecorations{{
    {{{Shape::BellCollar, "F46F7E", "FFD24D"},
      {Shape::HeadBow, "FF9EC0", "F46F9E"},
      {Shape::Bonnet, "BFE3FF", "FFFFFF"}}},
    {{{Shape::Scarf, "7FC4F0", "FFFFFF"},
      {Shape::Leaf, "8FD0F0", "FFB56E"},
      {Shape::Cap, "FFFFFF", "4F7FC4"}}},
    {{{Shape::BellCollar, "8FCB6F", "FFD24D"},
      {Shape::Flower, "FFD24D", "C9803A"},
      {Shape::WideHat, "F2D58A", "E06A5A"}}},
    {{{Shape::BowTie, "E0505A", "FFFFFF"},
      {Shape::Monocle, "FFD24D", "CDEBFF"},
      {Shape::TopHat, "4A4552", "E0505A"}}},
    {{{Shape::Medal, "E0505A", "FFD24D"},
      {Shape::Flower, "FF9EC0", "FFE066"},
      {Shape::Bandana, "E0505A", "FFD24D"}}},
    {{{Shape::Pearls, "FFFDF5", "E8D8F0"},
      {Shape::FanHeld, "F5B8E0", "C878D8"},
      {Shape::Tiara, "FFD24D", "7FC4F0"}}},
    {{{Shape::Ribbon, "B068D8", "E8C8FF"},
      {Shape::Tool, "FFD24D", "E0A030"},
      {Shape::Cushion, "E0505A", "FFD24D"}}},
    {{{Shape::Scarf, "E0505A", "3E6F4A"},
      {Shape::Beret, "8E6443", "F2E2CF"},
      {Shape::Tool, "C99A6B", "8E6443"}}},
    {{{Shape::Beret, "4F7FC4", "E0505A"},
      {Shape::Tool, "8F5A9A", "3E6F4A"},
      {Shape::Apron, "3E6F4A", "E0505A"}}},
    {{{Shape::Apron, "7FC4F0", "FFFFFF"},
      {Shape::BellCollar, "5AD2F0", "FFD24D"},
      {Shape::Staff, "FFD24D", "5AD2F0"}}},
    {{{Shape::Leaf, "6FBF5A", "3E8F4A"},
      {Shape::WideHat, "E8D2A0", "8E6443"},
      {Shape::Tool, "4A4552", "7FC4F0"}}},
    {{{Shape::Medal, "F46F7E", "FFB6C6"},
      {Shape::Bib, "FFD24D", "F46F7E"},
      {Shape::Cushion, "C99A6B", "8E6443"}}},
    {{{Shape::Apron, "FFFFFF", "F46F7E"},
      {Shape::ChefHat, "FFFFFF", "E8E8F0"},
      {Shape::Tool, "FFD24D", "E0A030"}}},
    {{{Shape::Medal, "4F7FC4", "FFD24D"},
      {Shape::Cap, "FFFFFF", "3E4F8F"},
      {Shape::Shield, "C99A6B", "FFD24D"}}},
    {{{Shape::Tool, "E0505A", "C99A6B"},
      {Shape::Beret, "E0505A", "FFFFFF"},
      {Shape::Shield, "F2D58A", "7FC4F0"}}},
    {{{Shape::Shield, "7FC4F0", "FFD24D"},
      {Shape::Helmet, "CBCFD9", "E0505A"},
      {Shape::Sword, "E6EEF5", "FFD24D"}}},
    {{{Shape::Headband, "E0505A", "FFFFFF"},
      {Shape::Tool, "A4AAB8", "4A4552"},
      {Shape::Mask, "373C55", "E0505A"}}},
    {{{Shape::EyePatch, "3E3946", "8E6443"},
      {Shape::WideHat, "3E3946", "FFFFFF"},
      {Shape::Book, "F2D58A", "E0505A"}}},
    {{{Shape::Wand, "C99A6B", "FFD24D"},
      {Shape::PointedHat, "6A5ACD", "FFD24D"},
      {Shape::Book, "6A5ACD", "FFD24D"}}},
    {{{Shape::Medal, "4F7FC4", "E0505A"},
      {Shape::Helmet, "E6F4FF", "7FC4F0"},
      {Shape::Jetpack, "CBCFD9", "FF9F43"}}},
    {{{Shape::FanHeld, "E0505A", "FFD24D"},
      {Shape::Helmet, "C96F5C", "FFD24D"},
      {Shape::Sword, "E6EEF5", "4A4552"}}},
    {{{Shape::Monocle, "C99A6B", "CDEBFF"},
      {Shape::Cap, "B4905F", "8E6443"},
      {Shape::Book, "8E6443", "FFFFFF"}}},
    {{{Shape::Shades, "F27BA8", "4A4552"},
      {Shape::Guitar, "E0505A", "FFFFFF"},
      {Shape::Cape, "3E3946", "F27BA8"}}},
    {{{Shape::Flower, "FF9EC0", "FFFFFF"},
      {Shape::Wings, "D8F5FF", "B9E6FF"},
      {Shape::Wand, "FFFFFF", "FFB6E6"}}},
    {{{Shape::Bandana, "E0505A", "FFFFFF"},
      {Shape::WideHat, "C99A6B", "8E6443"},
      {Shape::Tool, "E8D2A0", "C99A6B"}}},
    {{{Shape::Medal, "4FB08C", "FFD24D"},
      {Shape::Headdress, "FFD24D", "4F7FC4"},
      {Shape::Staff, "FFD24D", "4FB08C"}}},
    {{{Shape::Cape, "B4905F", "F2E2CF"},
      {Shape::Horns, "CBCFD9", "F2E2CF"},
      {Shape::Shield, "C86F35", "FFD24D"}}},
    {{{Shape::Antenna, "A4AAB8", "F46F7E"},
      {Shape::Medal, "FFD24D", "A4AAB8"},
      {Shape::Jetpack, "E0505A", "FFD24D"}}},
    {{{Shape::Leaf, "FFB6C6", "FFFFFF"},
      {Shape::Crown, "FFFDF5", "FFB6C6"},
      {Shape::Staff, "FFD24D", "62BFC6"}}},
    {{{Shape::Medal, "5FA556", "FFD24D"},
      {Shape::Horns, "FFE6CC", "C9803A"},
      {Shape::Wings, "5FA556", "C9E8BF"}}},
    {{{Shape::Leaf, "FF6F3C", "FFD04D"},
      {Shape::Crown, "FF9C3C", "FFD04D"},
      {Shape::Wings, "FF7F4C", "FFD04D"}}},
    {{{Shape::Ribbon, "F5B8E0", "8FD0F0"},
      {Shape::Horn, "FFE9FF", "FFD24D"},
      {Shape::Cushion, "FFFFFF", "D6ECFF"}}},
    {{{Shape::Medal, "FFD24D", "E0505A"},
      {Shape::Crown, "FFD24D", "E0505A"},
      {Shape::Cape, "E0505A", "FFFFFF"}}},
    {{{Shape::Flower, "D6ECFF", "FFFFFF"},
      {Shape::Crown, "D6F4FF", "9FD8F5"},
      {Shape::Staff, "D6ECFF", "7FC4F0"}}},
    {{{Shape::Medal, "FFE066", "4A4552"},
      {Shape::Halo, "9FA8C8", "E6EEF5"},
      {Shape::Hammer, "A4AAB8", "FFE066"}}},
    {{{Shape::Medal, "FFF2AE", "5B5F9E"},
      {Shape::Tiara, "FFF2AE", "C8B2F0"},
      {Shape::Cape, "373C75", "FFF2AE"}}},
    {{{Shape::Medal, "FFB34D", "FF7F3C"},
      {Shape::Halo, "FFD04D", "FFF4CF"},
      {Shape::Staff, "FFD24D", "FF7F3C"}}},
    {{{Shape::Medal, "FFD24D", "FFFFFF"},
      {Shape::Crown, "FFD24D", "7FC4F0"},
      {Shape::CometTail, "FFE066", "FFFFFF"}}},
    {{{Shape::Halo, "B9A8F0", "FFE9FF"},
      {Shape::Cape, "3E2F6A", "B9A8F0"},
      {Shape::Orb, "7FE0F0", "B068D8"}}},
    {{{Shape::Crown, "FFD24D", "E0505A"},
      {Shape::Bib, "E0505A", "FFD24D"},
      {Shape::Hammer, "E0505A", "FFD24D"}}},
}};

// Starts from the table colour each time and not from the result of the lap before, so tints do
// not pile up over the laps.
Rgba Shift(const Rgba& c, int lap) {
  // Besides leaving the first 40 levels untinted, this return keeps the index below from becoming
  // -1.
  if (lap == 0) return c;
  // Later laps of the chain tint towards a different pastel each time.
  const Rgba tints[] = {palette::kLilac, palette::kMint, palette::kPeach, palette::kSky};
  // Laps 1 to 4 take lilac, mint, peach and sky; lap 5 is lilac again and looks the same as lap 1.
  return Mix(c, tints[(lap - 1) % 4], 0.35);
}

}  // namespace

// Each test is an upper bound in enum order and counts on the earlier tests having failed, so the
// Shape groups must stay unbroken and in the order neck, head, face, held, back. Horns, for
// example, comes after Bib but before ChefHat and gets Head. A new shape belongs inside its group;
// if it becomes the last one there, the bound here has to move to it.
Slot SlotOf(Shape s) {
  // Cape stands among the neck shapes in the enum but is placed behind the cat, so it is picked
  // out before its range decides.
  if (s <= Shape::Bib) return s == Shape::Cape ? Slot::Back : Slot::Neck;
  if (s <= Shape::ChefHat) return Slot::Head;
  if (s <= Shape::Mask) return Slot::Face;
  if (s <= Shape::Tool) return Slot::Held;
  // Also catches a shape appended at the very end of the enum.
  return Slot::Back;
}

// Level 41 gives index 40, row 0 and lap 1, the first cat in lilac. Level 85 gives index 84, row 4
// and lap 2, the calico in mint.
CatLook LookFor(int level) {
  // Levels below 1 count as level 1. The modulo below is unsigned because size() is, so a negative
  // index would land on an unrelated row.
  const int index = std::max(level - 1, 0);
  const LookRow& row = kLooks[index % kLooks.size()];
  const int lap = index / static_cast<int>(kLooks.size());
  // Filled in the member order of CatLook. The eye is the one colour that skips Shift, so it stays
  // the same on later laps.
  return {Shift(Hex(row.fur), lap),
          Shift(Hex(row.accent), lap),
          Shift(Hex(row.belly), lap),
          Hex(row.eye),
          row.coat,
          row.folded,
          row.fluff,
          row.ears};
}

// Leaves the lap out: level 41 wears exactly the decorations of level 1, in the same colours,
// although its fur is tinted.
DecorationLook DecorationFor(int level, int k) {
  const int index = std::max(level - 1, 0);
  // k counts from 1 and is clamped, so 0 yields the first decoration and 4 the third instead of
  // reading outside the row.
  const DecoRow& row = kDecorations[index % kDecorations.size()][std::clamp(k - 1, 0, 2)];
  return {row.shape, Hex(row.main), Hex(row.detail)};
}

double CatHeightFor(int level) {
  // Level 1 stands 2.3 tall, level 40 stands 3.6, and level 21 about 2.97, as 20 / 39 is 0.51. The
  // clamp holds later laps at 3.6 even though their looks start over. The divisor has to stay
  // 39.0, since an integer division would give 0 for the levels from 1 to 39.
  const double t = std::clamp((level - 1) / 39.0, 0.0, 1.0);
  return 2.3 + 1.3 * t;
}

}  // namespace art
