#pragma once
// Applies the view part of a screen fitting to the play-field scenery: the
// camera's orthographic size, the drawn size of the background and of the
// mask laid over it, and the wooden floor's local position and drawn size.
// The game scene's controller owns one for the scenery it found, registers
// it with the screen-ratio system when it starts and unregisters it before
// it goes away. References are weak: a missing or destroyed one is skipped,
// so a scene torn down around it costs nothing.
//
// A strip along the bottom edge may be covered (a banner advert, with the
// bottom menu standing on it). The fitting was made for the whole screen, so
// the view then shows what it would show on the whole screen in the part
// above the strip: the camera zooms out by 1 / (1 - share) and moves down so
// that the view's top edge stays where the fitting put it, and the
// background and its mask grow by the same factor so they still reach the
// view's sides. Everything of the field keeps its place relative to the
// rest of it; only the part below the old bottom edge, under the strip,
// comes into view.

#include "content/screen/AdjustValue.h"
#include "content/screen/IDpiObserver.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

class DpiViewFit : public IDpiObserver {
 public:
  // The largest share of the screen a covered strip may take; more would leave too little to play on.
  static constexpr float MaxBottomCover = 0.5f;

  DpiViewFit() = default;
  DpiViewFit(engine::Ref<engine::Camera> camera, engine::Ref<engine::SpriteRenderer> backGround,
             engine::Ref<engine::SpriteRenderer> backMask, engine::Ref<engine::SpriteRenderer> wood);

  void UpdateValue(const AdjustValue& value) override;

  // The camera size and background size alone, without the floor (the
  // controller's own view adjustment uses it).
  void AdjustView(float cameraSize, float width, float height);

  // The share (0 up to MaxBottomCover) of the screen's height covered along
  // the bottom edge; the last view applied is fitted again to the rest. A
  // share outside that range (or not a number) is logged and read as 0.
  void SetBottomCover(float share);
  float BottomCover() const { return bottomCover; }

 private:
  // The view of the last fitting, as the fitting gave it.
  void ApplyView();

  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::SpriteRenderer> backGround;
  engine::Ref<engine::SpriteRenderer> backMask;
  engine::Ref<engine::SpriteRenderer> wood;

  float bottomCover = 0;
  bool fitted = false;
  float cameraSize = 0;
  engine::Vector2 backSize{};
  // How far this fit has moved the camera down from where it was put.
  float cameraLowered = 0;
};
