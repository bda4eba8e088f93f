/*
 * Checks three ways of reaching one shared instance: a plain singleton, one that can be disposed
 * and built again, and one that lives as a component in the engine's world. The small classes
 * record what happens to them, and the tests read those records after calling Instance() and
 * Dispose() in a set order. The init and destructor counts are static and outlive a single test,
 * so the tests that read them set them to zero first. The scene tests build an engine before they
 * ask for the instance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/singleton/Singleton.h"
#include "framework/singleton/SingletonMono.h"
#include "framework/singleton/TSingleton.h"
#include "support/HeadlessEngine.h"

namespace {

class Counter : public Singleton<Counter> {
 public:
  int value = 0;
};

class Service : public Orvane::Framework::Utility::TSingleton<Service> {
 public:
  void Init() override {
    ++inits;
    // Init runs after the instance is stored, so it may read Instance().
    sawItself = Instance() == this;
  }
  static inline int inits = 0;
  bool sawItself = false;
};

}  // namespace

// Sits outside the unnamed namespace; a test below expects the created object's name to be exactly
// this class name.
class ManagerOnScene : public SingletonMono<ManagerOnScene> {};

namespace {

TEST(SingletonTest, OneInstanceForTheWholeProcess) {
  Counter::Instance()->value = 7;
  EXPECT_EQ(Counter::Instance()->value, 7);
  EXPECT_EQ(Counter::Instance(), Counter::Instance());
}

TEST(TSingletonTest, InitRunsOnceAfterStoringAndAgainAfterDispose) {
  // An instance left from an earlier repeat in the same process would keep Init from running
  // below, so it goes before the count is zeroed.
  if (Service::HasInstance()) Service::Instance()->Dispose();
  Service::inits = 0;
  Service* first = Service::Instance();
  EXPECT_TRUE(first->sawItself);
  EXPECT_EQ(Service::GetInstance(), first);
  EXPECT_EQ(Service::inits, 1);
  first->Dispose();
  EXPECT_FALSE(Service::HasInstance());
  Service* second = Service::Instance();
  EXPECT_EQ(Service::inits, 2);
  EXPECT_TRUE(second->sawItself);
}

class TidyService : public Orvane::Framework::Utility::TSingleton<TidyService> {
 public:
  // The object has to outlive the base call, because entries is still touched after it.
  void Dispose() override {
    TSingleton::Dispose();
    entries.clear();  // a derived Dispose tidies up after the base call
  }
  ~TidyService() override { ++destroyed; }
  std::vector<int> entries{1, 2, 3};
  static inline int destroyed = 0;
};

TEST(TSingletonTest, ASecondDisposeOfTheSameInstanceKeepsItAliveAndLeavesANewOneAlone) {
  TidyService::destroyed = 0;
  TidyService* first = TidyService::Instance();
  first->Dispose();
  first->Dispose();  // must not free the instance it runs on
  ASSERT_EQ(TidyService::destroyed, 0);
  EXPECT_TRUE(first->entries.empty());
  EXPECT_FALSE(TidyService::HasInstance());
  TidyService* second = TidyService::Instance();
  first->Dispose();  // a stale instance disposing again leaves the live one in place
  ASSERT_TRUE(TidyService::HasInstance());
  EXPECT_EQ(TidyService::Instance(), second);
  // Three entries show that the stale Dispose cleared the vector of first and not that of second.
  EXPECT_EQ(second->entries.size(), 3u);
  second->Dispose();
}

TEST(SingletonMonoTest, CreatesAnObjectNamedAfterTheTypeAndReusesIt) {
  engine::Engine engine(test::HeadlessConfig());
  ManagerOnScene* manager = ManagerOnScene::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->gameObject()->Name(), "ManagerOnScene");
  EXPECT_EQ(ManagerOnScene::Instance(), manager);
  EXPECT_EQ(engine.world().ObjectCount(), 1u);
}

TEST(SingletonMonoTest, FindsAnExistingComponentBeforeCreatingOne) {
  engine::Engine engine(test::HeadlessConfig());
  // The host object is called "Managers", so the lookup has to find the component by type, not by
  // object name.
  auto* placed = engine::GameObject::Create("Managers")->AddComponent<ManagerOnScene>();
  EXPECT_EQ(ManagerOnScene::Instance(), placed);
  EXPECT_EQ(engine.world().ObjectCount(), 1u);
}

TEST(SingletonMonoTest, IsFoundOrCreatedAgainAfterItsObjectWasDestroyed) {
  engine::Engine engine(test::HeadlessConfig());
  ManagerOnScene* first = ManagerOnScene::Instance();
  engine::GameObject::Destroy(first->gameObject());
  // The count of one below holds only if the destroyed object has left the world by then, so a
  // frame runs first.
  engine.RunFrame();
  ManagerOnScene* second = ManagerOnScene::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->IsAlive());
  EXPECT_EQ(engine.world().ObjectCount(), 1u);
}

}  // namespace
