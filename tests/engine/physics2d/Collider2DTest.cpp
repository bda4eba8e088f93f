/*
 * Checks the point tests and bounds of box and circle colliders against world coordinates worked
 * out by hand. Table rows pair a Placement with a shape and a probe point. For each row a loop
 * builds the object through Place, adds the collider, sets its shape and compares OverlapPoint
 * with the expected answer. The later tests cover the bounds rectangle and what takes a collider
 * out of play: a disabled component, an inactive object or a zero scale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Where the object stands: world position, scale and rotation about z, optionally under a parent.
struct Placement {
  // The tables set these fields with designated initialisers, which must follow declaration order,
  // so reordering the fields stops the tables from compiling. Under a parent, position, scale and
  // rotation are local to that parent.
  Vector3 position{};
  Vector3 scale = Vector3::One();
  float rotationZ = 0;
  // The parent fields below are read only when this is true; otherwise Place creates no parent and
  // ignores them.
  bool underParent = false;
  Vector3 parentPosition{};
  Vector3 parentScale = Vector3::One();
  float parentRotationZ = 0;
};

// Size and offset are in the object's own units, before scale and rotation; the point is in world
// units. Rows fill the fields by position, so their order matters.
struct BoxCase {
  std::string name;
  Placement placement;
  Vector2 size;
  Vector2 offset;
  Vector2 point;
  bool inside;
};

// Follows the same conventions as BoxCase, with a radius in the object's own units in place of the
// size.
struct CircleCase {
  std::string name;
  Placement placement;
  float radius;
  Vector2 offset;
  Vector2 point;
  bool inside;
};

class Collider2DTest : public ::testing::Test {
 protected:
  // Creates and places the parent first, because the child needs its transform at creation. The
  // local setters then combine both: a child at x 1 under a parent at x 10 with scale 2 stands at
  // world x 12.
  GameObject* Place(const Placement& p) {
    engine::Transform* parent = nullptr;
    if (p.underParent) {
      GameObject* root = GameObject::Create("Parent");
      root->transform()->SetLocalPosition(p.parentPosition);
      root->transform()->SetLocalScale(p.parentScale);
      root->transform()->SetLocalRotationZ(p.parentRotationZ);
      parent = root->transform();
    }
    GameObject* go = GameObject::Create("Shape", parent);
    go->transform()->SetLocalPosition(p.position);
    go->transform()->SetLocalScale(p.scale);
    go->transform()->SetLocalRotationZ(p.rotationZ);
    return go;
  }

  // googletest builds a new fixture for each test, so every test runs in its own engine, which
  // exists before the first call to Place.
  engine::Engine engine{test::HeadlessConfig()};
};

// Points on the edge count as inside. The rows that probe an edge exactly are neither turned nor
// scaled, so rounding cannot tip them; turned rows keep a small distance from the edge.
TEST_F(Collider2DTest, BoxPointTests) {
  // Some rows worked out: with scale 2, size 1 and offset 1 the box is centred at x 2 and spans 1
  // to 3, so 2.9 is inside. A side 2 square turned by 45 degrees reaches 1.414 along x, so 6.4 is
  // inside around centre 5. Its unturned corner is 0.95 * 1.414 = 1.34 from the centre, beyond the
  // turned side at distance 1. Under the scaled parent the box spans 11 to 13.
  const std::vector<BoxCase> cases = {
      {"centre", {}, {2, 1}, {}, {0, 0}, true},
      {"corner is on the edge", {}, {2, 1}, {}, {1, 0.5f}, true},
      {"left edge", {}, {2, 1}, {}, {-1, 0}, true},
      {"just right of the edge", {}, {2, 1}, {}, {1.01f, 0}, false},
      {"just below the edge", {}, {2, 1}, {}, {0, -0.51f}, false},
      {"follows the world position", {.position = {3, -2, 0}}, {2, 1}, {}, {3.9f, -1.6f}, true},
      {"old place is empty", {.position = {3, -2, 0}}, {2, 1}, {}, {0, 0}, false},
      {"offset moves the box", {}, {2, 1}, {1, 0}, {1.9f, 0}, true},
      {"offset leaves the origin side", {}, {2, 1}, {1, 0}, {-0.1f, 0}, false},
      {"scale widens", {.scale = {2, 3, 1}}, {1, 1}, {}, {0.99f, 1.49f}, true},
      {"scale has limits", {.scale = {2, 3, 1}}, {1, 1}, {}, {1.01f, 0}, false},
      {"offset is scaled", {.scale = {2, 2, 1}}, {1, 1}, {1, 0}, {2.9f, 0}, true},
      {"negative scale mirrors the offset", {.scale = {-1, 1, 1}}, {1, 1}, {2, 0}, {-2, 0}, true},
      {"quarter turn stands it up", {.rotationZ = 90}, {4, 1}, {}, {0, 1.9f}, true},
      {"quarter turn narrows x", {.rotationZ = 90}, {4, 1}, {}, {1.9f, 0}, false},
      {"quarter turn turns the offset", {.rotationZ = 90}, {1, 1}, {2, 0}, {0, 2}, true},
      {"diagonal corner of a turned square",
       {.position = {5, 5, 0}, .rotationZ = 45},
       {2, 2},
       {},
       {6.4f, 5},
       true},
      {"unturned corner of a turned square",
       {.position = {5, 5, 0}, .rotationZ = 45},
       {2, 2},
       {},
       {5.95f, 5.95f},
       false},
      {"parent moves and scales",
       {.position = {1, 0, 0}, .underParent = true, .parentPosition = {10, 0, 0}, .parentScale = {2, 2, 1}},
       {1, 1},
       {},
       {12.9f, 0},
       true},
      {"parent scale has limits",
       {.position = {1, 0, 0}, .underParent = true, .parentPosition = {10, 0, 0}, .parentScale = {2, 2, 1}},
       {1, 1},
       {},
       {13.1f, 0},
       false},
      {"parent turn carries the child",
       {.position = {2, 0, 0}, .underParent = true, .parentRotationZ = 90},
       {1, 1},
       {},
       {0, 2},
       true},
      {"z plays no part", {.position = {0, 0, 7}}, {1, 1}, {}, {0.4f, 0.4f}, true},
  };
  for (const BoxCase& c : cases) {
    // Adds the row's name to a failure message, since all rows share the same EXPECT line.
    SCOPED_TRACE(c.name);
    auto* box = Place(c.placement)->AddComponent<BoxCollider2D>();
    box->SetSize(c.size);
    box->SetOffset(c.offset);
    EXPECT_EQ(box->OverlapPoint(c.point), c.inside);
    box->SetEnabled(false);  // keeps the cases apart
  }
}

// The larger axis scale sets the radius and the circle stays round: with scale (2, 0.5) and radius
// 1, the point (0, 1.9) is inside although y is shrunk.
TEST_F(Collider2DTest, CirclePointTests) {
  // The diagonal rows straddle the rim: 0.7 squared twice is 0.98, within 1, while 0.72 gives
  // 1.037. In the scaled offset row the centre is at x 3 and the radius is 1.5, so the circle
  // reaches 4.5.
  const std::vector<CircleCase> cases = {
      {"centre", {}, 1, {}, {0, 0}, true},
      {"rim", {}, 1, {}, {1, 0}, true},
      {"inside the diagonal", {}, 1, {}, {0.7f, 0.7f}, true},
      {"outside the diagonal", {}, 1, {}, {0.72f, 0.72f}, false},
      {"follows the position", {.position = {-3, 4, 0}}, 1, {}, {-3, 4.9f}, true},
      {"offset", {}, 1, {2, 0}, {2.9f, 0}, true},
      {"offset leaves the origin", {}, 1, {2, 0}, {0, 0}, false},
      {"the larger scale sets the radius (x)", {.scale = {2, 0.5f, 1}}, 1, {}, {1.9f, 0}, true},
      {"the larger scale sets the radius (y)", {.scale = {2, 0.5f, 1}}, 1, {}, {0, 1.9f}, true},
      {"scaled radius has limits", {.scale = {2, 0.5f, 1}}, 1, {}, {0, 2.1f}, false},
      {"offset is scaled", {.scale = {3, 3, 1}}, 0.5f, {1, 0}, {4.4f, 0}, true},
      {"turn carries the offset", {.rotationZ = 90}, 0.5f, {1, 0}, {0, 1.4f}, true},
      {"turn leaves the unturned place", {.rotationZ = 90}, 0.5f, {1, 0}, {1, 0}, false},
      {"parent scale grows the radius",
       {.underParent = true, .parentPosition = {0, 10, 0}, .parentScale = {4, 4, 1}},
       0.5f,
       {},
       {0, 11.9f},
       true},
  };
  for (const CircleCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* circle = Place(c.placement)->AddComponent<CircleCollider2D>();
    circle->SetRadius(c.radius);
    circle->SetOffset(c.offset);
    EXPECT_EQ(circle->OverlapPoint(c.point), c.inside);
    circle->SetEnabled(false);
  }
}

// In these rectangles x and y are the minimum corner. The tolerance absorbs rounding from the
// rotation's sine and cosine.
TEST_F(Collider2DTest, BoundsEncloseThePlacedShape) {
  GameObject* standing = Place({.position = {1, 2, 0}, .rotationZ = 90});
  auto* box = standing->AddComponent<BoxCollider2D>();
  box->SetSize({4, 1});
  const engine::Rect b = box->bounds();
  // The quarter turn swaps the sides to 1 wide and 4 high, so the corner is at 1 - 0.5 = 0.5 and 2
  // - 2 = 0.
  EXPECT_NEAR(b.x, 0.5f, 1e-4f);
  EXPECT_NEAR(b.y, 0, 1e-4f);
  EXPECT_NEAR(b.width, 1, 1e-4f);
  EXPECT_NEAR(b.height, 4, 1e-4f);

  // A square turned by 45 degrees needs a box of its diagonal.
  auto* diamond = Place({.rotationZ = 45})->AddComponent<BoxCollider2D>();
  diamond->SetSize({2, 2});
  EXPECT_NEAR(diamond->bounds().width, 2 * std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(diamond->bounds().x, -std::sqrt(2.0f), 1e-4f);

  auto* circle = Place({.position = {3, 0, 0}, .scale = {1, 2, 1}})->AddComponent<CircleCollider2D>();
  circle->SetRadius(1);
  circle->SetOffset({0, 1});
  const engine::Rect c = circle->bounds();
  // The y scale of 2 doubles the radius to 2 and moves the offset to 2, so the centre is (3, 2)
  // and the bounds start at (1, 0) with sides of 4.
  EXPECT_NEAR(c.x, 1, 1e-4f);
  EXPECT_NEAR(c.y, 0, 1e-4f);
  EXPECT_NEAR(c.width, 4, 1e-4f);
  EXPECT_NEAR(c.height, 4, 1e-4f);
}

// Each switch is flipped off and on again, so a miss is shown to come from the switch and not from
// a collider that is lost for good.
TEST_F(Collider2DTest, OnlyActiveEnabledAndUnsquashedCollidersAreHit) {
  GameObject* go = Place({});
  auto* box = go->AddComponent<BoxCollider2D>();
  ASSERT_TRUE(box->OverlapPoint({0, 0}));

  box->SetEnabled(false);
  EXPECT_FALSE(box->OverlapPoint({0, 0}));
  box->SetEnabled(true);
  EXPECT_TRUE(box->OverlapPoint({0, 0}));

  // The component stays enabled here; the object's inactive state alone must hide it, and
  // activating the object must bring it back without another SetEnabled.
  go->SetActive(false);
  EXPECT_FALSE(box->OverlapPoint({0, 0}));
  go->SetActive(true);
  EXPECT_TRUE(box->OverlapPoint({0, 0}));

  // A zero scale would otherwise map every point onto the box.
  go->transform()->SetLocalScale({0, 1, 1});
  EXPECT_FALSE(box->OverlapPoint({0, 0}));
  EXPECT_FALSE(box->OverlapPoint({100, 0}));
}

TEST_F(Collider2DTest, EnabledCollidersAreListedForTheQueries) {
  GameObject* go = Place({});
  auto* box = go->AddComponent<BoxCollider2D>();
  // Searches the list anew on each call, because membership changes between the checks.
  auto listed = [box] {
    const auto& all = engine::Collider2D::allColliders();
    return std::find(all.begin(), all.end(), box) != all.end();
  };
  EXPECT_TRUE(listed());
  // An inactive object drops its collider from the list even though the component itself is still
  // enabled.
  go->SetActive(false);
  EXPECT_FALSE(listed());
  go->SetActive(true);
  EXPECT_TRUE(listed());
  box->SetEnabled(false);
  EXPECT_FALSE(listed());
}

}  // namespace
