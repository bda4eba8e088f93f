// Who the per-frame phases (FixedUpdate, Update, LateUpdate) call when an
// earlier component of the same phase turns others on or off, destroys them,
// moves them or adds new ones: a phase goes through the started, active and
// enabled components in the order they were added, asking each one's state
// when it reaches it. So a change to a component the phase has not reached
// yet is felt in this very phase, one to a component already called only
// from the next phase on; destruction waits for the end of the frame, and a
// component added mid-frame starts in the next frame.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ExceptionReport.h"
#include "engine/core/World.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::GameObject;

enum class Phase { kFixed, kUpdate, kLate };

const char* PhaseName(Phase phase) {
  switch (phase) {
    case Phase::kFixed:
      return "F";
    case Phase::kUpdate:
      return "U";
    case Phase::kLate:
      return "L";
  }
  return "?";
}

// What each phase of each frame called, one line per phase: "U2 abcde".
struct Journal {
  std::map<std::string, std::string> lines;
  void Note(Phase phase, int frame, const std::string& tag) {
    lines[PhaseName(phase) + std::to_string(frame)] += tag;
  }
  std::string Line(Phase phase, int frame) const {
    auto it = lines.find(PhaseName(phase) + std::to_string(frame));
    return it == lines.end() ? "" : it->second;
  }
};

// Notes every per-frame call and runs the action given for one phase of one frame.
class Runner : public engine::Component {
 public:
  Runner(Journal* journal, std::string tag, const int* frame)
      : journal_(journal), tag_(std::move(tag)), frame_(frame) {}
  Phase actionPhase = Phase::kUpdate;
  int actionFrame = 0;
  std::function<void()> action;

 protected:
  void FixedUpdate() override { Run(Phase::kFixed); }
  void Update() override { Run(Phase::kUpdate); }
  void LateUpdate() override { Run(Phase::kLate); }

 private:
  void Run(Phase phase) {
    journal_->Note(phase, *frame_, tag_);
    if (action && phase == actionPhase && *frame_ == actionFrame) action();
  }
  Journal* journal_;
  std::string tag_;
  const int* frame_;
};

// Five root objects a..e with one Runner each, added in that order, and an inactive holder.
struct Scene {
  Scene(Journal* journal, const int* frame) : journal_(journal), frame_(frame) {
    holder = GameObject::Create("holder");
    holder->SetActive(false);
    for (const char* name : {"a", "b", "c", "d", "e"}) {
      GameObject* go = GameObject::Create(name);
      objects[name] = go;
      runners[name] = go->AddComponent<Runner>(journal, name, frame);
    }
  }
  // Gives `who` an action for the given phase of frame 2.
  void At(const std::string& who, Phase phase, std::function<void()> action) {
    runners[who]->actionPhase = phase;
    runners[who]->actionFrame = 2;
    runners[who]->action = std::move(action);
  }
  Runner* Add(const std::string& on, const std::string& tag) {
    return objects[on]->AddComponent<Runner>(journal_, tag, frame_);
  }
  GameObject* holder = nullptr;
  std::map<std::string, GameObject*> objects;
  std::map<std::string, Runner*> runners;
  Journal* journal_;
  const int* frame_;
};

struct Case {
  std::string name;
  // Prepares the scene after frame 1 (everything has started); `phase` is the phase the actions run in
  // (frame 2).
  std::function<void(Scene&, Phase)> setUp;
  std::string during;  // the acting phase of frame 2
  std::string after;   // the same phase in frame 3
  std::function<void(Scene&)> beforeFirstFrame = [](Scene&) {};
};

struct PhaseCase {
  Case base;
  Phase phase;
};

void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.base.name << "_" << PhaseName(c.phase); }

// The engine's order within a frame, with one fixed step in each.
void RunFrame(engine::World& world) {
  world.RunFixedUpdate();
  world.RunStarts();
  world.RunUpdate();
  world.RunLateUpdate();
  world.FlushDestroyed();
}

class FramePhaseTest : public ::testing::TestWithParam<PhaseCase> {
 protected:
  engine::Engine engine{test::HeadlessConfig()};
};

TEST_P(FramePhaseTest, APhaseAsksEachComponentsStateWhenItReachesIt) {
  const PhaseCase& param = GetParam();
  Journal journal;
  int frame = 1;
  engine::World& world = engine::World::Current();
  Scene scene(&journal, &frame);
  param.base.beforeFirstFrame(scene);
  RunFrame(world);
  param.base.setUp(scene, param.phase);
  for (frame = 2; frame <= 3; ++frame) RunFrame(world);
  EXPECT_EQ(journal.Line(param.phase, 2), param.base.during);
  EXPECT_EQ(journal.Line(param.phase, 3), param.base.after);
}

// The same things happen whichever phase they are done from.
const std::vector<Case> kCases = {
    {"nothing_happens", [](Scene&, Phase) {}, "abcde", "abcde"},
    {"disables_a_later_one",
     [](Scene& s, Phase p) { s.At("b", p, [&s] { s.runners["d"]->SetEnabled(false); }); }, "abce", "abce"},
    {"disables_an_earlier_one",
     [](Scene& s, Phase p) { s.At("c", p, [&s] { s.runners["a"]->SetEnabled(false); }); }, "abcde", "bcde"},
    {"disables_itself", [](Scene& s, Phase p) { s.At("c", p, [&s] { s.runners["c"]->SetEnabled(false); }); },
     "abcde", "abde"},
    {"enables_a_later_one",
     [](Scene& s, Phase p) {
       s.runners["d"]->SetEnabled(false);
       s.At("b", p, [&s] { s.runners["d"]->SetEnabled(true); });
     },
     "abcde", "abcde"},
    {"enables_an_earlier_one",
     [](Scene& s, Phase p) {
       s.runners["a"]->SetEnabled(false);
       s.At("c", p, [&s] { s.runners["a"]->SetEnabled(true); });
     },
     "bcde", "abcde"},
    {"deactivates_a_later_object",
     [](Scene& s, Phase p) { s.At("a", p, [&s] { s.objects["e"]->SetActive(false); }); }, "abcd", "abcd"},
    {"deactivates_an_earlier_object",
     [](Scene& s, Phase p) { s.At("e", p, [&s] { s.objects["b"]->SetActive(false); }); }, "abcde", "acde"},
    {"activates_a_later_object",
     [](Scene& s, Phase p) {
       s.objects["e"]->SetActive(false);
       s.At("d", p, [&s] { s.objects["e"]->SetActive(true); });
     },
     "abcde", "abcde"},
    {"activates_an_earlier_object",
     [](Scene& s, Phase p) {
       s.objects["b"]->SetActive(false);
       s.At("d", p, [&s] { s.objects["b"]->SetActive(true); });
     },
     "acde", "abcde"},
    {"turns_a_later_one_off_and_on_again",
     [](Scene& s, Phase p) {
       s.At("a", p, [&s] {
         s.runners["c"]->SetEnabled(false);
         s.objects["d"]->SetActive(false);
         s.runners["c"]->SetEnabled(true);
         s.objects["d"]->SetActive(true);
       });
     },
     "abcde", "abcde"},
    {"turns_an_earlier_one_on_and_off_again",
     [](Scene& s, Phase p) {
       s.runners["a"]->SetEnabled(false);
       s.At("c", p, [&s] {
         s.runners["a"]->SetEnabled(true);
         s.runners["a"]->SetEnabled(false);
       });
     },
     "bcde", "bcde"},
    {"a_later_one_disables_the_next",
     // b wakes d, whose own turn then turns e off before e is reached.
     [](Scene& s, Phase p) {
       s.runners["d"]->SetEnabled(false);
       s.At("b", p, [&s] { s.runners["d"]->SetEnabled(true); });
       s.At("d", p, [&s] { s.runners["e"]->SetEnabled(false); });
     },
     "abcd", "abcd"},
    {"moves_a_later_one_under_an_inactive_parent",
     [](Scene& s, Phase p) {
       s.At("b", p, [&s] { s.objects["d"]->transform()->SetParent(s.holder->transform()); });
     },
     "abce", "abce"},
    {"moves_a_later_one_under_an_inactive_parent_and_back",
     [](Scene& s, Phase p) {
       s.At("b", p, [&s] {
         s.objects["d"]->transform()->SetParent(s.holder->transform());
         s.objects["d"]->transform()->SetParent(nullptr);
       });
     },
     "abcde", "abcde"},
    {"moves_an_earlier_one_out_from_an_inactive_parent",
     [](Scene& s, Phase p) {
       s.objects["a"]->transform()->SetParent(s.holder->transform());
       s.At("c", p, [&s] { s.objects["a"]->transform()->SetParent(nullptr); });
     },
     "bcde", "abcde"},
    {"activates_the_inactive_parent_of_a_later_one",
     [](Scene& s, Phase p) {
       s.objects["e"]->transform()->SetParent(s.holder->transform());
       s.At("c", p, [&s] { s.holder->SetActive(true); });
     },
     "abcde", "abcde"},
    {"destroys_a_later_object_at_the_end_of_the_frame",
     [](Scene& s, Phase p) { s.At("a", p, [&s] { GameObject::Destroy(s.objects["d"]); }); }, "abcde", "abce"},
    {"destroys_an_earlier_component_at_the_end_of_the_frame",
     [](Scene& s, Phase p) { s.At("d", p, [&s] { engine::World::Current().Destroy(s.runners["b"]); }); },
     "abcde", "acde"},
    {"destroys_itself_at_the_end_of_the_frame",
     [](Scene& s, Phase p) { s.At("c", p, [&s] { GameObject::Destroy(s.objects["c"]); }); }, "abcde", "abde"},
    {"enables_a_later_one_that_never_started",
     // Turned off before its first Start pass: it starts in the next one and is called from then on.
     [](Scene& s, Phase p) { s.At("b", p, [&s] { s.runners["d"]->SetEnabled(true); }); }, "abce", "abcde",
     [](Scene& s) { s.runners["d"]->SetEnabled(false); }},
    {"a_thrower_does_not_stop_the_phase",
     [](Scene& s, Phase p) { s.At("b", p, [] { throw std::runtime_error("boom"); }); }, "abcde", "abcde"},
};

std::vector<PhaseCase> EveryPhase() {
  std::vector<PhaseCase> all;
  for (Phase phase : {Phase::kFixed, Phase::kUpdate, Phase::kLate})
    for (const Case& c : kCases) all.push_back({c, phase});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Cases, FramePhaseTest, ::testing::ValuesIn(EveryPhase()),
                         [](const ::testing::TestParamInfo<PhaseCase>& info) {
                           return info.param.base.name + "_" + PhaseName(info.param.phase);
                         });

// Destruction waits for the end of the frame: the phases after the one that destroyed an object still
// call it in that frame.
TEST(FramePhase, AnObjectDestroyedInFixedUpdateStillRunsItsUpdateAndLateUpdate) {
  engine::Engine engine{test::HeadlessConfig()};
  Journal journal;
  int frame = 1;
  engine::World& world = engine::World::Current();
  Scene scene(&journal, &frame);
  scene.At("a", Phase::kFixed, [&scene] { GameObject::Destroy(scene.objects["c"]); });
  for (; frame <= 3; ++frame) RunFrame(world);
  EXPECT_EQ(journal.Line(Phase::kUpdate, 2), "abcde");
  EXPECT_EQ(journal.Line(Phase::kLate, 2), "abcde");
  EXPECT_EQ(journal.Line(Phase::kUpdate, 3), "abde");
}

// A component added during a phase starts in the next Start pass and is then called after the older
// ones: added in FixedUpdate it runs from that frame's Update on, added later it waits for the next frame's
// Update (the next FixedUpdate comes before that Start pass).
TEST(FramePhase, AComponentAddedDuringAPhaseJoinsLastAfterItsStart) {
  struct AddCase {
    Phase phase;
    std::string update2, fixed3, update3;
  };
  const std::vector<AddCase> cases = {
      {Phase::kFixed, "abcden", "abcden", "abcden"},
      {Phase::kUpdate, "abcde", "abcde", "abcden"},
      {Phase::kLate, "abcde", "abcde", "abcden"},
  };
  for (const AddCase& c : cases) {
    SCOPED_TRACE(PhaseName(c.phase));
    engine::Engine engine{test::HeadlessConfig()};
    Journal journal;
    int frame = 1;
    engine::World& world = engine::World::Current();
    Scene scene(&journal, &frame);
    // Added to an early object by the last one: adding order, not the object, decides.
    scene.At("e", c.phase, [&scene] { scene.Add("b", "n"); });
    for (; frame <= 3; ++frame) RunFrame(world);
    EXPECT_EQ(journal.Line(c.phase, 2), "abcde") << "not called in the phase it was added in";
    EXPECT_EQ(journal.Line(Phase::kUpdate, 2), c.update2);
    EXPECT_EQ(journal.Line(Phase::kFixed, 3), c.fixed3);
    EXPECT_EQ(journal.Line(Phase::kUpdate, 3), c.update3);
  }
}

// A component that throws is reported each time and keeps being called.
TEST(FramePhase, AThrowingComponentIsReportedAndCalledAgainNextFrame) {
  engine::Engine engine{test::HeadlessConfig()};
  Journal journal;
  int frame = 1;
  engine::World& world = engine::World::Current();
  Scene scene(&journal, &frame);
  std::vector<engine::CaughtException> caught;
  engine::ExceptionReport::OnCaught().Add(engine::Delegate<void(const engine::CaughtException&)>(
      [&](const engine::CaughtException& e) { caught.push_back(e); }));
  scene.runners["c"]->actionPhase = Phase::kUpdate;
  scene.runners["c"]->actionFrame = 2;
  scene.runners["c"]->action = [] { throw std::runtime_error("boom"); };
  for (; frame <= 3; ++frame) RunFrame(world);
  engine::ExceptionReport::OnCaught().Clear();
  ASSERT_EQ(caught.size(), 1u);
  EXPECT_EQ(caught[0].object, "c");
  EXPECT_EQ(caught[0].where, "Update");
  EXPECT_EQ(journal.Line(Phase::kUpdate, 2), "abcde");
  EXPECT_EQ(journal.Line(Phase::kLate, 2), "abcde");
  EXPECT_EQ(journal.Line(Phase::kUpdate, 3), "abcde");
}

}  // namespace
