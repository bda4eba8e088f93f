// The receiver of the native side's device messages: the splash-screen
// event, delivery by name through the native bridge, and the one receiver
// per process.

#include "framework/device/DeviceMono.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/NativeBridge.h"
#include "framework/log/OVLog.h"
#include "support/HeadlessEngine.h"

namespace {

using Orvane::Framework::Device::DeviceMono;

// The splash flag and the bridge's receivers are process-wide, so they are reset both before and
// after each test; otherwise a flag left true by one test would satisfy the next. The engine is a
// member and therefore exists before SetUp adds its frame hook.
class DeviceMonoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::NativeBridge::Reset();
    Orvane::Framework::OVLog::Uninstall();
    DeviceMono::SetSplashOK(false);
    // The game pumps native callbacks once per frame; this engine does the same.
    engine.FrameHooks().Add(engine::Delegate<void()>::FromFunction(&engine::NativeBridge::DeliverPending));
  }
  void TearDown() override {
    DeviceMono::SetSplashOK(false);
    engine::NativeBridge::Reset();
  }

  // The bridge finds a receiver by the name of its game object, so the name chosen here is the
  // address a callback must use. The raw pointer is good only while the object lives; tests that
  // expect the receiver to be destroyed hold an engine::Ref instead.
  static DeviceMono* CreateReceiver(std::string_view name = DeviceMono::ObjectName) {
    return engine::GameObject::Create(std::string(name))->AddComponent<DeviceMono>();
  }

  engine::Engine engine{test::HeadlessConfig()};
  test::ConsoleLines console;
};

// A message as the native side would send it, with the flag value expected afterwards when the
// flag started as false.
struct EventCase {
  const char* name;
  std::string text;
  bool splashOK;
};

// Only a string member called "event" at the top level of a complete JSON object counts, with an
// exact match of the name. Everything else must leave the flag alone and return normally. The row
// of 200000 open brackets checks that deep nesting is refused instead of exhausting the stack. The
// oversized row is well-formed and names the right event, but its padding alone is kMaxEventBytes
// long, so the whole text is over the limit.
TEST_F(DeviceMonoTest, OnlyTheSplashScreenEventSetsSplashOK) {
  const std::vector<EventCase> cases = {
      {"splash event", R"({"type":"x","event":"SplashScreenOk"})", true},
      {"splash event without type", R"({"event":"SplashScreenOk"})", true},
      {"other event", R"({"type":"x","event":"Other"})", false},
      {"run-app event", R"({"type":"x","event":"ReceiveRunAppUri"})", false},
      {"event name in another case", R"({"type":"x","event":"splashscreenok"})", false},
      {"no event member", R"({"type":"SplashScreenOk"})", false},
      {"event only inside a nested object", R"({"data":{"event":"SplashScreenOk"}})", false},
      {"top-level event after a nested one", R"({"data":{"event":"x"},"event":"SplashScreenOk"})", true},
      {"event that is an array", R"({"event":["SplashScreenOk"]})", false},
      {"not an object", R"(["SplashScreenOk"])", false},
      {"a bare text", R"("SplashScreenOk")", false},
      {"not JSON", "SplashScreenOk", false},
      {"truncated", R"({"type":"x","event":"SplashScre)", false},
      {"trailing garbage", R"({"event":"SplashScreenOk"} x)", false},
      {"empty text", "", false},
      {"nested far too deep", std::string(200000, '['), false},
      {"too large",
       R"({"event":"SplashScreenOk","pad":")" + std::string(DeviceMono::kMaxEventBytes, 'a') + "\"}", false},
  };
  DeviceMono* mono = CreateReceiver();
  for (const auto& c : cases) {
    // One receiver serves all rows and the flag is static, so without this reset the true from the
    // first row would carry over into the rows that expect false.
    DeviceMono::SetSplashOK(false);
    mono->OnDeviceEvent(c.text);
    EXPECT_EQ(DeviceMono::SplashOK(), c.splashOK) << c.name;
  }
}

TEST_F(DeviceMonoTest, UnreadableEventsAreLogged) {
  CreateReceiver()->OnDeviceEvent("not json");
  EXPECT_TRUE(console.Contains("DeviceMono.OnDeviceEvent: ignored"));
}

TEST_F(DeviceMonoTest, ANativeCallbackReachesTheReceiverByItsObjectName) {
  // A name other than the default shows that registration follows the object's own name, not a
  // fixed constant.
  CreateReceiver("DeviceReceiver");
  engine::NativeBridge::DeliverCallback("DeviceReceiver", "OnDeviceEvent",
                                        R"({"type":"splash","event":"SplashScreenOk"})");
  // DeliverCallback only queues the message. The frame hook added in SetUp runs DeliverPending, so
  // the flag can change no earlier than the next RunFrame.
  EXPECT_FALSE(DeviceMono::SplashOK()) << "callbacks arrive with the frame, not inside the native call";
  engine.RunFrame();
  EXPECT_TRUE(DeviceMono::SplashOK());
}

// The payload is the genuine splash event, so only the unknown method name can keep the flag
// false.
TEST_F(DeviceMonoTest, AnUnknownNativeMethodChangesNothing) {
  CreateReceiver();
  engine::NativeBridge::DeliverCallback("DeviceMono", "OnBattery", R"({"event":"SplashScreenOk"})");
  engine.RunFrame();
  EXPECT_FALSE(DeviceMono::SplashOK());
  EXPECT_TRUE(console.Contains("DeviceMono has no native method OnBattery"));
}

TEST_F(DeviceMonoTest, ASecondReceiverRemovesItselfAndTheFirstStaysRegistered) {
  DeviceMono* first = CreateReceiver();
  engine.RunFrame();
  // A Ref becomes empty when its object is destroyed, whereas a raw pointer would dangle and could
  // not be checked. Both objects carry the same name, so the second one's removal must not take
  // the first one's registration with it.
  engine::Ref<DeviceMono> second = CreateReceiver();
  engine.RunFrame();
  EXPECT_FALSE(second) << "the second receiver destroyed its own object";
  EXPECT_EQ(DeviceMono::Instance(), first);
  engine::NativeBridge::DeliverCallback("DeviceMono", "OnDeviceEvent", R"({"event":"SplashScreenOk"})");
  engine.RunFrame();
  EXPECT_TRUE(DeviceMono::SplashOK()) << "the first still receives";
}

TEST_F(DeviceMonoTest, TheReceiverSurvivesASceneChangeAndTheNewScenesCopyGoes) {
  auto& world = engine::World::Current();
  engine::Ref<DeviceMono> copy;
  world.RegisterScene(0, "Launch", [] { CreateReceiver(); });
  // copy is captured by reference because this function runs later, when the scene is loaded; it
  // must be declared outside so that it is still alive then.
  world.RegisterScene(1, "Main", [&copy] { copy = CreateReceiver(); });
  world.LoadSceneNow(0);
  engine::Ref<DeviceMono> first = DeviceMono::Instance();
  ASSERT_TRUE(first);
  // LoadScene takes effect with the frames that follow, unlike LoadSceneNow above, so frames are
  // run before the active scene and the copy are checked.
  world.LoadScene(1);
  test::RunFrames(engine, 2);
  ASSERT_EQ(world.ActiveSceneIndex(), 1);
  EXPECT_TRUE(first) << "the first receiver is kept across scene changes";
  EXPECT_EQ(DeviceMono::Instance(), first.Get());
  EXPECT_FALSE(copy) << "the main scene's copy destroyed itself";
  engine::NativeBridge::DeliverCallback("DeviceMono", "OnDeviceEvent", R"({"event":"SplashScreenOk"})");
  engine.RunFrame();
  EXPECT_TRUE(DeviceMono::SplashOK());
}

TEST_F(DeviceMonoTest, ADestroyedReceiverStopsReceiving) {
  DeviceMono* mono = CreateReceiver();
  engine.RunFrame();
  engine::GameObject::Destroy(mono->gameObject());
  engine.RunFrame();
  EXPECT_EQ(DeviceMono::Instance(), nullptr);
  EXPECT_FALSE(engine::NativeBridge::HasReceiver("DeviceMono"));
  // No frame is run after this call: a new receiver becomes the instance and registers its name
  // while it is being created.
  CreateReceiver();
  EXPECT_NE(DeviceMono::Instance(), nullptr) << "a later receiver may take over";
  EXPECT_TRUE(engine::NativeBridge::HasReceiver("DeviceMono"));
}

}  // namespace
