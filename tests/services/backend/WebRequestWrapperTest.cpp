/*
 * Checks that a GET request ends in either its body callback or its error callback, and that this
 * happens in a later frame than the call. The requests go to the fixture's test server, whose
 * replies are scripted by path and range from plain JSON to endless and oversized ones. A test
 * sends, runs frames until the Outcome is filled, and then compares it, in some tests along with
 * the requests the server saw. Nothing is delivered unless frames are run, so the pumping between
 * sending and checking cannot be left out.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "engine/core/GameObject.h"
#include "services/backend/WebRequestWrapper.h"

namespace {

// Two optionals keep an empty reply apart from no reply: a body set to an empty string already
// makes Done true.
struct Outcome {
  std::optional<std::string> body;
  std::optional<std::string> error;
  bool Done() const { return body || error; }
};

class WebRequestWrapperTest : public test::BackendFixture {
 protected:
  // The callbacks hold a reference to outcome, so the caller must keep it alive until one of them
  // has run.
  void Get(const std::string& url, Outcome& outcome) {
    WebRequestWrapper::Instance()->SendGetRequest(
        url, [&outcome](const std::string& body) { outcome.body = body; },
        [&outcome](const std::string& error) { outcome.error = error; });
  }
  std::string Url(const char* path = "/reply") const { return server_.Host() + path; }
};

struct ReplyCase {
  const char* name;
  test::ScriptedReply reply;
  // Also chooses the branch of the check: with std::nullopt an error must come and contain
  // errorPart, otherwise errorPart is not read.
  std::optional<std::string> body;  // expected body, or
  std::string errorPart;            // a part of the expected error
};

TEST_F(WebRequestWrapperTest, EveryKindOfReplyEndsInExactlyOneCallback) {
  // Stops here when the server did not start, instead of failing case by case with network errors.
  ASSERT_TRUE(server_.Started());
  const std::vector<ReplyCase> cases = {
      {"json", test::ScriptedReply::Json(R"({"code":1})"), std::string(R"({"code":1})"), ""},
      {"empty body", test::ScriptedReply::Json(""), std::string(), ""},
      {"server error", test::ScriptedReply::Status(500, R"({"code":1})"), std::nullopt, "HTTP 500"},
      {"not found", test::ScriptedReply::Status(404), std::nullopt, "HTTP 404"},
      {"never ends", test::ScriptedReply::NeverEnds(), std::nullopt, "timed out"},
      {"slow drip", test::ScriptedReply::SlowDrip(), std::nullopt, "timed out"},
      {"10 MB with a length", test::ScriptedReply::Huge(10 << 20), std::nullopt,
       "reply larger than 1048576 bytes"},
      {"10 MB chunked", test::ScriptedReply::HugeChunked(10 << 20), std::nullopt,
       "reply larger than 1048576 bytes"},
  };
  for (const auto& c : cases) {
    server_.Script("/reply", c.reply);
    // Counted separately because a second call of the same callback would merely overwrite the
    // outcome and go unseen.
    int calls = 0;
    Outcome outcome;
    WebRequestWrapper::Instance()->SendGetRequest(
        Url(),
        [&](const std::string& body) {
          ++calls;
          outcome.body = body;
        },
        [&](const std::string& error) {
          ++calls;
          outcome.error = error;
        });
    ASSERT_TRUE(PumpUntil([&] { return outcome.Done(); })) << c.name;
    // Pumps on after the first callback, so that a second one would still arrive in time to be
    // counted.
    PumpUntilIdle();
    EXPECT_EQ(calls, 1) << c.name;
    if (c.body) {
      EXPECT_EQ(outcome.body, c.body) << c.name;
    } else {
      ASSERT_TRUE(outcome.error) << c.name;
      EXPECT_NE(outcome.error->find(c.errorPart), std::string::npos) << c.name << ": " << *outcome.error;
    }
  }
}

TEST_F(WebRequestWrapperTest, ARaisedSizeLimitLetsALargeReplyThrough) {
  // 11 << 20 is 11534336 bytes, above the 10485760 of the reply below. The limit met in the case
  // table is 1048576.
  WebRequestWrapper::SetMaxReplyBytes(11 << 20);
  // A chunked reply does not announce its size, so the limit can only be held against the bytes as
  // they arrive.
  server_.Script("/reply", test::ScriptedReply::HugeChunked(10 << 20));
  Outcome outcome;
  Get(Url(), outcome);
  ASSERT_TRUE(PumpUntil([&] { return outcome.Done(); }));
  ASSERT_TRUE(outcome.body) << outcome.error.value_or("");
  EXPECT_EQ(outcome.body->size(), std::size_t{10 << 20});
}

// A refused address takes the same route as a failed request: the error callback, in a later
// frame. Callers therefore never get an answer while they are still inside SendGetRequest.
TEST_F(WebRequestWrapperTest, AddressesThatAreNotHttpFailWithoutReachingTheNetwork) {
  for (const std::string url :
       {"", "/backendNew/x.php", "ftp://127.0.0.1/x", "file:///etc/passwd", "127.0.0.1:80"}) {
    Outcome outcome;
    Get(url, outcome);
    EXPECT_FALSE(outcome.Done()) << "the answer comes in a later frame: " << url;
    ASSERT_TRUE(PumpUntil([&] { return outcome.Done(); })) << url;
    ASSERT_TRUE(outcome.error) << url;
    EXPECT_EQ(*outcome.error, "not an http or https address") << url;
  }
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(WebRequestWrapperTest, AServerThatIsGoneIsANetworkError) {
  std::string host;
  {
    test::BackendTestServer gone;
    // The server is destroyed at the end of this block but its address stays in host, so the
    // request goes where it no longer listens.
    host = gone.Host();
  }
  Outcome outcome;
  Get(host + "/reply", outcome);
  ASSERT_TRUE(PumpUntil([&] { return outcome.Done(); }));
  ASSERT_TRUE(outcome.error);
  EXPECT_FALSE(outcome.error->empty());
}

TEST_F(WebRequestWrapperTest, CallbacksComeInALaterFrameAndMayBeEmpty) {
  server_.Script("/reply", test::ScriptedReply::Json("ok"));
  Outcome outcome;
  Get(Url(), outcome);
  EXPECT_FALSE(outcome.Done());
  EXPECT_EQ(WebRequestWrapper::Instance()->RequestsInFlight(), 1u);
  // Requests without callbacks must still run to their end and be taken off the list, or
  // PumpUntilIdle would not succeed.
  WebRequestWrapper::Instance()->SendGetRequest(Url(), {}, {});
  WebRequestWrapper::Instance()->SendGetRequest("nowhere", {}, {});
  ASSERT_TRUE(PumpUntilIdle());
  EXPECT_EQ(outcome.body, "ok");
  // Three more or less equal calls, but two requests: "nowhere" is not an http address and is
  // turned down before it is sent.
  EXPECT_EQ(server_.Requests().size(), 2u);
}

TEST_F(WebRequestWrapperTest, RequestsInFlightTogetherAnswerTheirOwnCallers) {
  server_.Script("/slow", test::ScriptedReply::NeverEnds());
  server_.Script("/a", test::ScriptedReply::Json("A"));
  server_.Script("/b", test::ScriptedReply::Json("B"));
  Outcome slow, a, b;
  // Started first but not answered first. If replies were matched by starting order, this caller
  // would get the "A".
  Get(Url("/slow"), slow);
  Get(Url("/a"), a);
  Get(Url("/b"), b);
  // Waiting for slow as well keeps its callback from writing to a local that is already gone.
  ASSERT_TRUE(PumpUntil([&] { return slow.Done() && a.Done() && b.Done(); }));
  EXPECT_EQ(a.body, "A");
  EXPECT_EQ(b.body, "B");
  EXPECT_TRUE(slow.error);
}

TEST_F(WebRequestWrapperTest, TheQueryReachesTheServerAsSent) {
  server_.Script("/reply", test::ScriptedReply::Json("{}"));
  Outcome outcome;
  // %26 is an encoded ampersand. Were it decoded before sending, the server would split the value
  // there and see account=me, you and v, three parameters instead of two.
  Get(Url("/reply?account=me%26you&v=0"), outcome);
  ASSERT_TRUE(PumpUntil([&] { return outcome.Done(); }));
  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Param("account"), "me&you");
  EXPECT_EQ(requests[0].Param("v"), "0");
  EXPECT_EQ(requests[0].ParamCount(), 2u);
}

TEST_F(WebRequestWrapperTest, ASecondCopyRemovesItselfAndTheFirstSurvivesSceneChanges) {
  WebRequestWrapper* first = WebRequestWrapper::Instance();
  EXPECT_EQ(first->gameObject()->sceneIndex(), engine::GameObject::kDontDestroyScene);
  engine::Ref<WebRequestWrapper> second =
      engine::GameObject::Create("Second")->AddComponent<WebRequestWrapper>();
  engine_.RunFrame();
  EXPECT_FALSE(second);
  // The second copy took its whole game object with it, not just the component; the one left
  // belongs to the first.
  EXPECT_EQ(engine_.world().ObjectCount(), 1u);
  EXPECT_EQ(WebRequestWrapper::Instance(), first);
}

}  // namespace
