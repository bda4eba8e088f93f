#pragma once
// Owns the screen area reserved for the feed ad. While enabled it asks the
// ad manager for a feed ad sized to the panel when one should be loaded,
// shows the panel above its siblings (and the banner away) when the feed ad
// is on screen, and hides the panel when the feed ad goes.

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

class AdFeedDrawControl : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> drawPanel;
  engine::Ref<engine::Canvas> canvas;

  // Makes the component buildable from templates (fields drawPanel and canvas, by path).
  static void RegisterTemplateType();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDrawRequest(std::any payload);
  void OnDrawShow(std::any payload);
  void OnDrawHide(std::any payload);

  bool listening_ = false;
};
