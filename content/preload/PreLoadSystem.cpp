/*
 * Starts loading work as sequences on the current SequenceRunner, so pieces overlap instead of
 * running one after another. PreLoadAnimate waits for its two pool fills, while PreLoad starts its
 * pieces and hands back their handles without waiting. Assets and pooled objects come through
 * ResourceStation, and the font and cat pieces move the LoadingBar themselves.
 */
#include "content/preload/PreLoadSystem.h"

#include "content/resources/LoadingBar.h"
#include "content/resources/ResourceStation.h"
#include "content/tables/LocalizationTable.h"
#include "engine/sequence/SequenceRunner.h"

namespace {

engine::SequenceHandle Run(engine::Sequence sequence) {
  return engine::SequenceRunner::Current().Start(std::move(sequence));
}

}  // namespace

engine::Sequence PreLoadSystem::PreLoadAnimate() {
  // Both are started before the first wait, so the total time is that of the longer one: fills of
  // 2 and 3 seconds end after about 3, not 5.
  const engine::SequenceHandle cats = Run(ResourceStation::PrePoolSpawn(eBundle::cat1, nullptr));
  const engine::SequenceHandle popupCats = Run(ResourceStation::PrePoolSpawn(eBundle::cat1_ui, nullptr));
  co_await engine::WaitFor(cats);
  co_await engine::WaitFor(popupCats);
}

std::vector<engine::SequenceHandle> PreLoadSystem::PreLoad() {
  std::vector<engine::SequenceHandle> started;
  started.push_back(Run(ResourceStation::SliderLoadAllAsset(eBundle::connector)));
  started.push_back(Run(ResourceStation::SliderLoadAllAsset(eBundle::plate)));
  started.push_back(Run(ResourceStation::SliderLoadAllAsset(eBundle::sound)));
  started.push_back(Run(PreLoadFont()));
  // This handle finishes only after the four sprite loads, since DelayPreload waits for the ones
  // it starts.
  started.push_back(Run(DelayPreload(kSpriteDelay)));
  started.push_back(Run(PreLoadParticle()));
  started.push_back(Run(PreLoadCat()));
  return started;
}

engine::Sequence PreLoadSystem::PreLoadFont() {
  ResourceStation::LoadAsset<FontPtr>(eBundle::font,
                                      ResourceStation::LoadJson<LocalizationTable>()->FontName());
  LoadingBar::Slider(0.1f, 0.1f);
  co_await engine::NextFrame();
}

engine::Sequence PreLoadSystem::DelayPreload(double seconds) {
  co_await engine::WaitSeconds(seconds);
  const engine::SequenceHandle cats = Run(ResourceStation::PreLoadAllAsset(eBundle::catsprite));
  const engine::SequenceHandle decorations = Run(ResourceStation::PreLoadAllAsset(eBundle::catdecoration));
  const engine::SequenceHandle items = Run(ResourceStation::PreLoadAllAsset(eBundle::itemsprite));
  const engine::SequenceHandle photos = Run(ResourceStation::PreLoadAllAsset(eBundle::photo));
  co_await engine::WaitFor(cats);
  co_await engine::WaitFor(decorations);
  co_await engine::WaitFor(items);
  co_await engine::WaitFor(photos);
}

engine::Sequence PreLoadSystem::PreLoadParticle() {
  // The effect stays spawned and is only moved out of view; unlike the cat, it is not given back
  // to the pool here.
  if (engine::GameObject* effect = ResourceStation::PoolSpawn(eBundle::particle, "ParticleFuseStar", nullptr))
    effect->transform()->SetPosition(kFarAway);
  co_await engine::NextFrame();
}

engine::Sequence PreLoadSystem::PreLoadCat() {
  if (engine::GameObject* cat = ResourceStation::PoolSpawn(eBundle::cat, "Cat", nullptr))
    MoveOut(cat, kPreloadCatID);
  // The bar moves even without a cat: a missing template is a content error, not a reason to hang.
  LoadingBar::Slider(0.05f, 0.1f);
  co_await engine::NextFrame();
}

void PreLoadSystem::MoveOut(engine::GameObject* cat, const std::string& catID) {
  // Without a delegate the id is not used. A delegate takes over the return to the pool as well,
  // since nothing here despawns the cat after it.
  if (catMoveOut) {
    catMoveOut(cat, catID);
  } else {
    ResourceStation::Pool().Despawn(cat);
  }
}
