// Whether an object is active in the hierarchy after changes of active flags
// and parents anywhere above it, and what the enable hooks see while a
// subtree changes.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::GameObject;

// A small forest: a -> b -> c, and a separate root d -> e.
struct Forest {
  // Members are initialised in the order they are declared, so a parent has to stand above its
  // children. The pointers do not own the objects, and an engine must exist before a Forest is
  // made.
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a->transform());
  GameObject* c = GameObject::Create("c", b->transform());
  GameObject* d = GameObject::Create("d");
  GameObject* e = GameObject::Create("e", d->transform());

  // One digit per object in the order a to e: "10011" means that a, d and e are active and b and c
  // are not.
  std::string Actives() const {
    std::string out;
    for (const GameObject* go : {a, b, c, d, e}) out += go->activeInHierarchy() ? '1' : '0';
    return out;
  }
};

// The name also becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct Case {
  std::string name;
  std::function<void(Forest&)> change;
  std::string actives;  // a b c d e after the change
};

// Failures name the case, not its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The engine is a member, so it is there before the test body builds its Forest, and each case
// gets a new one.
class ActiveInHierarchyTest : public ::testing::TestWithParam<Case> {
 protected:
  engine::Engine engine{test::HeadlessConfig()};
};

TEST_P(ActiveInHierarchyTest, FollowsFlagsAndParents) {
  Forest f;
  GetParam().change(f);
  // Asked before any frame has run: the answer has to follow the change at once, and the frame
  // below must not alter it.
  EXPECT_EQ(f.Actives(), GetParam().actives);
  engine.RunFrame();
  EXPECT_EQ(f.Actives(), GetParam().actives) << "a frame changes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ActiveInHierarchyTest,
    ::testing::Values(Case{"nothing", [](Forest&) {}, "11111"},
                      Case{"root_off", [](Forest& f) { f.a->SetActive(false); }, "00011"},
                      Case{"middle_off", [](Forest& f) { f.b->SetActive(false); }, "10011"},
                      Case{"leaf_off", [](Forest& f) { f.c->SetActive(false); }, "11011"},
                      Case{"root_off_and_on",
                           [](Forest& f) {
                             f.a->SetActive(false);
                             // The flags of b and c were never touched, so both come back together
                             // with a.
                             f.a->SetActive(true);
                           },
                           "11111"},
                      Case{"middle_off_root_toggled",
                           [](Forest& f) {
                             f.b->SetActive(false);
                             f.a->SetActive(false);
                             // Turning a on again does not reach into b's own flag: b stays off
                             // and keeps c off with it.
                             f.a->SetActive(true);
                           },
                           "10011"},
                      Case{"reparent_under_inactive",
                           [](Forest& f) {
                             f.d->SetActive(false);
                             // The move takes c along with b. Both now hang below the inactive d,
                             // which leaves only a active.
                             f.b->transform()->SetParent(f.e->transform());
                           },
                           "10000"},
                      Case{"reparent_out_of_inactive",
                           [](Forest& f) {
                             f.a->SetActive(false);
                             // c was off only because of a, so it becomes active under d, while a
                             // and b stay off.
                             f.c->transform()->SetParent(f.d->transform());
                           },
                           "00111"},
                      Case{"to_root_out_of_inactive",
                           [](Forest& f) {
                             f.a->SetActive(false);
                             // A null parent makes b a root. Its own flag was on all the time, so
                             // b and c are active without a.
                             f.b->transform()->SetParent(nullptr);
                           },
                           "01111"},
                      Case{"inactive_moved_under_active",
                           [](Forest& f) {
                             f.b->SetActive(false);
                             // An active parent does not turn on an object whose own flag is off,
                             // so b and c stay inactive at their new place.
                             f.b->transform()->SetParent(f.e->transform());
                           },
                           "10011"},
                      Case{"created_under_inactive",
                           [](Forest& f) {
                             f.e->SetActive(false);
                             // The third digit now stands for the new object, which is inactive
                             // from the start because e is. The old c still exists below b but is
                             // no longer asked.
                             f.c = GameObject::Create("late", f.e->transform());
                           },
                           "11010"},
                      Case{"inactive_parent_of_moved_subtree_turned_on",
                           [](Forest& f) {
                             f.d->SetActive(false);
                             f.b->transform()->SetParent(f.e->transform());
                             // The change has to go down the chain as it is now, from d through e
                             // and b to c, and not as it was when the objects were created.
                             f.d->SetActive(true);
                           },
                           "11111"}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// Notes, in its OnEnable and OnDisable, what another object's activeInHierarchy says.
class Watcher : public engine::Component {
 public:
  // Both pointers are borrowed: the watched object has to be valid whenever a hook runs, and the
  // list has to outlive the component.
  Watcher(const GameObject* watched, std::vector<std::string>* seen) : watched_(watched), seen_(seen) {}

 protected:
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }

 private:
  // The state is read at the moment of the hook, as in "OnEnable:on", so the list shows how far a
  // change had got when the hook ran.
  void Note(const char* hook) {
    seen_->push_back(std::string(hook) + (watched_->activeInHierarchy() ? ":on" : ":off"));
  }
  const GameObject* watched_;
  std::vector<std::string>* seen_;
};

TEST(ActiveInHierarchyHooks, AHookOnTheParentSeesTheWholeSubtreeChanged) {
  std::vector<std::string> seen;  // outlives the engine, whose teardown disables the watcher
  engine::Engine engine{test::HeadlessConfig()};
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  GameObject* grandchild = GameObject::Create("grandchild", child->transform());
  // Turned off before the watcher is added, so that adding it calls no hook and the list starts
  // with the activation below.
  parent->SetActive(false);
  // The watched object is two levels down, so ":on" needs the whole subtree to be up to date
  // before the parent's hook runs.
  parent->AddComponent<Watcher>(grandchild, &seen);

  parent->SetActive(true);
  parent->SetActive(false);
  // The same order holds both ways: when turning off, the grandchild is already inactive by the
  // time OnDisable is called.
  EXPECT_EQ(seen, (std::vector<std::string>{"OnEnable:on", "OnDisable:off"}));
}

TEST(ActiveInHierarchyHooks, AnObjectActivatedFromAHookIsActiveForTheRestOfTheChange) {
  std::vector<std::string> seen;  // outlives the engine, whose teardown disables the watcher
  engine::Engine engine{test::HeadlessConfig()};
  GameObject* root = GameObject::Create("root");
  GameObject* other = GameObject::Create("other");
  GameObject* otherChild = GameObject::Create("otherChild", other->transform());
  other->SetActive(false);
  // Both components are added while root is off, so neither hook runs until root is activated.
  root->SetActive(false);

  // Activating root wakes a component that turns `other` on; the one after it sees the result.
  class Activator : public engine::Component {
   public:
    explicit Activator(GameObject* target) : target_(target) {}

   protected:
    // Starts a second change of active flags in the middle of root's own.
    void OnEnable() override { target_->SetActive(true); }

   private:
    GameObject* target_;
  };
  // The order of adding matters: the Activator's hook runs first. The other way round, the watcher
  // would find otherChild still off.
  root->AddComponent<Activator>(other);
  root->AddComponent<Watcher>(otherChild, &seen);
  root->SetActive(true);
  EXPECT_EQ(seen, (std::vector<std::string>{"OnEnable:on"}));
  // Asked once more after root's change is over, which must not undo what the hook did.
  EXPECT_TRUE(otherChild->activeInHierarchy());
}

}  // namespace
