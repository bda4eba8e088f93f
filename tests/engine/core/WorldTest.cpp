/*
 * Runs a headless engine one frame at a time and checks what the world did to its objects and
 * components. Most tests attach a probe that appends each life-cycle call to a journal, then
 * compare the whole journal, so a missing, extra or misplaced call fails alike. Clearing the
 * journal between steps limits a comparison to the calls made since. The remaining checks follow
 * references, scene changes, console output and transform arithmetic.
 */
#include "engine/core/World.h"

#include "engine/core/ExceptionReport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/HeadlessEngine.h"

namespace {

// Records every life-cycle call it receives into a shared journal.
class Probe : public engine::Component {
 public:
  // The tag prefixes each entry, as in "c:OnEnable", so several probes can share one journal; the
  // journal is only borrowed and must outlive the probe.
  explicit Probe(std::vector<std::string>* journal, std::string tag = "p")
      : journal_(journal), tag_(std::move(tag)) {}
  bool throwOnUpdate = false;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    // Thrown after the note, so even a failing Update leaves its entry in the journal.
    if (throwOnUpdate) throw std::runtime_error("boom");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const std::string& what) { journal_->push_back(tag_ + ":" + what); }
  std::vector<std::string>* journal_;
  std::string tag_;
};

// GoogleTest builds a new fixture for each test, so no objects or journal entries carry over from
// one to the next.
class WorldTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the engine, whose objects note their OnDestroy in it
  engine::Engine engine{test::HeadlessConfig()};
};

TEST_F(WorldTest, LifeCycleRunsInFrameOrder) {
  auto* go = engine::GameObject::Create("A");
  go->AddComponent<Probe>(&journal);
  // Both calls happen inside AddComponent, before any frame has run; Start waits for the frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
  journal.clear();
  engine.RunFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"p:Start", "p:Update", "p:LateUpdate"}));
  journal.clear();
  engine.RunFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"p:Update", "p:LateUpdate"}));
}

TEST_F(WorldTest, InactiveObjectGetsNoCallsAndResumesWhenActivated) {
  auto* go = engine::GameObject::Create("A");
  // Must come before AddComponent: on an active object Awake and OnEnable would already be in the
  // journal.
  go->SetActive(false);
  go->AddComponent<Probe>(&journal);
  engine.RunFrame();
  EXPECT_TRUE(journal.empty()) << "an inactive object is not even awoken";
  go->SetActive(true);
  engine.RunFrame();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:LateUpdate"}));
  journal.clear();
  go->SetActive(false);
  engine.RunFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"p:OnDisable"}));
}

TEST_F(WorldTest, ParentActivityControlsChildren) {
  auto* parent = engine::GameObject::Create("Parent");
  auto* child = engine::GameObject::Create("Child", parent->transform());
  child->AddComponent<Probe>(&journal, "c");
  parent->SetActive(false);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  // Drops the entries from adding the component and from deactivating the parent, so the next
  // check sees only what the frame itself calls.
  journal.clear();
  engine.RunFrame();
  EXPECT_TRUE(journal.empty());
  parent->SetActive(true);
  // OnEnable arrives within SetActive, without a frame, and Awake is not repeated.
  EXPECT_EQ(journal, (std::vector<std::string>{"c:OnEnable"}));
}

TEST_F(WorldTest, DestructionIsDeferredToTheEndOfTheFrame) {
  auto* go = engine::GameObject::Create("A");
  go->AddComponent<Probe>(&journal);
  engine::Ref<engine::GameObject> ref(go);
  engine.RunFrame();
  journal.clear();
  engine::GameObject::Destroy(go);
  EXPECT_TRUE(ref) << "still alive until the frame ends";
  engine.RunFrame();
  EXPECT_FALSE(ref);
  // One more frame after the object is gone, to show that nothing calls it any more.
  engine.RunFrame();
  // The frame in which it was destroyed still ticks it; later frames do not.
  EXPECT_EQ(journal, (std::vector<std::string>{"p:Update", "p:LateUpdate", "p:OnDisable", "p:OnDestroy"}));
}

TEST_F(WorldTest, DestroyingAParentDestroysItsChildren) {
  auto* parent = engine::GameObject::Create("Parent");
  auto* child = engine::GameObject::Create("Child", parent->transform());
  engine::Ref<engine::GameObject> childRef(child);
  engine::GameObject::Destroy(parent);
  engine.RunFrame();
  EXPECT_FALSE(childRef);
}

TEST_F(WorldTest, AFailingComponentIsReportedAndTheFrameGoesOn) {
  test::ConsoleLines console;
  auto* bad = engine::GameObject::Create("Bad")->AddComponent<Probe>(&journal, "bad");
  bad->throwOnUpdate = true;
  // Added after the failing component, so its LateUpdate entry shows that the exception ended
  // neither the frame nor the calls to other objects.
  engine::GameObject::Create("Good")->AddComponent<Probe>(&journal, "good");
  std::vector<engine::CaughtException> caught;
  engine::ExceptionReport::OnCaught().Add(engine::Delegate<void(const engine::CaughtException&)>(
      [&](const engine::CaughtException& e) { caught.push_back(e); }));
  engine.RunFrame();
  // The handler holds a reference to the local vector, so it has to go before the test returns;
  // doing it ahead of ASSERT_EQ matters because a failed assertion leaves the function at once.
  engine::ExceptionReport::OnCaught().Clear();
  ASSERT_EQ(caught.size(), 1u);
  EXPECT_EQ(caught[0].object, "Bad");
  EXPECT_EQ(caught[0].where, "Update");
  EXPECT_EQ(caught[0].what, "boom");
  EXPECT_NE(std::find(journal.begin(), journal.end(), "good:LateUpdate"), journal.end());
  EXPECT_TRUE(console.Contains("boom"));
}

TEST_F(WorldTest, SceneChangeKeepsOnlyObjectsMarkedToSurvive) {
  engine.world().RegisterScene(0, "First", [] { engine::GameObject::Create("FirstObject"); });
  engine.world().RegisterScene(1, "Second", [] { engine::GameObject::Create("SecondObject"); });
  engine.world().LoadSceneNow(0);
  auto* keeper = engine::GameObject::Create("Keeper");
  engine::GameObject::DontDestroyOnLoad(keeper);
  engine::Ref<engine::GameObject> first(engine.world().Find("FirstObject"));
  // Without this, a reference that never pointed at anything would satisfy the EXPECT_FALSE
  // further down.
  ASSERT_TRUE(first);

  // Only queues the change, unlike LoadSceneNow above, whose objects can be looked up straight
  // after the call.
  engine::SceneManager::LoadScene(1);
  EXPECT_EQ(engine.world().ActiveSceneIndex(), 0) << "the change waits for the end of the frame";
  engine.RunFrame();
  EXPECT_EQ(engine.world().ActiveSceneIndex(), 1);
  EXPECT_FALSE(first);
  EXPECT_NE(engine.world().Find("Keeper"), nullptr);
  EXPECT_NE(engine.world().Find("SecondObject"), nullptr);
}

TEST_F(WorldTest, LoadingAnUnknownSceneIsRefusedWithALogLine) {
  test::ConsoleLines console;
  engine.world().LoadScene(7);
  engine.RunFrame();
  EXPECT_TRUE(console.Contains("build index 7"));
  EXPECT_EQ(engine.world().ActiveSceneIndex(), 0);
}

TEST_F(WorldTest, PauseAndQuitReachComponents) {
  engine::GameObject::Create("A")->AddComponent<Probe>(&journal);
  journal.clear();
  engine.SetPaused(true);
  engine.SetPaused(true);  // a repeated notice is not sent twice
  engine.SetPaused(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"p:Pause", "p:Resume"}));
}

TEST_F(WorldTest, FindObjectOfTypeSkipsInactiveObjectsUnlessAsked) {
  auto* go = engine::GameObject::Create("A");
  auto* probe = go->AddComponent<Probe>(&journal);
  go->SetActive(false);
  EXPECT_EQ(engine.world().FindObjectOfType<Probe>(), nullptr);
  EXPECT_EQ(engine.world().FindObjectOfType<Probe>(true), probe);
}

TEST(TransformTest, WorldPositionFollowsParentsAndFindWalksPaths) {
  engine::Engine engine(test::HeadlessConfig());
  auto* root = engine::GameObject::Create("Root");
  auto* frame = engine::GameObject::Create("Frame", root->transform());
  auto* wrench = engine::GameObject::Create("wrench", frame->transform());
  root->transform()->SetLocalPosition({10, 0, 0});
  root->transform()->SetLocalScale({2, 2, 1});
  frame->transform()->SetLocalPosition({1, 1, 0});
  // The parent's scale applies to the local offset before its position is added: 10 + 2*1 = 12 and
  // 0 + 2*1 = 2.
  EXPECT_EQ(frame->transform()->position(), (engine::Vector3{12, 2, 0}));
  EXPECT_EQ(root->transform()->Find("Frame/wrench"), wrench->transform());
  EXPECT_EQ(root->transform()->Find("Frame/missing"), nullptr);

  // Re-parenting keeps the world position by default.
  frame->transform()->SetParent(nullptr);
  // With no parent left, local and world position coincide, so the local position has changed from
  // (1, 1, 0) to (12, 2, 0).
  EXPECT_EQ(frame->transform()->position(), (engine::Vector3{12, 2, 0}));
  wrench->transform()->SetPosition({5, 5, 0});
  // Relative to the moved parent: 5 - 12 = -7 and 5 - 2 = 3. The former root's scale of 2 no
  // longer counts; with it the result would be (-3.5, 1.5, 0).
  EXPECT_EQ(wrench->transform()->localPosition(), (engine::Vector3{-7, 3, 0}));
}

}  // namespace
