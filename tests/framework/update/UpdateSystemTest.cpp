/*
 * Drives the update dispatcher with journaling fakes and with real engine components, and checks
 * which entries are called, in what order, and what happens when one is missing, inactive,
 * destroyed or throwing. Some cases run whole engine frames; others call UpdateDo directly to get
 * a single pass. The fakes append each call to the fixture's journal, and the tests compare that
 * journal with the expected sequence.
 */
#include "framework/update/UpdateSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/HeadlessEngine.h"

namespace {

// A plain registered object whose flags and calls the test controls.
class FakeMono : public IUpdateMono {
 public:
  // The journal is borrowed and shared between fakes, so one vector shows the order of calls
  // across objects. It must outlive them.
  FakeMono(std::string name, std::vector<std::string>* journal) : name_(std::move(name)), journal_(journal) {}
  void UpdateDo() override {
    journal_->push_back(name_ + ".UpdateDo");
    // Runs after the journal entry is written, so a callback that throws still leaves proof that
    // the entry was called.
    if (onUpdate) onUpdate();
  }
  void LateUpdateDo() override { journal_->push_back(name_ + ".LateUpdateDo"); }
  // The two state queries are journaled as well, which lets a test check that a query was skipped,
  // not just its result.
  bool IsEnable() override {
    journal_->push_back(name_ + ".IsEnable");
    return enabled;
  }
  bool IsActive() override {
    journal_->push_back(name_ + ".IsActive");
    return active;
  }
  bool enabled = true;
  bool active = true;
  std::function<void()> onUpdate;

 private:
  std::string name_;
  std::vector<std::string>* journal_;
};

// A registered play-field component, as cats and boxes are.
class FieldObject : public engine::Component, public IUpdateMono {
 public:
  int updates = 0;
  void UpdateDo() override { ++updates; }
  void LateUpdateDo() override {}
  // The enabled flag belongs to the component and the active flag to its game object, so either
  // one can stop the updates on its own.
  bool IsEnable() override { return enabled(); }
  bool IsActive() override { return gameObject()->activeSelf(); }
};

class UpdateSystemTest : public ::testing::Test {
 protected:
  // Must stay above system: members are initialised in declaration order, and the dispatcher is
  // fetched with the engine already running.
  engine::Engine engine{test::HeadlessConfig()};
  UpdateSystem* system = UpdateSystem::Instance();
  std::vector<std::string> journal;

  // The leading dot in a suffix matters: ".UpdateDo" matches "a.UpdateDo" but not
  // "a.LateUpdateDo".
  std::vector<std::string> Calls(const std::string& suffix) const {
    std::vector<std::string> out;
    for (const auto& j : journal)
      if (j.ends_with(suffix)) out.push_back(j);
    return out;
  }
};

TEST_F(UpdateSystemTest, EntriesRunInRegistrationOrderWithLateUpdateAfterAll) {
  FakeMono a("a", &journal), b("b", &journal);
  system->AddToList(&b);
  system->AddToList(&a);
  engine.RunFrame();  // the dispatcher starts this frame
  journal.clear();
  engine.RunFrame();
  std::vector<std::string> order;
  // "Do" keeps both the UpdateDo and LateUpdateDo lines and drops the IsActive and IsEnable ones.
  for (const auto& j : journal)
    if (j.find("Do") != std::string::npos) order.push_back(j);
  EXPECT_EQ(order,
            (std::vector<std::string>{"b.UpdateDo", "a.UpdateDo", "b.LateUpdateDo", "a.LateUpdateDo"}));
}

TEST_F(UpdateSystemTest, RegisteringTwiceLeavesOneEntry) {
  FakeMono a("a", &journal);
  system->AddToList(&a);
  system->AddToList(&a);
  EXPECT_EQ(system->UpdateMonos().size(), 1u);
  system->UpdateDo();
  EXPECT_EQ(Calls(".UpdateDo").size(), 1u);
}

TEST_F(UpdateSystemTest, ActiveIsAskedBeforeEnableAndNeitherOfAnEmptyEntry) {
  struct Case {
    bool active, enabled;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {true, true, {"a.IsActive", "a.IsEnable", "a.UpdateDo"}},
      {false, true, {"a.IsActive"}},
      {true, false, {"a.IsActive", "a.IsEnable"}},
  };
  for (const auto& c : cases) {
    journal.clear();
    FakeMono a("a", &journal);
    a.active = c.active;
    a.enabled = c.enabled;
    // The null comes first, so the pass has to get past it to reach the real entry, and it must
    // add nothing to the journal.
    system->AddToList(nullptr);
    system->AddToList(&a);
    system->UpdateDo();
    EXPECT_EQ(journal, c.expected) << "active " << c.active << " enabled " << c.enabled;
    // The fake dies at the end of this iteration, so it has to leave the list before the next pass
    // would call it.
    system->RemoveFormList(&a);
  }
}

TEST_F(UpdateSystemTest, AnObjectRegisteredDuringAPassIsCalledInThatPass) {
  FakeMono first("first", &journal), late("late", &journal);
  // The list grows while it is being walked, so the pass must cope with that and still reach the
  // new last entry.
  first.onUpdate = [&] { system->AddToList(&late); };
  system->AddToList(&first);
  system->UpdateDo();
  EXPECT_EQ(Calls(".UpdateDo"), (std::vector<std::string>{"first.UpdateDo", "late.UpdateDo"}));
}

TEST_F(UpdateSystemTest, InactiveComponentsAreSkippedAndResumeWithoutReRegistering) {
  auto* go = engine::GameObject::Create("Cat");
  auto* cat = go->AddComponent<FieldObject>();
  system->AddToList(cat);
  // Four passes follow: the first counts, the second meets an inactive object, the third a
  // disabled component, and the fourth counts again, giving 2.
  system->UpdateDo();
  go->SetActive(false);
  system->UpdateDo();
  cat->SetEnabled(false);
  go->SetActive(true);
  system->UpdateDo();
  cat->SetEnabled(true);
  system->UpdateDo();
  EXPECT_EQ(cat->updates, 2);
}

TEST_F(UpdateSystemTest, ADestroyedObjectReadsAsAnEmptyEntry) {
  auto* go = engine::GameObject::Create("Cat");
  auto* cat = go->AddComponent<FieldObject>();
  system->AddToList(cat);
  engine::GameObject::Destroy(go);
  engine.RunFrame();
  system->UpdateDo();  // must not touch the freed component
  system->LateUpdateDo();
  EXPECT_EQ(system->UpdateMonos().size(), 0u) << "destroyed entries are dropped after a pass";
}

TEST_F(UpdateSystemTest, AFailingEntryDoesNotStopTheOthers) {
  test::ConsoleLines console;
  FakeMono bad("bad", &journal), good("good", &journal);
  // The dispatcher has to catch this around the single entry; a catch around the whole loop would
  // lose the call to good.
  bad.onUpdate = [] { throw std::runtime_error("entry failed"); };
  system->AddToList(&bad);
  system->AddToList(&good);
  system->UpdateDo();
  EXPECT_EQ(Calls(".UpdateDo"), (std::vector<std::string>{"bad.UpdateDo", "good.UpdateDo"}));
  EXPECT_TRUE(console.Contains("entry failed"));
}

TEST_F(UpdateSystemTest, DestroyingTheDispatcherClearsItsList) {
  FakeMono a("a", &journal);
  system->AddToList(&a);
  engine::GameObject::Destroy(system->gameObject());
  engine.RunFrame();
  // The dispatcher behind the fixture's pointer has been destroyed, so Instance() is asked again
  // instead of using system.
  UpdateSystem* fresh = UpdateSystem::Instance();
  EXPECT_TRUE(fresh->UpdateMonos().empty());
}

}  // namespace
