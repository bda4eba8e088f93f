// Finding components by base class or interface (GetComponent, As,
// FindObjectOfType) and which per-frame hooks reach components whose
// overrides sit in different places of their class hierarchy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::Component;
using engine::GameObject;

// Interfaces placed so that they sit at different offsets inside the components.
struct IFirst {
  // The interfaces do not derive from Component, so a component found by one of them needs its
  // pointer adjusted to that part of the object.
  virtual ~IFirst() = default;
  virtual std::string First() const = 0;
};
struct ISecond {
  virtual ~ISecond() = default;
  virtual std::string Second() const = 0;
};
// No component here implements it, so asking for it has to give null.
struct IUnused {
  virtual ~IUnused() = default;
};

// Has none of the interfaces. It is added ahead of a matching component, so a lookup has to pass
// over it.
class Plain : public Component {};

// Each base has its own place inside the object, so the same component has different addresses as
// IFirst and as ISecond. The tag in the answers tells which object was reached.
class Both : public Component, public IFirst, public ISecond {
 public:
  explicit Both(std::string tag) : tag_(std::move(tag)) {}
  std::string First() const override { return "first:" + tag_; }
  std::string Second() const override { return "second:" + tag_; }

 private:
  std::string tag_;
};

// The interfaces in the other order, so the offsets differ from Both's.
class Reversed : public Component, public ISecond, public IFirst {
 public:
  std::string First() const override { return "first:reversed"; }
  std::string Second() const override { return "second:reversed"; }
};

// Inherits the interfaces through Both, so a lookup has to accept a class derived from the one
// asked for.
class BothChild : public Both {
 public:
  BothChild() : Both("child") {}
};

TEST(ComponentLookup, InterfacesAreFoundAtTheirOwnAddressInEveryClass) {
  engine::Engine engine{test::HeadlessConfig()};
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Plain>();
  auto* both = a->AddComponent<Both>("a");
  GameObject* b = GameObject::Create("b");
  auto* reversed = b->AddComponent<Reversed>();
  GameObject* c = GameObject::Create("c");
  auto* child = c->AddComponent<BothChild>();

  // Asked twice: the second answer comes from what the first one learnt.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // An ASSERT, because the next line calls through the pointer.
    ASSERT_NE(a->GetComponent<IFirst>(), nullptr);
    EXPECT_EQ(a->GetComponent<IFirst>()->First(), "first:a");
    EXPECT_EQ(a->GetComponent<ISecond>()->Second(), "second:a");
    // static_cast gives the address the compiler knows to be right. A lookup that returned the
    // component's own address, or an offset learnt from another class, would differ here.
    EXPECT_EQ(a->GetComponent<IFirst>(), static_cast<IFirst*>(both));
    EXPECT_EQ(a->GetComponent<Both>(), both);
    EXPECT_EQ(a->GetComponent<IUnused>(), nullptr);
    // The search does not go down the hierarchy: a Both is no BothChild.
    EXPECT_EQ(a->GetComponent<BothChild>(), nullptr);

    EXPECT_EQ(b->GetComponent<IFirst>(), static_cast<IFirst*>(reversed));
    EXPECT_EQ(b->GetComponent<ISecond>(), static_cast<ISecond*>(reversed));
    EXPECT_EQ(b->GetComponent<IFirst>()->First(), "first:reversed");
    EXPECT_EQ(b->GetComponent<Both>(), nullptr);

    EXPECT_EQ(c->GetComponent<Both>(), static_cast<Both*>(child));
    EXPECT_EQ(c->GetComponent<ISecond>()->Second(), "second:child");
    // A const interface is found at the same address as the plain one.
    EXPECT_EQ(c->GetComponent<const IFirst>(), static_cast<const IFirst*>(child));

    // As asks this one component through its base pointer, while GetComponent searches all those
    // on an object.
    Component* asComponent = reversed;
    EXPECT_EQ(asComponent->As<ISecond>(), static_cast<ISecond*>(reversed));
    EXPECT_EQ(asComponent->As<Both>(), nullptr);
  }
}

TEST(ComponentLookup, FindObjectOfTypeFindsByInterface) {
  engine::Engine engine{test::HeadlessConfig()};
  GameObject::Create("plain")->AddComponent<Plain>();
  GameObject* hidden = GameObject::Create("hidden");
  auto* hiddenBoth = hidden->AddComponent<Both>("hidden");
  // The inactive match is the older one, so the two searches below differ: the default skips it,
  // and passing true finds it first.
  hidden->SetActive(false);
  auto* shown = GameObject::Create("shown")->AddComponent<Reversed>();

  engine::World& world = engine.world();
  EXPECT_EQ(world.FindObjectOfType<ISecond>(), static_cast<ISecond*>(shown));
  EXPECT_EQ(world.FindObjectOfType<ISecond>(true), static_cast<ISecond*>(hiddenBoth));
  EXPECT_EQ(world.FindObjectOfType<IUnused>(true), nullptr);
}

TEST(ComponentLookup, AComponentBeingDestroyedIsNotFound) {
  engine::Engine engine{test::HeadlessConfig()};
  GameObject* go = GameObject::Create("go");
  auto* first = go->AddComponent<Both>("first");
  auto* second = go->AddComponent<Both>("second");
  // With two matches the one added first is returned.
  EXPECT_EQ(go->GetComponent<IFirst>(), static_cast<IFirst*>(first));
  engine.world().Destroy(first);
  // After a frame the destroyed component is gone and the lookup moves on to the second.
  engine.RunFrame();
  EXPECT_EQ(go->GetComponent<IFirst>(), static_cast<IFirst*>(second));
}

// Questions for ClassFact, named by types of this test only.
struct SizeQuestion;
// Declared but never defined: as template arguments the two types only have to be distinct.
struct ColourQuestion;

TEST(ComponentLookup, AClassFactIsTheFirstAnswerGivenForThatClassAndQuestion) {
  engine::Engine engine{test::HeadlessConfig()};
  GameObject* go = GameObject::Create("go");
  Component* first = go->AddComponent<Both>("1");
  Component* second = go->AddComponent<Both>("2");
  Component* other = go->AddComponent<Reversed>();
  // The number is only an offer, used if the question has no answer yet for that class. A result
  // that differs from it shows that an earlier answer was remembered.
  auto size = [](Component* c, std::ptrdiff_t answer) {
    return c->ClassFact<SizeQuestion>([=] { return answer; });
  };
  auto colour = [](Component* c, std::ptrdiff_t answer) {
    return c->ClassFact<ColourQuestion>([=] { return answer; });
  };

  EXPECT_EQ(size(first, 7), 7);
  EXPECT_EQ(size(second, 9), 7) << "same class: the answer is remembered, not asked again";
  EXPECT_EQ(size(other, 9), 9) << "another class has its own answer";
  // Questions taking turns on one component keep their own answers.
  EXPECT_EQ(colour(first, 3), 3);
  EXPECT_EQ(size(first, 1), 7);
  EXPECT_EQ(colour(second, 4), 3);
  EXPECT_EQ(colour(other, 5), 5);
  // Reversed answered 9 above, so the 2 offered now is ignored.
  EXPECT_EQ(size(other, 2), 9);
}

// Hooks, overridden at different levels and with different access.
using Journal = std::vector<std::string>;

// The journal is borrowed, so a test declares it before the engine; it is then destroyed after the
// engine and its components.
class Noting : public Component {
 public:
  explicit Noting(Journal* journal) : journal_(journal) {}

 protected:
  void Note(const std::string& what) { journal_->push_back(what); }

 private:
  Journal* journal_;
};

class UpdatesInBase : public Noting {
 public:
  using Noting::Noting;

 protected:
  void Update() override { Note("base:Update"); }
};
// Overrides nothing itself. Its Update comes from the class between it and Noting, so looking only
// at the last class would miss it.
class InheritsUpdate : public UpdatesInBase {
 public:
  using UpdatesInBase::UpdatesInBase;
};
class LateOnly : public Noting {
 public:
  using Noting::Noting;

 protected:
  void LateUpdate() override { Note("late:LateUpdate"); }
};
// Access is checked against the type a call is made through, so a virtual call through Component
// reaches these private overrides.
class PrivateHooks : public Noting {
 public:
  using Noting::Noting;

 private:
  void FixedUpdate() override { Note("private:FixedUpdate"); }
  void Update() override { Note("private:Update"); }
};
class Overloaded : public Noting {
 public:
  using Noting::Noting;
  // Shares the hook's name but not its signature, so the name Update alone does not tell which
  // function is meant.
  void Update(int) {}

 protected:
  void Update() override { Note("overloaded:Update"); }
};
// Is called by no hook that writes, so it must leave no trace in the journal.
class NoHooks : public Noting {
 public:
  using Noting::Noting;
};

TEST(ComponentHooks, EachHookReachesTheComponentsWhoseClassOverridesIt) {
  Journal journal;
  engine::Engine engine{test::HeadlessConfig()};
  GameObject* go = GameObject::Create("go");
  go->AddComponent<InheritsUpdate>(&journal);
  go->AddComponent<NoHooks>(&journal);
  go->AddComponent<LateOnly>(&journal);
  go->AddComponent<PrivateHooks>(&journal);
  go->AddComponent<Overloaded>(&journal);
  engine.RunFrame();
  // Drops what the first frame wrote, so that only the three passes below are compared.
  journal.clear();
  // The passes are run one by one. Within a pass the order is that of adding, so the Update
  // entries read base, private, overloaded.
  engine.world().RunFixedUpdate();
  engine.world().RunUpdate();
  engine.world().RunLateUpdate();
  EXPECT_EQ(journal, (Journal{"private:FixedUpdate", "base:Update", "private:Update", "overloaded:Update",
                              "late:LateUpdate"}));
}

TEST(ComponentHooks, UpdateGoesInTheOrderComponentsWereAddedAcrossObjects) {
  Journal journal;
  engine::Engine engine{test::HeadlessConfig()};
  class Tagged : public Noting {
   public:
    Tagged(Journal* journal, std::string tag) : Noting(journal), tag_(std::move(tag)) {}

   protected:
    void Update() override { Note(tag_); }

   private:
    std::string tag_;
  };
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  // b gets its component first although a was created first, which tells the order of components
  // from the order of objects.
  b->AddComponent<Tagged>(&journal, "b1");
  a->AddComponent<NoHooks>(&journal);
  a->AddComponent<Tagged>(&journal, "a1");
  b->AddComponent<Tagged>(&journal, "b2");
  engine.RunFrame();
  journal.clear();
  engine.world().RunUpdate();
  EXPECT_EQ(journal, (Journal{"b1", "a1", "b2"}));

  // A destroyed one drops out; one added later comes last.
  GameObject::Destroy(a);
  // Added after Destroy but before the frame, so one frame has to deal with both changes and still
  // keep b1 ahead of b2 and b3.
  b->AddComponent<Tagged>(&journal, "b3");
  engine.RunFrame();
  journal.clear();
  engine.world().RunUpdate();
  EXPECT_EQ(journal, (Journal{"b1", "b2", "b3"}));
}

}  // namespace
