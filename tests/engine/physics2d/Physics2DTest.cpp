/*
 * Checks the scene-wide point queries: which colliders lie under a point, how a layer mask filters
 * them, in which order they come back and how a screen point reaches the world through a camera.
 * Most scenes come from Target, which puts a box at the origin, and Draw, which adds a renderer
 * that carries only sorting data. Hits are compared as lists of names, topmost first, so the
 * expected lists check the order as well as the selection.
 */
#include "engine/physics2d/Physics2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::Collider2D;
using engine::GameObject;
using engine::Physics2D;

// Takes part in the drawing order without drawing anything.
class StubRenderer : public engine::Renderer {
 public:
  void Render(const engine::RenderContext&) override {}
};

// The scene builders are public because the table's lambdas reach them through a Physics2DTest
// reference, and a derived test class may not use protected members through a base reference.
class Physics2DTest : public ::testing::Test {
 public:
  // The cases of the topmost table build their scenes through these.
  // A 2 x 2 box at the origin (every test probes the origin).
  GameObject* Target(const std::string& name, int layer = 0, float z = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition({0, 0, z});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
    return go;
  }
  // Returns the renderer so that a case can switch it off or on again. The object need not have a
  // collider, as the child picture cases show.
  static StubRenderer* Draw(GameObject* go, const std::string& layer, int order = 0) {
    auto* r = go->AddComponent<StubRenderer>();
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
  }

 protected:
  // Keeps the order of the hits, so comparing the names also checks the sorting.
  static std::vector<std::string> Names(const std::vector<Collider2D*>& hits) {
    std::vector<std::string> names;
    for (const Collider2D* c : hits) names.push_back(c->gameObject()->Name());
    return names;
  }
  static std::vector<std::string> HitsAtOrigin(int mask = Physics2D::kAllLayers) {
    return Names(Physics2D::OverlapPointAll({0, 0}, mask));
  }

  engine::Engine engine{test::HeadlessConfig()};
  using Names_ = std::vector<std::string>;
};

TEST_F(Physics2DTest, OnlyCollidersContainingThePointAreFound) {
  Target("Here");
  GameObject* away = Target("Away");
  // Target places each box at the origin, so this one has to be moved after it is made; it then
  // spans x 4 to 6.
  away->transform()->SetPosition({5, 0, 0});
  EXPECT_EQ(HitsAtOrigin(), Names_{"Here"});
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0})->gameObject()->Name(), "Away");
  EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), nullptr);
}

// Bit n of the mask selects layer n: the first case sets bits 8 and 9, so it finds Cat and Box but
// not Platform on layer 11. An empty mask finds nothing.
TEST_F(Physics2DTest, TheMaskSelectsLayers) {
  Target("Cat", 8);
  Target("Box", 9);
  Target("Platform", 11);
  struct Case {
    int mask;
    std::vector<std::string> found;
  };
  const std::vector<Case> cases = {
      {(1 << 8) | (1 << 9), {"Box", "Cat"}},
      {1 << 11, {"Platform"}},
      {1 << 12, {}},
      {0, {}},
      {Physics2D::kAllLayers, {"Platform", "Box", "Cat"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    // Without pictures and at equal z the later collider is on top.
    EXPECT_EQ(HitsAtOrigin(c.mask), c.found);
  }
  // Layers run from 0 to 31. Numbers outside that range must be refused even by the full mask,
  // since shifting a 32-bit value by a negative count or by 32 is undefined in C++.
  EXPECT_FALSE(Physics2D::InMask(-1, Physics2D::kAllLayers));
  EXPECT_FALSE(Physics2D::InMask(32, Physics2D::kAllLayers));
  EXPECT_TRUE(Physics2D::InMask(31, Physics2D::kAllLayers));
}

TEST_F(Physics2DTest, TopmostIsWhatIsDrawnOnTop) {
  struct Case {
    std::string name;
    // A plain function pointer accepts only lambdas without captures, so the fixture is passed in
    // as an argument.
    void (*build)(Physics2DTest&);
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"a later sorting layer wins over order, creation and z",
       [](Physics2DTest& t) {
         // Cat has the lower order, the earlier creation and the farther z, so only its sorting
         // layer can put it first.
         Draw(t.Target("Cat", 0, 5), "Object", -10);
         Draw(t.Target("Platform", 0, -5), "Platform", 50);
       },
       {"Cat", "Platform"}},
      {"a higher order on the same layer wins",
       [](Physics2DTest& t) {
         Draw(t.Target("High"), "Object", 3);
         Draw(t.Target("Low"), "Object", 1);
       },
       {"High", "Low"}},
      {"alike sorting: the renderer enabled later wins",
       [](Physics2DTest& t) {
         StubRenderer* first = Draw(t.Target("First"), "Object");
         Draw(t.Target("Second"), "Object");
         // First was created earlier and would lose the tie; switching it off and on makes it the
         // one enabled last.
         first->SetEnabled(false);
         first->SetEnabled(true);
       },
       {"First", "Second"}},
      {"a drawn object is above one without a picture",
       [](Physics2DTest& t) {
         // Drawn lies farther back in z than Bare, so its picture alone decides.
         Draw(t.Target("Drawn", 0, 5), "BackGround");
         t.Target("Bare", 0, -5);
       },
       {"Drawn", "Bare"}},
      {"without pictures the smaller z is nearer the camera",
       [](Physics2DTest& t) {
         // Near is created first, so the rule that the later collider is on top would give the
         // opposite order if z were ignored.
         t.Target("Near", 0, -1);
         t.Target("Far", 0, 1);
       },
       {"Near", "Far"}},
      {"a child's picture counts for an object without its own",
       [](Physics2DTest& t) {
         GameObject* parent = t.Target("Parent");
         // Figure has no collider of its own, so its layer ranks the parent's collider above
         // Other.
         Draw(GameObject::Create("Figure", parent->transform()), "Object_Drag");
         Draw(t.Target("Other"), "Object");
       },
       {"Parent", "Other"}},
      {"a child with its own collider lends no picture",
       [](Physics2DTest& t) {
         GameObject* platform = t.Target("Platform");
         Draw(GameObject::Create("Plate", platform->transform()), "Platform");
         // Cat answers for itself, so Platform is ranked by Plate alone. If Cat's picture counted
         // for Platform too, Platform would come out above Box.
         GameObject* cat = GameObject::Create("Cat", platform->transform());
         cat->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
         Draw(cat, "Object_Drag");
         Draw(t.Target("Box"), "Object");
       },
       {"Cat", "Box", "Platform"}},
      {"a sorting group orders its members as one unit",
       [](Physics2DTest& t) {
         GameObject* grouped = t.Target("Grouped");
         auto* group = grouped->AddComponent<engine::SortingGroup>();
         group->SetSortingLayerName("Object");
         group->SetSortingOrder(5);
         // Alone, this renderer would sort on BackGround. The group's layer and order 5 stand in
         // for it and beat Single's order 4.
         Draw(grouped, "BackGround", 0);
         Draw(t.Target("Single"), "Object", 4);
       },
       {"Grouped", "Single"}},
      {"a disabled renderer draws nothing",
       [](Physics2DTest& t) {
         // With its only renderer disabled, Hidden ranks as an object without a picture, below any
         // drawn one.
         Draw(t.Target("Hidden", 0, 1), "MainUI")->SetEnabled(false);
         Draw(t.Target("Shown", 0, 1), "BackGround");
       },
       {"Shown", "Hidden"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.build(*this);
    EXPECT_EQ(HitsAtOrigin(), c.expected);
    // The single query must agree with the front of the full list; the ASSERT stops the test
    // before a null result is dereferenced.
    ASSERT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->gameObject()->Name(), c.expected.front());
    // The next case starts from an empty field.
    for (Collider2D* hit : Physics2D::OverlapPointAll({0, 0})) hit->gameObject()->SetActive(false);
  }
}

TEST_F(Physics2DTest, CircleAndBoxAnswerTheSameQuery) {
  GameObject* round = GameObject::Create("Round");
  round->transform()->SetPosition({3, 0, 0});
  round->AddComponent<engine::CircleCollider2D>()->SetRadius(1);
  Target("Square");
  // The circle spans x 2 to 4 and the box ends at x 1, so each probe can hit only one of them.
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({3.9f, 0})), Names_{"Round"});
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.9f, 0.9f})), Names_{"Square"});
}

TEST_F(Physics2DTest, ScreenPointsGoThroughTheCamera) {
  // 960 pixels show 10 world units: 96 pixels per unit, the screen centre on the camera.
  GameObject* eye = GameObject::Create("Camera");
  eye->transform()->SetPosition({2, 1, -10});
  auto* camera = eye->AddComponent<engine::Camera>();
  // The orthographic size is half the visible height, so 5 shows the 10 units used in the sums
  // here.
  camera->SetOrthographicSize(5);
  GameObject* target = Target("Target");
  target->transform()->SetPosition({3, -1, 0});
  // World (3, -1) is 1 unit right of and 2 below the camera: screen (270 + 96, 480 - 192).
  EXPECT_EQ(Names(Physics2D::GetRayIntersectionAll(*camera, {366, 288})), Names_{"Target"});
  // This is the same point mirrored about the screen centre, 480 + 192. A flipped y axis would
  // find the target here.
  EXPECT_TRUE(Physics2D::GetRayIntersectionAll(*camera, {366, 672}).empty());
  // Target sits on layer 0, so a mask of layer 3 alone must leave it out.
  EXPECT_TRUE(Physics2D::GetRayIntersectionAll(*camera, {366, 288}, 1 << 3).empty());
}

}  // namespace
