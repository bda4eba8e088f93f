#pragma once
// What each cat kind looks like: fur colours, coat pattern, ears, fluff and
// size by level, and what each of its three decorations is (where on the
// cat it sits, which shape, which colours). Kinds next to each other in the
// merge chain get clearly different colours and coats, and the cats grow
// with their level, so a merge result is easy to tell from its parents.

#include <string>

#include "tools/art_gen/Palette.h"

namespace art {

enum class Coat { Plain, Stripes, Patches, Tuxedo, Points, Spots, Scales, Robot, Galaxy, Bald };

struct CatLook {
  Rgba fur, accent, belly, eye;
  Coat coat = Coat::Plain;
  bool foldedEars = false;
  double fluff = 0;    // 0 smooth .. 1 very fluffy (cheek tufts, bushy tail)
  double earSize = 1;  // relative ear size
};

// Where a decoration sits on the cat.
enum class Slot { Neck, Head, Face, Held, Back };

// The drawn shape of a decoration; each is drawn with its two colours.
enum class Shape {
  BellCollar,
  Scarf,
  BowTie,
  Pearls,
  Ribbon,
  Medal,
  Bandana,
  Apron,
  Cape,
  Bib,  // neck and body
  HeadBow,
  Bonnet,
  Cap,
  TopHat,
  WideHat,
  Crown,
  Tiara,
  Beret,
  Helmet,
  PointedHat,
  Headband,
  Halo,
  Horns,
  Horn,
  Leaf,
  Flower,
  Headdress,
  Antenna,
  ChefHat,  // head
  Monocle,
  EyePatch,
  Shades,
  Mask,  // face
  Wand,
  Sword,
  Staff,
  Hammer,
  Book,
  FanHeld,
  Shield,
  Orb,
  Guitar,
  Tool,  // held in the paw
  Wings,
  Jetpack,
  Cushion,
  CometTail  // behind the cat
};

struct DecorationLook {
  Shape shape = Shape::BellCollar;
  Rgba main, detail;
};

Slot SlotOf(Shape shape);
// Looks for levels 1..40; later levels repeat the chain with shifted colours.
CatLook LookFor(int level);
// Decoration k (1..3) of the cat of that level.
DecorationLook DecorationFor(int level, int k);
// How tall the cat stands on screen, in world units (grows with the level).
double CatHeightFor(int level);

}  // namespace art
