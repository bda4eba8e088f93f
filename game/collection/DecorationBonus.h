#pragma once
// The coin bonus cat parts give: a part of rank 0 adds half its level in
// percent, rank 1 its level, rank 2 three times its level. The decoration
// book shows the sum over every cat part; the decoration card one part's.

#include <string>

class DecorationBonus {
 public:
  // The percent one part of that rank gives at that level (an unknown rank gives nothing).
  static float Percent(int rank, int level);
  // The sum over every cat-part item of the item table, at the player's levels.
  static float Overall();
  // The percent in its shortest form ("10", "2.5"), for the "+{0}%" texts.
  static std::string Text(float percent);
};
