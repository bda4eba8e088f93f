#pragma once
// Loads the art the game will need while the loading bar is still shown, so
// that no bundle is read and no first object is built in the middle of
// play. Two batches: the animated cat templates in the start-up scene
// (PreLoadAnimate), and everything else when the game scene initialises
// (PreLoad). Each finished piece moves the loading bar; with the start-up's
// own 0.05 and the platform tower's 0.25 the increments of one start add up
// to 1: cat templates 0.2 + cat popup templates 0.2, connectors, plates and
// sounds 0.05 each, the font 0.1 and the ready cat 0.05.
//
// The cat of the play field is not part of this layer: what PreLoadCat does
// with the pooled cat goes through SetCatMoveOut (the cat's own MoveOutGame
// once it exists; by default the object goes straight back to the pool).

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/sequence/Sequence.h"

class PreLoadSystem {
 public:
  // Where the pre-built merge effect waits, far outside every view.
  static constexpr engine::Vector3 kFarAway{10000, 0, 0};
  // The cat kind the pre-built cat is given.
  static constexpr const char* kPreloadCatID = "Cat1_1";
  // The delay before the four sprite bundles are filed.
  static constexpr double kSpriteDelay = 0.3;

  // Gives a cat taken from the pool its cat id and sends it out of the game, back into the pool.
  using CatMoveOut = engine::Delegate<void(engine::GameObject* cat, const std::string& catID)>;
  static void SetCatMoveOut(CatMoveOut moveOut) { catMoveOut = std::move(moveOut); }

  // Pre-builds the animated cat templates of the play field and of the popups, side by side, and ends
  // when both are done. Run by the start-up sequence, which waits for it.
  static engine::Sequence PreLoadAnimate();
  // Starts the seven pieces of the game scene's preload at once and returns at once; the handles let a
  // caller (a test) wait for them, the game does not need them.
  static std::vector<engine::SequenceHandle> PreLoad();

  // The font of the current language, into the cache.
  static engine::Sequence PreLoadFont();
  // One cat taken from the pool and sent out again, so the pool holds a ready cat.
  static engine::Sequence PreLoadCat();
  // One merge effect taken from the pool and parked far away.
  static engine::Sequence PreLoadParticle();
  // Waits, then files the cat, decoration, item and photo sprites one per frame (no bar movement).
  static engine::Sequence DelayPreload(double seconds);

 private:
  static void MoveOut(engine::GameObject* cat, const std::string& catID);

  static inline CatMoveOut catMoveOut;
};
