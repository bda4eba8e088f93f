#pragma once
// The tutorial's merge: the effect plays, the new cat leaves the tutorial
// layer and rests as a normal cat, and leaving this state finishes the
// tutorial's merge step.

#include "game/field/cat/CatStateMerging.h"

class CatStateMergingTutorial : public CatStateMerging {
 public:
  explicit CatStateMergingTutorial(::Cat* cat);
  void StateStart() override;
  void StateEnd() override;
};
