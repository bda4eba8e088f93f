#pragma once
// Settings shared by a whole interface subtree: an alpha that multiplies
// every graphic below it (popups fade in and out with it), whether the
// controls below it take input (interactable) and whether its graphics
// catch touches at all (blocksRaycasts; false lets touches through to what
// lies behind). Groups nest: alphas multiply and a false anywhere above
// wins, unless a group ignores the groups above it.

#include "engine/core/Component.h"

namespace engine {

class Transform;

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  // Clamped to 0..1.
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  // Whether the enabled groups on this object and above allow interaction.
  static bool GroupsAllowInteraction(const Transform* from);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
