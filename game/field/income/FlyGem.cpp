/*
 * Flies a pooled gem effect from one world point to another. Fly takes the effect from the pool
 * and makes sure it carries this component, TargetMove starts the sound and the tween, and the
 * tween's completion calls Arrived, which gives the object back.
 */
#include "game/field/income/FlyGem.h"

#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

FlyGem* FlyGem::Fly(engine::Vector3 start, engine::Vector3 target, engine::Transform* parent) {
  engine::GameObject* effect = ResourceStation::PoolSpawn(eBundle::particle, EffectName, parent);
  if (!effect) {
    OVLog::Error("FlyGem: the effect ParticleFlyGem of the particle bundle gives nothing to fly");
    return nullptr;
  }
  // The effect's template is art; the flight is added to it the first time it is used.
  FlyGem* gem = effect->GetComponent<FlyGem>();
  if (!gem) gem = effect->AddComponent<FlyGem>();
  gem->TargetMove(start, target);
  return gem;
}

void FlyGem::TargetMove(engine::Vector3 start, engine::Vector3 target) {
  MusicSystem::Instance()->PlaySound(SoundName::GemFly);
  // An earlier move still running on this transform would pull against the new one, so it is ended
  // before the start position is set.
  engine::Tweens::Kill(transform());
  transform()->SetPosition(start);
  engine::Tween move = engine::Tweens::Move(transform(), target, MOVE_TIME);
  // An empty curve would give no usable easing, so the tween then keeps its default.
  if (AnimationCurveMove.length() > 0) move.SetEase(AnimationCurveMove);
  move.OnComplete(ENGINE_BIND(void(), this, FlyGem, Arrived));
}

void FlyGem::Arrived() {
  engine::ObjectPool& pool = ResourceStation::Pool();
  // Only an object the pool owns can be handed back; one placed some other way is just switched
  // off.
  if (pool.Owns(gameObject())) {
    pool.Despawn(gameObject());
  } else {
    gameObject()->SetActive(false);
  }
}
