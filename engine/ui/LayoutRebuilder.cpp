/*
 * Runs two passes over a subtree, sizes from the leaves up and then positions from the root down,
 * because groups place children by sizes the fitters must settle first.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::UI {

void LayoutRebuilder::FitUpwards(Transform* t) {
  GameObject* go = t->gameObject();
  // An inactive object ends the walk here, so its whole subtree keeps its sizes.
  if (!go->activeSelf()) return;
  for (Transform* child : t->children()) FitUpwards(child);
  auto* fitter = go->GetComponent<ContentSizeFitter>();
  auto* rt = go->GetComponent<RectTransform>();
  if (fitter && fitter->enabled() && rt) fitter->Fit(rt->ParentRect());
}

void LayoutRebuilder::PlaceDownwards(Transform* t, const Rect& parentRect) {
  GameObject* go = t->gameObject();
  if (!go->activeSelf()) return;
  auto* rt = go->GetComponent<RectTransform>();
  const Rect own = rt ? rt->LayOut(parentRect) : Rect{};
  // Must come before the recursion: the group drives its children's rectangles, and each child
  // then lays itself and its own children out from those.
  if (auto* group = go->GetComponent<LayoutGroup>(); group && group->enabled()) group->ArrangeChildren(own);
  for (Transform* child : t->children()) PlaceDownwards(child, own);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root || !root->transform()) return;
  root->ForceUpdateRectTransforms();
  FitUpwards(root->transform());
  PlaceDownwards(root->transform(), root->ParentRect());
}

}  // namespace engine::UI
