// The runtime-permission stand-in: the desktop grants everything, a scripted backend answers as told and
// remembers a grant, and an empty request never reaches a backend.

#include "engine/platform/RuntimePermissions.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::RuntimePermissions;
using Answer = RuntimePermissions::Answer;

// Asks for these two permissions through the static RuntimePermissions interface and compares the
// answer with what the active backend should give. Tests that script a backend share a Script
// object with it: they set the answer beforehand and read the recorded requests afterwards. The
// fixture resets the static state around each test, so a backend set by one does not leak into the
// next.
const RuntimePermissions::Names kTwo = {"android.permission.INTERNET", "android.permission.READ_PHONE_STATE"};

class RuntimePermissionsTest : public ::testing::Test {
 protected:
  void SetUp() override { RuntimePermissions::Reset(); }
  void TearDown() override { RuntimePermissions::Reset(); }

  // The callback writes to a local, so this works only with backends that answer before Request
  // returns. The result stays empty if no answer came, and an empty optional equals no Answer, so
  // comparing it also proves that the callback ran.
  static std::optional<Answer> Ask(const RuntimePermissions::Names& names) {
    std::optional<Answer> answer;
    RuntimePermissions::Request(names, [&answer](Answer given) { answer = given; });
    return answer;
  }
};

TEST_F(RuntimePermissionsTest, TheDesktopGrantsEverythingAtOnce) {
  EXPECT_TRUE(RuntimePermissions::AllGranted(kTwo));
  EXPECT_EQ(Ask(kTwo), Answer::Granted);
}

TEST_F(RuntimePermissionsTest, AScriptedBackendAnswersAsToldAndRemembersOnlyAGrant) {
  struct Case {
    const char* name;
    Answer answer;
    bool grantedAfter;
  };
  for (const Case c : {Case{"granted", Answer::Granted, true}, Case{"denied", Answer::Denied, false},
                       Case{"denied for good", Answer::DeniedDontAskAgain, false}}) {
    SCOPED_TRACE(c.name);
    auto script = std::make_shared<RuntimePermissions::Script>();
    script->answer = c.answer;
    RuntimePermissions::SetBackend(RuntimePermissions::Scripted(script));
    // This also shows that the grant from the first round is not carried over to the newly set
    // backend.
    EXPECT_FALSE(RuntimePermissions::AllGranted(kTwo));
    EXPECT_EQ(Ask(kTwo), c.answer);
    EXPECT_EQ(RuntimePermissions::AllGranted(kTwo), c.grantedAfter);
    // Two AllGranted checks and one Ask leave one entry, so checking does not count as a request.
    ASSERT_EQ(script->requests.size(), 1u);
    EXPECT_EQ(script->requests[0], kTwo);
  }
}

TEST_F(RuntimePermissionsTest, AnEmptyRequestIsGrantedWithoutAskingTheBackend) {
  auto script = std::make_shared<RuntimePermissions::Script>();
  // A denying script makes the difference visible: a request that reached the backend would come
  // back Denied.
  script->answer = Answer::Denied;
  RuntimePermissions::SetBackend(RuntimePermissions::Scripted(script));
  EXPECT_TRUE(RuntimePermissions::AllGranted({}));
  EXPECT_EQ(Ask({}), Answer::Granted);
  EXPECT_TRUE(script->requests.empty());
}

TEST_F(RuntimePermissionsTest, AScriptedBackendWithoutAScriptGrants) {
  RuntimePermissions::SetBackend(RuntimePermissions::Scripted(nullptr));
  EXPECT_TRUE(RuntimePermissions::AllGranted(kTwo));
  EXPECT_EQ(Ask(kTwo), Answer::Granted);
}

TEST_F(RuntimePermissionsTest, ResetBringsTheDesktopBack) {
  auto script = std::make_shared<RuntimePermissions::Script>();
  script->answer = Answer::Denied;
  RuntimePermissions::SetBackend(RuntimePermissions::Scripted(script));
  RuntimePermissions::Reset();
  EXPECT_TRUE(RuntimePermissions::AllGranted(kTwo));
  EXPECT_EQ(Ask(kTwo), Answer::Granted);
  // The test still holds the script, so it can prove that the replaced backend was not asked.
  EXPECT_TRUE(script->requests.empty());
}

}  // namespace
