// The count of destroyed objects, which lets holders of Refs skip resolving them while nothing was
// destroyed: it must move exactly when objects really go (at the end of the frame, children included),
// never at the Destroy call, which leaves the object alive and its Refs resolving.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::GameObject;
using engine::World;

class DestroyedObjectCountTest : public ::testing::Test {
 protected:
  engine::Engine engine{test::HeadlessConfig()};
};

TEST_F(DestroyedObjectCountTest, MovesWhenObjectsReallyGoWithTheirChildren) {
  GameObject* parent = GameObject::Create("parent");
  GameObject::Create("child", parent->transform());
  GameObject* other = GameObject::Create("other");
  engine.RunFrame();
  const std::uint64_t before = World::DestroyedObjectCount();

  engine::Ref<GameObject> ref(parent);
  GameObject::Destroy(parent);
  EXPECT_EQ(World::DestroyedObjectCount(), before) << "asked for, not done yet";
  EXPECT_NE(ref.Get(), nullptr);

  engine.RunFrame();
  EXPECT_EQ(World::DestroyedObjectCount(), before + 2) << "the parent and its child";
  EXPECT_EQ(ref.Get(), nullptr);

  engine.RunFrame();
  other->SetActive(false);
  other->SetActive(true);
  EXPECT_EQ(World::DestroyedObjectCount(), before + 2) << "nothing else went";
}

TEST_F(DestroyedObjectCountTest, MovesForObjectsGoneWithASceneChange) {
  World& world = World::Current();
  world.RegisterScene(1, "next", [] {});
  GameObject::Create("a");
  GameObject::Create("b");
  const std::uint64_t before = World::DestroyedObjectCount();
  world.LoadSceneNow(1);
  EXPECT_GE(World::DestroyedObjectCount(), before + 2);
}

}  // namespace
