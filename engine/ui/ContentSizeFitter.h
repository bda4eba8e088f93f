#pragma once
// Sizes its own object to what its contents ask for (the preferred or the
// minimum size reported by the layout group, text or image on the same
// object), on each axis it is told to: a list's content grows with its
// rows, a label's box with its text. Anchors are kept; the size is set
// with the current anchors.

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace engine::UI {

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return horizontalFit_; }
  void SetHorizontalFit(FitMode mode) { horizontalFit_ = mode; }
  FitMode verticalFit() const { return verticalFit_; }
  void SetVerticalFit(FitMode mode) { verticalFit_ = mode; }

  // Resizes the object inside a parent rectangle of this size (the canvas pass and the rebuilder call it).
  void Fit(const Rect& parentRect);

 private:
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine::UI
