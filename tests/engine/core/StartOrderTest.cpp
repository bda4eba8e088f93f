// When Start runs for components that wait (inactive or disabled) and for
// ones that a Start wakes, adds or turns off in the same pass: in the order
// the components were added, each in the first Start pass that reaches it
// while it is active and enabled, and never for components added during the
// pass before the next frame.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::GameObject;
using Journal = std::vector<std::string>;

// Notes its Start (with the frame it ran in) and runs an action from it.
class Starter : public engine::Component {
 public:
  Starter(Journal* journal, std::string tag, const int* frame)
      : journal_(journal), tag_(std::move(tag)), frame_(frame) {}
  std::function<void()> onStart;

 protected:
  void Start() override {
    journal_->push_back(tag_ + "@" + std::to_string(*frame_));
    if (onStart) onStart();
  }

 private:
  Journal* journal_;
  std::string tag_;
  const int* frame_;
};

// Five objects, each with one Starter, added in the order a..e; the setup may deactivate or disable
// some and give Start actions before the first frame.
struct Scene {
  explicit Scene(Journal* journal, const int* frame) {
    for (const char* name : {"a", "b", "c", "d", "e"}) {
      GameObject* go = GameObject::Create(name);
      objects[name] = go;
      starters[name] = go->AddComponent<Starter>(journal, name, frame);
    }
  }
  std::map<std::string, GameObject*> objects;
  std::map<std::string, Starter*> starters;
};

struct Case {
  std::string name;
  std::function<void(Scene&, Journal*, const int*)> setUp;
  Journal starts;  // tag@frame, over three frames
};

// Failures name the case, not its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class StartOrderTest : public ::testing::TestWithParam<Case> {
 protected:
  engine::Engine engine{test::HeadlessConfig()};
};

TEST_P(StartOrderTest, StartsComeInAddingOrderInTheFirstPassThatFindsThemReady) {
  Journal journal;
  int frame = 1;
  Scene scene(&journal, &frame);
  GetParam().setUp(scene, &journal, &frame);
  for (; frame <= 3; ++frame) engine.RunFrame();
  EXPECT_EQ(journal, GetParam().starts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartOrderTest,
    ::testing::Values(
        Case{"all_ready", [](Scene&, Journal*, const int*) {}, {"a@1", "b@1", "c@1", "d@1", "e@1"}},
        Case{"inactive_waits_until_activated",
             [](Scene& s, Journal*, const int*) {
               s.objects["b"]->SetActive(false);
               s.starters["c"]->SetEnabled(false);
               s.starters["e"]->onStart = [&s] { s.objects["b"]->SetActive(true); };
             },
             // b is turned on by e, after b's place in the pass: it waits for frame 2; c never starts.
             {"a@1", "d@1", "e@1", "b@2"}},
        Case{"woken_later_in_the_pass_starts_in_it",
             [](Scene& s, Journal*, const int*) {
               s.objects["d"]->SetActive(false);
               s.starters["b"]->onStart = [&s] { s.objects["d"]->SetActive(true); };
             },
             {"a@1", "b@1", "c@1", "d@1", "e@1"}},
        Case{"enabled_later_in_the_pass_starts_in_it",
             [](Scene& s, Journal*, const int*) {
               s.starters["e"]->SetEnabled(false);
               s.starters["c"]->onStart = [&s] { s.starters["e"]->SetEnabled(true); };
             },
             {"a@1", "b@1", "c@1", "d@1", "e@1"}},
        Case{"woken_earlier_in_the_pass_waits",
             [](Scene& s, Journal*, const int*) {
               s.objects["a"]->SetActive(false);
               s.starters["c"]->onStart = [&s] { s.objects["a"]->SetActive(true); };
             },
             {"b@1", "c@1", "d@1", "e@1", "a@2"}},
        Case{"turned_off_before_its_turn_waits",
             [](Scene& s, Journal*, const int*) {
               s.starters["a"]->onStart = [&s] { s.objects["c"]->SetActive(false); };
               s.starters["e"]->onStart = [&s] { s.objects["c"]->SetActive(true); };
             },
             {"a@1", "b@1", "d@1", "e@1", "c@2"}},
        Case{"off_and_on_again_before_its_turn_starts",
             [](Scene& s, Journal*, const int*) {
               s.starters["a"]->onStart = [&s] {
                 s.objects["d"]->SetActive(false);
                 s.objects["d"]->SetActive(true);
               };
             },
             {"a@1", "b@1", "c@1", "d@1", "e@1"}},
        Case{"woken_twice_starts_once",
             [](Scene& s, Journal*, const int*) {
               s.objects["e"]->SetActive(false);
               s.starters["a"]->onStart = [&s] { s.objects["e"]->SetActive(true); };
               s.starters["b"]->onStart = [&s] {
                 s.objects["e"]->SetActive(false);
                 s.objects["e"]->SetActive(true);
               };
             },
             {"a@1", "b@1", "c@1", "d@1", "e@1"}},
        Case{"added_during_the_pass_waits_for_the_next_frame",
             [](Scene& s, Journal* journal, const int* frame) {
               s.starters["b"]->onStart = [&s, journal, frame] {
                 s.objects["a"]->AddComponent<Starter>(journal, "new", frame);
               };
             },
             {"a@1", "b@1", "c@1", "d@1", "e@1", "new@2"}},
        Case{"added_inactive_then_woken_by_an_older_start",
             [](Scene& s, Journal* journal, const int* frame) {
               GameObject* late = GameObject::Create("late");
               late->SetActive(false);
               late->AddComponent<Starter>(journal, "late", frame);
               // Woken in frame 2 by a component still waiting from frame 1, older than `late`.
               s.objects["c"]->SetActive(false);
               s.starters["e"]->onStart = [&s] { s.objects["c"]->SetActive(true); };
               s.starters["c"]->onStart = [late] { late->SetActive(true); };
             },
             {"a@1", "b@1", "d@1", "e@1", "c@2", "late@2"}},
        Case{"destroyed_while_waiting_never_starts",
             [](Scene& s, Journal*, const int*) {
               s.objects["b"]->SetActive(false);
               GameObject::Destroy(s.objects["b"]);
               s.starters["a"]->onStart = [&s] { s.objects["c"]->SetActive(false); };
               s.starters["d"]->onStart = [&s] { s.objects["c"]->SetActive(true); };
             },
             {"a@1", "d@1", "e@1", "c@2"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(StartOrder, AComponentThatWaitedStartsBeforeItsFirstUpdate) {
  Journal journal;
  engine::Engine engine{test::HeadlessConfig()};
  class Probe : public engine::Component {
   public:
    explicit Probe(Journal* journal) : journal_(journal) {}

   protected:
    void Start() override { journal_->push_back("Start"); }
    void Update() override { journal_->push_back("Update"); }

   private:
    Journal* journal_;
  };
  GameObject* go = GameObject::Create("go");
  auto* probe = go->AddComponent<Probe>(&journal);
  probe->SetEnabled(false);
  engine.RunFrame();
  go->SetActive(false);
  probe->SetEnabled(true);
  engine.RunFrame();
  EXPECT_TRUE(journal.empty()) << "enabled on an inactive object: still waiting";
  go->SetActive(true);
  engine.RunFrame();
  engine.RunFrame();
  EXPECT_EQ(journal, (Journal{"Start", "Update", "Update"}));
}

}  // namespace
