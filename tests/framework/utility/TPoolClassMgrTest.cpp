/*
 * Tests the manager that keeps a list of clear callbacks and runs them all on DoClear. The cases
 * cover call order, removal by equality, refusal of an empty callback, and a real record pool
 * being emptied through it. All of them share one process-wide manager, so the fixture disposes of
 * it after each test.
 */
#include "framework/utility/TPoolClassMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/log/OVLog.h"
#include "framework/utility/ThreadSafePoolClass.h"
#include "support/ConsoleCapture.h"

namespace {

using Orvane::Framework::Utility::ThreadSafePoolClass;
using Orvane::Framework::Utility::TPoolClassMgr;

class TPoolClassMgrTest : public ::testing::Test {
 protected:
  // The callbacks point at Calls objects local to the tests, so none may be left for a later
  // DoClear to run.
  void TearDown() override { TPoolClassMgr::Instance()->Dispose(); }
  TPoolClassMgr& mgr() { return *TPoolClassMgr::Instance(); }
};

// Each method appends its own digit, so the log shows both the order and the number of calls.
struct Calls {
  std::string log;
  void First() { log += "1"; }
  void Second() { log += "2"; }
};

TEST_F(TPoolClassMgrTest, DoClearCallsEveryRegisteredFunctionInOrder) {
  Calls calls;
  mgr().RegisterClearFunction(ENGINE_BIND(void(), &calls, Calls, First));
  mgr().RegisterClearFunction(ENGINE_BIND(void(), &calls, Calls, Second));
  mgr().DoClear();
  EXPECT_EQ(calls.log, "12");
}

TEST_F(TPoolClassMgrTest, UnRegisterRemovesOneEqualRegistration) {
  Calls calls;
  mgr().RegisterClearFunction(ENGINE_BIND(void(), &calls, Calls, First));
  mgr().RegisterClearFunction(ENGINE_BIND(void(), &calls, Calls, First));
  mgr().RegisterClearFunction(ENGINE_BIND(void(), &calls, Calls, Second));
  // This binding is built anew, so it can match only by target and method. One of the two First
  // entries goes and the other stays, giving "12".
  mgr().UnRegisterClearFunction(ENGINE_BIND(void(), &calls, Calls, First));
  mgr().DoClear();
  EXPECT_EQ(calls.log, "12");
  mgr().UnRegisterClearFunction(ENGINE_BIND(void(), &calls, Calls, Second));
  mgr().UnRegisterClearFunction(ENGINE_BIND(void(), &calls, Calls, Second));  // nothing left to remove
  mgr().DoClear();
  // Only First is left for the second DoClear, which adds "1" to the earlier "12".
  EXPECT_EQ(calls.log, "121");
}

TEST_F(TPoolClassMgrTest, EmptyCallbackIsRefusedWithAWarning) {
  Orvane::Framework::OVLog::Uninstall();  // log lines reach the console only without a file logger
  ::test::ConsoleCapture console;
  mgr().RegisterClearFunction({});
  mgr().DoClear();
  EXPECT_TRUE(console.HasLine("TPoolClassMgr RegisterClearFunction ignores an empty callback"));
}

struct PooledThing {
  static inline int destroyed = 0;
  ~PooledThing() { ++destroyed; }
};

TEST_F(TPoolClassMgrTest, ClearsARegisteredRecordPool) {
  using Pool = ThreadSafePoolClass<PooledThing>;
  // The pool is emptied before the counter is reset, or records resting from an earlier run would
  // be counted when they are destroyed.
  Pool::ClearPool();
  PooledThing::destroyed = 0;
  mgr().RegisterClearFunction(TPoolClassMgr::ClearFunction::FromFunction(&Pool::ClearPool, "ClearPool"));
  Pool::Recycle(std::make_unique<PooledThing>());
  Pool::Recycle(std::make_unique<PooledThing>());
  // Recycled records rest in the pool alive; only DoClear, through the registered ClearPool,
  // destroys them.
  EXPECT_EQ(PooledThing::destroyed, 0);
  mgr().DoClear();
  EXPECT_EQ(PooledThing::destroyed, 2);
}

}  // namespace
