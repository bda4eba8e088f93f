#pragma once
// The member names of tutorial steps and feature tips, for log lines and the
// automation dump. A set of tips reads as its members lowest bit first,
// joined by ", " ("Finished_T1, CatLv2"); the empty set is "None". A value
// with no member name (a step out of range, a bit no tip owns) reads as its
// number, so a damaged record still logs something readable.

#include <string>
#include <vector>

#include "framework/save/eFeatureTip.h"
#include "framework/save/eTutorialStep.h"

class TutorialNames {
 public:
  static std::string StepName(eTutorialStep step);
  static std::string TipName(eFeatureTip tips);
  // The names of the tips whose bits are all set, lowest bit first; empty for None.
  static std::vector<std::string> TipNames(eFeatureTip tips);
};
