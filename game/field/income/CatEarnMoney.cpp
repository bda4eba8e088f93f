#include "game/field/income/CatEarnMoney.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/field/cat/Cat.h"

namespace {

// Carries the income loop: a scene object kept for the whole run, whose sequence steps the cats
// once per frame, after the frame's update work.
class CatEarnMoneyLoop : public engine::Component {
 public:
  static engine::Sequence Loop() {
    for (;;) {
      co_await engine::NextFrame();
      CatEarnMoney::IsInit = true;
      CatEarnMoney::EarnStep(engine::Time::deltaTime());
    }
  }
};

}  // namespace

void CatEarnMoney::InitLoop() {
  if (IsInit || loopObject) return;
  engine::GameObject* object = engine::GameObject::Create("CatEarnMoney");
  engine::GameObject::DontDestroyOnLoad(object);
  object->AddComponent<CatEarnMoneyLoop>()->StartSequence(CatEarnMoneyLoop::Loop());
  loopObject = object;
}

void CatEarnMoney::AddCat(Cat* cat) {
  if (cat && std::find(Cats.begin(), Cats.end(), cat) == Cats.end()) Cats.push_back(cat);
}

void CatEarnMoney::RemoveCat(Cat* cat) { std::erase(Cats, cat); }

void CatEarnMoney::EarnStep(float deltaTime) {
  // By index with the size read each step: a payout may add a cat, reached in this same pass.
  for (std::size_t i = 0; i < Cats.size(); ++i) {
    Cat* cat = Cats[i];
    if (!cat || !cat->enabled()) continue;
    const engine::GameObject* root = cat->root ? cat->root.Get() : cat->gameObject();
    if (!root->activeInHierarchy()) continue;
    cat->EarnStep(deltaTime);
  }
}

void CatEarnMoney::ResetForTests() {
  if (engine::GameObject* object = loopObject.Get()) engine::GameObject::Destroy(object);
  loopObject.Reset();
  Cats.clear();
  IsInit = false;
}
