/*
 * Registers with UpdateSystem in Start and checks the effect in UpdateDo; once the effect has
 * stopped, its object is retired.
 */
#include "game/field/income/ParticleWithPool.h"

#include "content/resources/ResourceStation.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/pool/ObjectPool.h"
#include "framework/update/UpdateSystem.h"

void ParticleWithPool::Start() {
  if (!particle) particle = gameObject()->GetComponent<engine::ParticleSystem>();
  UpdateSystem::Instance()->AddToList(this);
}

bool ParticleWithPool::IsActive() { return gameObject()->activeSelf(); }

void ParticleWithPool::UpdateDo() {
  const engine::ParticleSystem* system = particle.Get();
  if (!system || !system->isStopped()) return;
  engine::ObjectPool& pool = ResourceStation::Pool();
  // Only an object the pool owns may be handed back to it; one placed in another way is just
  // switched off.
  if (pool.Owns(gameObject())) {
    pool.Despawn(gameObject());
  } else {
    gameObject()->SetActive(false);
  }
}
