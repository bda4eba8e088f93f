#pragma once
// A small overlay that swallows touches for the first second of a scene, so
// that a tap during the scene's first frames (while objects are still being
// built) does nothing. It has two images: ImageBlock covers the screen and
// catches touches, ImageLoading shows a loading sign. ShowLoading turns it
// into a visible "please wait" mask or hides it; no part of the game uses
// that yet. A missing image is skipped.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/singleton/SingletonMono.h"

class Loading : public SingletonMono<Loading> {
 public:
  // Black at 190 of 255.
  static constexpr engine::Color ColorShowMask{0, 0, 0, 0.74509805f};
  // How long the block image catches touches after the overlay starts.
  static constexpr double kBlockSeconds = 1;

  // Registers the component for templates ("Loading", fields "ImageBlock" and "ImageLoading" by path).
  static void RegisterTemplateType();

  // Shown: the block image catches touches and takes ColorShowMask, the loading image is white. Hidden:
  // both transparent, touches pass.
  void ShowLoading(bool show);

  engine::Ref<engine::UI::Image> ImageBlock;
  engine::Ref<engine::UI::Image> ImageLoading;

 protected:
  void Start() override;

 private:
  engine::Sequence UnblockLater();
};
