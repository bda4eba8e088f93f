// Templates through the resource station: loading and filing, copies placed
// as asked, pooled objects, the pre-spawn of whole template bundles, and
// templates that resolve their sprites through the station's cache.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/content/resources/ResourceTestSupport.h"

namespace {

using restest::ResourceTest;

// A component the templates of these tests carry, to be found with Load<T>.
class StationMarker : public engine::Component {};

// Each raw string ends at its )" mark, so the quotes around the name come from the literals: "Cat"
// yields {"name": "Cat", "components": ...}. The name is inserted unescaped and must not contain
// quotes or backslashes.
std::string MarkedTemplate(const std::string& name) {
  return R"({"name": ")" + name +
         R"(", "components": [{"type": "StationMarker"}], "children": [{"name": "Body"}]})";
}

// Gives each test a cat bundle with one good and one unparsable template, and a cat1 bundle with
// three good ones. The base constructor has already redirected the content path and reset the
// station, so the bundles land in the test's folder and the open count starts afresh.
class ResourceTemplatesTest : public ResourceTest {
 protected:
  void SetUp() override {
    engine::TemplateRegistry::Register<StationMarker>("StationMarker", {});
    MakeBundle(eBundle::cat, {{"Cat.json", MarkedTemplate("Cat")}, {"Broken.json", "{ not json"}});
    MakeBundle(eBundle::cat1, {{"Cat1_1.json", MarkedTemplate("Cat1_1")},
                               {"Cat1_2.json", MarkedTemplate("Cat1_2")},
                               {"Cat1_3.json", MarkedTemplate("Cat1_3")}});
  }
  // The registry is reached through static calls and outlives the fixture, so the marker type is
  // taken out again to keep it from leaking into other tests.
  void TearDown() override { engine::TemplateRegistry::Unregister("StationMarker"); }
};

TEST_F(ResourceTemplatesTest, LoadFilesTheTemplateUnderItsKey) {
  const auto data = ResourceStation::Load(eBundle::cat, "Cat");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->name(), "Cat");
  // The key is the bundle name, an underscore and the asset name. Looking up a key that was never
  // loaded gives null and does not trigger a load.
  EXPECT_EQ(ResourceStation::GetFromReference("cat_Cat"), data);
  EXPECT_EQ(ResourceStation::GetFromReference("cat_Other"), nullptr);
}

TEST_F(ResourceTemplatesTest, CopiesComeFromTheCachedTemplateWithoutReadingAgain) {
  engine::GameObject* field = engine::GameObject::Create("Field");
  engine::GameObject* first = ResourceStation::LoadTemplate(eBundle::cat, "Cat", field->transform());
  const int opens = ResourceStation::BundleOpenCount();
  engine::GameObject* second = ResourceStation::LoadTemplate(eBundle::cat, "Cat", field->transform());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(second->transform()->parent(), field->transform());
  EXPECT_EQ(ResourceStation::BundleOpenCount(), opens);
  // The comparison before it shows that the second copy opened nothing; this one shows that the
  // first copy needed a single opening.
  EXPECT_EQ(ResourceStation::BundleOpenCount(), 1) << "the cat bundle stays open";
}

TEST_F(ResourceTemplatesTest, LoadOfAComponentPlacesTheCopyAsAsked) {
  engine::GameObject* field = engine::GameObject::Create("Field");
  // The parent is moved and turned so that local and world values differ; with a parent at the
  // origin, a mix-up of the two would pass unnoticed.
  field->transform()->SetPosition({10, 20, 0});
  field->transform()->SetLocalRotationZ(15);

  StationMarker* atOrigin = ResourceStation::Load<StationMarker>(eBundle::cat, "Cat", field->transform());
  ASSERT_NE(atOrigin, nullptr);
  // With no position given, the copy sits at local zero, which here means world position (10, 20)
  // and a world rotation of 15 degrees.
  EXPECT_EQ(atOrigin->transform()->localPosition(), (engine::Vector3{}));
  EXPECT_EQ(atOrigin->transform()->localRotationZ(), 0);

  // Position and angle are world values. Under a parent turned by 15 degrees, a world rotation of
  // 90 means a local rotation of 75, so the checks read position() and rotationZ() and allow for
  // float rounding.
  StationMarker* placed =
      ResourceStation::Load<StationMarker>(eBundle::cat, "Cat", field->transform(), {3, 4}, 90);
  ASSERT_NE(placed, nullptr);
  EXPECT_NEAR(placed->transform()->position().x, 3, 1e-4);
  EXPECT_NEAR(placed->transform()->position().y, 4, 1e-4);
  EXPECT_NEAR(placed->transform()->rotationZ(), 90, 1e-4);
  EXPECT_EQ(placed->transform()->parent(), field->transform());

  // The marked template carries only a StationMarker on its root, and its Body child has no
  // components, so no SpriteRenderer can be found.
  EXPECT_EQ(ResourceStation::Load<engine::SpriteRenderer>(eBundle::cat, "Cat", field->transform()), nullptr)
      << "a copy without that component gives nothing";
}

TEST_F(ResourceTemplatesTest, PoolSpawnReusesWhatWasGivenBack) {
  engine::GameObject* field = engine::GameObject::Create("Field");
  engine::GameObject* first = ResourceStation::PoolSpawn(eBundle::cat, "Cat", field->transform());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ResourceStation::Pool().SpawnedCount("cat_Cat"), 1);
  ResourceStation::Pool().Despawn(first);
  StationMarker* again = ResourceStation::PoolSpawn<StationMarker>(eBundle::cat, "Cat", field->transform());
  ASSERT_NE(again, nullptr);
  // The same object comes back, not an equal copy: the despawned one was free under the key
  // cat_Cat and is used before a new one is built.
  EXPECT_EQ(again->gameObject(), first);
  // Pool and station share one template object, so there is no second copy that could differ from
  // the cached one.
  EXPECT_EQ(ResourceStation::GetFromReference("cat_Cat"), ResourceStation::Pool().TemplateOf("cat_Cat"));
}

TEST_F(ResourceTemplatesTest, AMissingOrUnreadableTemplateBuildsNothing) {
  struct Case {
    const char* name;
    eBundle bundle;
    std::string asset;
  };
  // The three cases fail at different stages: an asset absent from an existing bundle, an entry
  // that is not JSON, and a bundle file this test never makes.
  const std::vector<Case> cases = {
      {"asset missing", eBundle::cat, "Dog"},
      {"not a template", eBundle::cat, "Broken"},
      {"bundle missing", eBundle::box, "Box"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ResourceStation::Load(c.bundle, c.asset), nullptr);
    EXPECT_EQ(ResourceStation::LoadTemplate(c.bundle, c.asset, nullptr), nullptr);
    EXPECT_EQ(ResourceStation::Load<StationMarker>(c.bundle, c.asset, nullptr), nullptr);
    EXPECT_EQ(ResourceStation::PoolSpawn(c.bundle, c.asset, nullptr), nullptr);
    // A failed load must leave no entry under its key, otherwise a later lookup would find
    // something that was never built.
    EXPECT_EQ(ResourceStation::GetFromReference(ResourceStation::Key(c.bundle, c.asset)), nullptr);
  }
  EXPECT_TRUE(console_.Has(engine::LogType::Error));
}

TEST_F(ResourceTemplatesTest, PrePoolSpawnLeavesOneFreeObjectPerTemplateKeptAcrossScenes) {
  const auto handle = Start(ResourceStation::PrePoolSpawn(eBundle::cat1, nullptr));
  // Checked before any frame is run, so this first 0.1 comes from Start itself. The bar was reset
  // to empty by the fixture, and the second 0.1 arrives by the time the sequence ends.
  EXPECT_NEAR(LoadingBar::Progress(), 0.1, 1e-6) << "the first step moves the bar at once";
  ASSERT_TRUE(RunUntilDone(handle));
  EXPECT_NEAR(LoadingBar::Progress(), 0.2, 1e-6);
  const auto& pool = ResourceStation::Pool();
  for (const char* name : {"Cat1_1", "Cat1_2", "Cat1_3"}) {
    SCOPED_TRACE(name);
    const std::string key = ResourceStation::Key(eBundle::cat1, name);
    EXPECT_NE(ResourceStation::GetFromReference(key), nullptr);
    // Each object is built and already given back, so it counts as free and not as spawned.
    EXPECT_EQ(pool.FreeCount(key), 1);
    EXPECT_EQ(pool.SpawnedCount(key), 0);
    EXPECT_TRUE(pool.KeepsAcrossScenes(key));
  }
  // Single loads keep their bundle open in AssetBundleTemp, while the pre-spawn leaves no entry
  // there.
  EXPECT_EQ(ResourceStation::AssetBundleTemp.count(eBundle::cat1), 0u) << "opened for the call only";

  ChangeScene();
  EXPECT_EQ(pool.FreeCount("cat1_Cat1_2"), 1) << "the ready objects survive the scene change";
  engine::GameObject* reused = ResourceStation::PoolSpawn(eBundle::cat1, "Cat1_2", nullptr);
  ASSERT_NE(reused, nullptr);
  EXPECT_EQ(pool.FreeCount("cat1_Cat1_2"), 0) << "the pre-built one was taken";
  // The pre-spawn made the one opening. As its bundle is no longer held, a spawn that had to load
  // the template again would raise the count to 2.
  EXPECT_EQ(ResourceStation::BundleOpenCount(), 1) << "no single load asked the bundle again";
}

TEST_F(ResourceTemplatesTest, PrePoolSpawnOpensEachSpriteBundleOfItsTemplatesOnce) {
  // Builds a template whose three children each name a sprite. For n = 1 these are
  // catsprite/Cat1_1, catsprite/Cat1_1_Blink and catdecoration/Cat1_1_1, so one template draws on
  // two sprite bundles.
  const auto cat = [](int n) {
    const std::string id = "Cat1_" + std::to_string(n);
    return R"({"name": ")" + id + R"(", "children": [
        {"name": "Body", "components": [{"type": "SpriteRenderer", "sprite": "catsprite/)" +
           id + R"("}]},
        {"name": "Blink", "components": [{"type": "SpriteRenderer", "sprite": "catsprite/)" +
           id + R"(_Blink"}]},
        {"name": "i_1", "components": [{"type": "SpriteRenderer", "sprite": "catdecoration/)" +
           id + R"(_1"}]}]})";
  };
  std::vector<restest::File> templates, sprites, decorations;
  // Six templates need 18 sprites, 12 from catsprite and 6 from catdecoration. Opening a bundle
  // per sprite would therefore show up clearly in the count.
  for (int n = 1; n <= 6; ++n) {
    const std::string id = "Cat1_" + std::to_string(n);
    templates.push_back({id + ".json", cat(n)});
    sprites.push_back({id + ".png", PngBytes(2, 2)});
    sprites.push_back({id + "_Blink.png", PngBytes(2, 2)});
    decorations.push_back({id + "_1.png", PngBytes(2, 2)});
  }
  // Replaces the three-template cat1 bundle from SetUp, and must happen before the pre-spawn reads
  // it.
  MakeBundle(eBundle::cat1, templates);
  MakeBundle(eBundle::catsprite, sprites);
  MakeBundle(eBundle::catdecoration, decorations);
  // Both tests whose templates name sprites call Initialize before loading any template; the
  // others use templates without sprites and do without it.
  ResourceStation::Initialize();
  const auto handle = Start(ResourceStation::PrePoolSpawn(eBundle::cat1, nullptr));
  ASSERT_TRUE(RunUntilDone(handle));
  EXPECT_EQ(ResourceStation::BundleOpenCount(), 3) << "the template bundle and each sprite bundle once";
  // A template writes its sprite as bundle/name, while the cache files it as bundle_name, so
  // catsprite/Cat1_4 is found under catsprite_Cat1_4.
  for (const char* key : {"catsprite_Cat1_4", "catsprite_Cat1_4_Blink", "catdecoration_Cat1_6_1"})
    EXPECT_NE(ResourceStation::GetFromReference<SpritePtr>(key), nullptr) << key;
  engine::GameObject* made = ResourceStation::PoolSpawn(eBundle::cat1, "Cat1_2", nullptr);
  ASSERT_NE(made, nullptr);
  const auto* body = made->transform()->Find("Body")->gameObject()->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(body->sprite(), ResourceStation::GetFromReference<SpritePtr>("catsprite_Cat1_2"));
  // Taking the ready object resolves no sprite from disk again, so the count stays at the three
  // openings of the pre-spawn.
  EXPECT_EQ(ResourceStation::BundleOpenCount(), 3);
}

TEST_F(ResourceTemplatesTest, PrePoolSpawnOfAMissingBundleStillMovesTheBar) {
  // No cat1_ui bundle is made here. The sequence must still end and add its full 0.2, or a bar
  // that sums such steps would stop short.
  const auto handle = Start(ResourceStation::PrePoolSpawn(eBundle::cat1_ui, nullptr));
  ASSERT_TRUE(RunUntilDone(handle));
  EXPECT_NEAR(LoadingBar::Progress(), 0.2, 1e-6);
  EXPECT_TRUE(Logged(engine::LogType::Error, {"cat1_ui"}));
}

TEST_F(ResourceTemplatesTest, TemplatesTakeTheirSpritesFromTheStationsCache) {
  MakeBundle(eBundle::catsprite, {{"Cat1_1.png", PngBytes(2, 2)}});
  MakeBundle(eBundle::box, {{"Box.json", R"({"name": "Box", "components": [
      {"type": "SpriteRenderer", "sprite": "catsprite/Cat1_1"}]})"}});
  ResourceStation::Initialize();
  engine::GameObject* box = ResourceStation::LoadTemplate(eBundle::box, "Box", nullptr);
  ASSERT_NE(box, nullptr);
  const auto* renderer = box->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  // This lookup only reads the cache, so a non-null result shows that loading the box filed the
  // sprite. The comparison after it is by pointer: the renderer shares the cached sprite and holds
  // no duplicate.
  const SpritePtr cached = ResourceStation::GetFromReference<SpritePtr>("catsprite_Cat1_1");
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(renderer->sprite(), cached);
}

}  // namespace
