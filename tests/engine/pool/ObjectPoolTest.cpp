// The object pool: reuse of free objects of the same template, parking on
// despawn, the kept-across-scenes roots, forgetting objects that died with
// their scene or parent, and despawns that must change nothing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "engine/template/Template.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::GameObject;
using engine::ObjectPool;

// Exercises the object pool inside a headless engine with two registered scenes, using small
// templates parsed from JSON that have a root name and one child, "Body". Tests spawn under a
// string key, despawn, and then follow the object through the pool's free and spawned counts and
// through its transform, active flag and scene. A spawn may pass a template or rely on the one its
// key already has. Where objects are destroyed or the scene changes, a frame is run before the
// result is checked, and a Ref tells whether the object is still alive.
std::shared_ptr<const engine::TemplateData> MakeTemplate(const std::string& name) {
  return std::make_shared<const engine::TemplateData>(
      engine::Template::Parse(R"({"name": ")" + name + R"(", "children": [{"name": "Body"}]})", name));
}

class ObjectPoolTest : public ::testing::Test {
 protected:
  ObjectPoolTest() {
    engine.world().RegisterScene(0, "Startup", {});
    engine.world().RegisterScene(1, "Main", {});
  }

  // The frame after LoadScene gives the change time to happen, so callers can check right away
  // which objects are left.
  void ChangeScene() {
    engine.world().LoadScene(1);
    engine.RunFrame();
  }

  // Searches the lines captured since the fixture was built, so a warning from an earlier step of
  // the same test matches too. Each expected text therefore has to be specific to its case.
  bool Warned(const std::string& part) const {
    for (const auto& line : console.Lines())
      if (line.type == engine::LogType::Warning && line.text.find(part) != std::string::npos) return true;
    return false;
  }

  // Members are built in this order and destroyed in reverse, so the engine exists before the pool
  // and outlives it.
  engine::Engine engine{test::HeadlessConfig()};
  ObjectPool pool;
  std::shared_ptr<const engine::TemplateData> cat = MakeTemplate("Cat");
  std::shared_ptr<const engine::TemplateData> box = MakeTemplate("Box");
  test::ConsoleCapture console;
};

TEST_F(ObjectPoolTest, SpawnBuildsUnderTheParentAtItsOrigin) {
  GameObject* field = GameObject::Create("Field");
  // With the parent away from the origin, a local position of zero differs from a world position
  // of zero, so the check below tells them apart.
  field->transform()->SetPosition({3, 4, 0});
  GameObject* object = pool.Spawn("cat_Cat", cat, field->transform());
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->Name(), "Cat");
  EXPECT_EQ(object->transform()->parent(), field->transform());
  EXPECT_EQ(object->transform()->localPosition(), (engine::Vector3{}));
  EXPECT_NE(object->transform()->Find("Body"), nullptr) << "built from the template";
  EXPECT_TRUE(object->activeInHierarchy());
  EXPECT_EQ(pool.SpawnedCount("cat_Cat"), 1);
  EXPECT_EQ(pool.FreeCount("cat_Cat"), 0);
}

TEST_F(ObjectPoolTest, ADespawnedObjectIsParkedAndReusedForTheSameTemplate) {
  GameObject* field = GameObject::Create("Field");
  GameObject* other = GameObject::Create("Other");
  GameObject* first = pool.Spawn("cat_Cat", cat, field->transform());
  // Moves and turns the object so that the reuse below must reset its transform; an untouched
  // object would pass without any reset.
  first->transform()->SetLocalPosition({5, 6, 0});
  first->transform()->SetLocalRotationZ(30);
  pool.Despawn(first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_NE(first->transform()->parent(), field->transform()) << "parked under a pool root";
  EXPECT_EQ(pool.FreeCount("cat_Cat"), 1);
  EXPECT_EQ(pool.SpawnedCount("cat_Cat"), 0);

  // No template is passed here: the key remembers the one given at the first spawn.
  GameObject* again = pool.Spawn("cat_Cat", other->transform());
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(again->transform()->parent(), other->transform());
  EXPECT_EQ(again->transform()->localPosition(), (engine::Vector3{}));
  EXPECT_EQ(again->transform()->localRotationZ(), 0);
  EXPECT_EQ(pool.FreeCount("cat_Cat"), 0);

  // The only object of this key is in use again, so the free list is empty.
  GameObject* second = pool.Spawn("cat_Cat", other->transform());
  EXPECT_NE(second, first) << "nothing free: a new one is built";
  EXPECT_EQ(pool.SpawnedCount("cat_Cat"), 2);
}

TEST_F(ObjectPoolTest, AFreeObjectOfAnotherTemplateIsNotReused) {
  GameObject* parkedCat = pool.Spawn("cat_Cat", cat, nullptr);
  pool.Despawn(parkedCat);
  GameObject* newBox = pool.Spawn("box_Box", box, nullptr);
  ASSERT_NE(newBox, nullptr);
  EXPECT_NE(newBox, parkedCat);
  EXPECT_EQ(newBox->Name(), "Box");
  EXPECT_EQ(pool.FreeCount("cat_Cat"), 1);
}

TEST_F(ObjectPoolTest, WrongDespawnsAreLoggedAndChangeNothing) {
  struct Case {
    const char* name;
    std::function<GameObject*(ObjectPool&, const std::shared_ptr<const engine::TemplateData>&)> make;
    const char* logged;
    bool activeAfter;
  };
  const std::vector<Case> cases = {
      {"despawned twice",
       [](ObjectPool& p, const auto& data) {
         // This case despawns once itself, so the free count is 1 before the loop's second despawn
         // and must still be 1 after it. For the stranger the count stays 0.
         GameObject* object = p.Spawn("cat_Cat", data, nullptr);
         p.Despawn(object);
         return object;
       },
       "despawned already", false},
      {"not made by the pool", [](ObjectPool&, const auto&) { return GameObject::Create("Stranger"); },
       "not a live object of any pool", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new pool for each case keeps the objects parked by the previous case out of the counts.
    ObjectPool fresh;
    GameObject* object = c.make(fresh, cat);
    const int freeBefore = fresh.FreeCount("cat_Cat");
    fresh.Despawn(object);
    EXPECT_TRUE(Warned(c.logged));
    EXPECT_EQ(fresh.FreeCount("cat_Cat"), freeBefore);
    EXPECT_EQ(object->activeSelf(), c.activeAfter);
  }
  pool.Despawn(nullptr);
  EXPECT_TRUE(Warned("without an object"));
}

TEST_F(ObjectPoolTest, ParkedObjectsSurviveASceneChangeOnlyWhenTheirPoolIsKept) {
  struct Case {
    bool keep;
    int freeAfterSceneChange;
  };
  for (const Case c : {Case{true, 1}, Case{false, 0}}) {
    SCOPED_TRACE(c.keep ? "kept" : "not kept");
    ObjectPool fresh;
    fresh.SetKeepAcrossScenes("cat_Cat", c.keep);
    GameObject* object = fresh.Spawn("cat_Cat", cat, nullptr);
    fresh.Despawn(object);
    // The raw pointer may dangle after the scene change. The Ref can still be asked whether its
    // object lives.
    const engine::Ref<GameObject> parked = object;
    ChangeScene();
    EXPECT_EQ(fresh.FreeCount("cat_Cat"), c.freeAfterSceneChange);
    EXPECT_EQ(static_cast<bool>(parked), c.keep);
    // The key keeps its template even when its parked objects are gone, so this spawn works in
    // both cases.
    GameObject* next = fresh.Spawn("cat_Cat", nullptr);
    ASSERT_NE(next, nullptr) << "a pool whose objects are gone builds a new one";
    // Only a kept pool still has the parked object to hand out; otherwise there is nothing to
    // compare with.
    if (c.keep) {
      EXPECT_EQ(next, parked.Get());
    }
  }
}

TEST_F(ObjectPoolTest, KeepingAPoolLaterMovesWhatIsParkedAlready) {
  GameObject* object = pool.Spawn("cat_Cat", cat, nullptr);
  pool.Despawn(object);
  // The order is the point here: the object was parked before the setting changed, so it must be
  // moved to the kept root now or it would be lost with the scene.
  pool.SetKeepAcrossScenes("cat_Cat", true);
  EXPECT_TRUE(pool.KeepsAcrossScenes("cat_Cat"));
  const engine::Ref<GameObject> parked = object;
  ChangeScene();
  EXPECT_TRUE(parked);
  EXPECT_EQ(pool.FreeCount("cat_Cat"), 1);
}

TEST_F(ObjectPoolTest, ASpawnedObjectLeavesWithItsSceneEvenFromAKeptPool) {
  pool.SetKeepAcrossScenes("cat_Cat", true);
  GameObject* object = pool.Spawn("cat_Cat", cat, nullptr);
  pool.Despawn(object);  // parked in the kept root
  const engine::Ref<GameObject> spawned = pool.Spawn("cat_Cat", nullptr);
  ASSERT_EQ(spawned.Get(), object);
  // Reuse has to take the object out of the scene that is never unloaded. Otherwise it would
  // survive the change below although it is in use.
  EXPECT_NE(spawned->sceneIndex(), GameObject::kDontDestroyScene);
  ChangeScene();
  EXPECT_FALSE(spawned);
  EXPECT_EQ(pool.SpawnedCount("cat_Cat"), 0);
  EXPECT_EQ(pool.FreeCount("cat_Cat"), 0);
}

TEST_F(ObjectPoolTest, ObjectsDestroyedWithTheirParentAreForgotten) {
  GameObject* field = GameObject::Create("Field");
  const engine::Ref<GameObject> spawned = pool.Spawn("cat_Cat", cat, field->transform());
  // The first object is still in use, so this builds a second one under the same field. Despawning
  // it moves it away from the field before that is destroyed.
  GameObject* parkedObject = pool.Spawn("cat_Cat", field->transform());
  pool.Despawn(parkedObject);
  GameObject::Destroy(field);
  // The checks come after a frame, when the field and what is still under it are gone.
  engine.RunFrame();
  EXPECT_FALSE(spawned);
  EXPECT_EQ(pool.SpawnedCount("cat_Cat"), 0);
  EXPECT_EQ(pool.FreeCount("cat_Cat"), 1) << "the parked one was no longer under the field";
  GameObject* reused = pool.Spawn("cat_Cat", nullptr);
  EXPECT_EQ(reused, parkedObject);
  EXPECT_FALSE(pool.Owns(spawned.Get()));
  EXPECT_TRUE(pool.Owns(reused));
}

TEST_F(ObjectPoolTest, TheFirstTemplateOfAKeyStays) {
  EXPECT_TRUE(pool.SetTemplate("cat_Cat", cat));
  EXPECT_FALSE(pool.SetTemplate("cat_Cat", box));
  // The box template passed here is ignored because the key already has one, so the result is a
  // "Cat".
  GameObject* object = pool.Spawn("cat_Cat", box, nullptr);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->Name(), "Cat");
  EXPECT_EQ(pool.TemplateOf("cat_Cat"), cat);
}

TEST_F(ObjectPoolTest, SpawningWithoutAUsableTemplateGivesNothing) {
  EXPECT_EQ(pool.Spawn("cat_Unknown", nullptr), nullptr);
  EXPECT_TRUE(console.Has(engine::LogType::Error));
  // A JSON array is valid JSON but no object description. Parse still returns data, and it is
  // Spawn that refuses it with a null result.
  const auto broken =
      std::make_shared<const engine::TemplateData>(engine::Template::Parse("[1, 2]", "Broken"));
  // A refused spawn must not be counted as spawned either.
  EXPECT_EQ(pool.Spawn("cat_Broken", broken, nullptr), nullptr);
  EXPECT_EQ(pool.SpawnedCount("cat_Broken"), 0);
}

TEST_F(ObjectPoolTest, ByTemplateTheKeyIsTheTemplateName) {
  GameObject* object = pool.Spawn(cat, nullptr);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(pool.SpawnedCount("Cat"), 1);
}

}  // namespace
