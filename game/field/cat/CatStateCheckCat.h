#pragma once
// A cat (D) dropped on another cat (C on platform T; D's own platform is O).
// A top-kind cat ("Max") goes home whatever it was dropped on. Two cats of
// the same kind merge: C leaves the game, D moves onto T and becomes the
// next kind, the player gains the experience of the consumed kind, and a
// kind never owned before queues the new-cat popup. Two different kinds
// change places.

#include <string>

#include "game/field/cat/ICatState.h"
#include "game/field/cat/eCatNowState.h"

class Platform;

class CatStateCheckCat : public ICatState {
 public:
  static constexpr const char* CAT_MAX = "Max";

  CatStateCheckCat(::Cat* cat, ::Platform* target);
  void StateStart() override;

  // The platform the cat was dropped on.
  ::Platform* platform;

 protected:
  CatStateCheckCat(::Cat* cat, ::Platform* target, eCatNowState own);
  void Check(eCatNowState nextState);
  void Merge(eCatNowState nextState, ::Cat* other, ::Platform* home);
  // Last words of the consumed cat before it returns to the pool.
  virtual void BeforeConsume(::Cat* /*other*/) {}
};
