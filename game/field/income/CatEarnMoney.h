#pragma once
// The cats' income rhythm. Cats that have a kind are listed here (a cat adds
// itself when it gets a kind and removes itself when it leaves the game);
// once per frame, after the frame's update work, every listed cat whose
// component is enabled and whose object is active runs its income step.
// The list is read again before every step, so a cat added by a payout is
// reached in the same frame.
//
// The loop is a per-frame hook of a small driver object kept for the whole
// run; InitLoop starts it once, later calls do nothing.

#include <vector>

#include "engine/core/Object.h"

class Cat;
namespace engine {
class GameObject;
}

class CatEarnMoney {
 public:
  static inline std::vector<Cat*> Cats;
  static inline bool IsInit = false;

  static void InitLoop();
  // Adds the cat unless it is listed already; a null cat is ignored.
  static void AddCat(Cat* cat);
  static void RemoveCat(Cat* cat);
  // One pass of the loop: the income step of every earning cat, with this frame time.
  static void EarnStep(float deltaTime);
  // Forgets the cats and the loop, so a fresh world can start it again (tests).
  static void ResetForTests();

 private:
  // The object whose sequence runs the loop; empty before InitLoop and after a reset.
  static inline engine::Ref<engine::GameObject> loopObject;
};
