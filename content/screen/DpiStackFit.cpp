/*
 * Moves the held root to each fitting's local position, resolving the weak reference afresh on
 * every update.
 */
#include "content/screen/DpiStackFit.h"

#include <utility>

#include "engine/core/Transform.h"

DpiStackFit::DpiStackFit(engine::Ref<engine::GameObject> root) : root(std::move(root)) {}

void DpiStackFit::UpdateValue(const AdjustValue& value) {
  if (engine::GameObject* stack = root.Get()) stack->transform()->SetLocalPosition(value.localPosition);
}
