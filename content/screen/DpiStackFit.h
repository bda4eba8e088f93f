#pragma once
// Applies the tower part of a screen fitting: moves the root object of the
// platform tower to the fitting's local position, so the growing tower stays
// centred in the zoomed-out view. The platform manager owns one for its own
// object, registers it with the screen-ratio system when it starts (before
// asking for the first fitting) and unregisters it before it goes away. A
// destroyed root is skipped.

#include "content/screen/AdjustValue.h"
#include "content/screen/IDpiObserver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class DpiStackFit : public IDpiObserver {
 public:
  DpiStackFit() = default;
  explicit DpiStackFit(engine::Ref<engine::GameObject> root);

  void UpdateValue(const AdjustValue& value) override;

 private:
  engine::Ref<engine::GameObject> root;
};
