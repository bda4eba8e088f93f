/*
 * Links a component to its scene object: the transform and the active state are read through it,
 * and a change of the enabled flag is passed on to the structure watch and the world.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sequence/SequenceRunner.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before Attach sets the object there is nobody to tell, so only the flag is kept.
  if (!gameObject_) return;
  gameObject_->NoteContentsChange();
  World::Current().RefreshComponent(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroying_ && gameObject_ && gameObject_->activeInHierarchy();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  return SequenceRunner::Current().Start(std::move(sequence), gameObject_);
}

}  // namespace engine
