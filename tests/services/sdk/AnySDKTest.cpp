// The SDK facade on the desktop (standalone components), with components or
// the whole SDK missing, the order of the build steps, and which builder the
// process picks.

#include "services/sdk/AnySDK.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/sdk/SDK.h"
#include "services/sdk/SDKDirector.h"
#include "services/sdk/ShareContent.h"
#include "services/sdk/android/AndroidSDKBuilder.h"
#include "services/sdk/standalone/StandaloneSDKBuilder.h"
#include "tests/services/sdk/SDKFixture.h"

namespace sdk_test {
namespace {

using Orvane::Framework::Device::DeviceMono;
using Orvane::Framework::SDK::SDK;
using Orvane::Framework::SDK::SDKDirector;
using Orvane::Framework::SDK::ShareContent;

// Covers the facade away from the phone: the standalone components built when no plug-in class is
// registered, and a facade whose components or whole SDK are missing. It also pins how the SDK
// gets built, from the choice of builder to the order in which the director runs its steps. The
// standalone login answers travel through the receiver to the bus, so tests that expect events
// create a receiver first. Tests of the phone path register the plug-in before they touch the
// facade.
class AnySDKTest : public SDKFixture {};

TEST_F(AnySDKTest, WithoutThePluginTheProcessBuildsTheStandaloneSDK) {
  EXPECT_FALSE(DeviceMono::SplashOK());
  AnySDK* sdk = AnySDK::Instance();
  // The desktop has no splash screen: building the account services ends it.
  EXPECT_TRUE(DeviceMono::SplashOK());
  EXPECT_EQ(sdk->GetChannelId(), 28);
  EXPECT_EQ(sdk->GetChannelName(), "Standalone");
  EXPECT_EQ(sdk->GetChannelAppId(), "");
  EXPECT_EQ(sdk->GetChannelCustomParams(), "");
  EXPECT_EQ(sdk->GetUid(), "1");
  EXPECT_EQ(sdk->GetSid(), "1");
  EXPECT_EQ(sdk->GetChannelLoginParams(), "");
  EXPECT_FALSE(sdk->ShareContent(1, ShareContent()));
  EXPECT_FALSE(sdk->IsSupportPlatform(1));
  EXPECT_EQ(sdk->GetSubChannel(), "");
  // Has to hold before the components are read through the pointer. The standalone build fills
  // only the first three of them and leaves log, ad, crash log and share empty, which is why
  // sharing answers false above.
  ASSERT_TRUE(sdk->Sdk());
  EXPECT_TRUE(sdk->Sdk()->SDKSDK());
  EXPECT_TRUE(sdk->Sdk()->ChannelSDK());
  EXPECT_TRUE(sdk->Sdk()->UserSDK());
  EXPECT_FALSE(sdk->Sdk()->LogSDK());
  EXPECT_FALSE(sdk->Sdk()->AdSDK());
  EXPECT_FALSE(sdk->Sdk()->CrashLogSDK());
  EXPECT_FALSE(sdk->Sdk()->ShareSDK());
}

TEST_F(AnySDKTest, StandaloneLoginAnswersBeforeItReturns) {
  // The standalone answers are delivered to the receiver, so without one no event would reach the
  // bus.
  CreateReceiver();
  struct Case {
    const char* name;
    std::function<void(AnySDK&)> call;
    Raised expected;
    bool loggedInAfter;
  };
  // The rows depend on their order, since each starts from the login state the one before left:
  // logged out at first, in after Login, out after Logout, and in again after the last call.
  const std::vector<Case> cases = {
      {"Login", [](AnySDK& s) { s.Login(); },
       Result(NormalEvent::SDK_LOGIN, 1, 0, "0", "offical Login Success"), true},
      {"Logout", [](AnySDK& s) { s.Logout(); },
       Result(NormalEvent::SDK_LOGOUT, 1, 0, "0", "offical Logout Success"), false},
      {"LoginWithoutRealnameAuth", [](AnySDK& s) { s.LoginWithoutRealnameAuth(); },
       Result(NormalEvent::SDK_LOGIN, 1, 0, "0", "offical Login Success"), true},
  };
  EXPECT_FALSE(AnySDK::Instance()->IsLogin());
  for (const auto& c : cases) {
    raised.clear();
    c.call(*AnySDK::Instance());
    // No frame has run: the answer was delivered inside the call.
    EXPECT_EQ(raised, std::vector<Raised>{c.expected}) << c.name;
    EXPECT_EQ(AnySDK::Instance()->IsLogin(), c.loggedInAfter) << c.name;
  }
}

TEST_F(AnySDKTest, StandaloneLoginWithoutAReceiverIsLoggedAndDropped) {
  // With nobody to take the answer the call still returns normally; the answer becomes a warning
  // and no event is raised.
  AnySDK::Instance()->Login();
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(Logged(test::LogLevel::Warn, "no AnySDKMono receiver"));
}

// A builder that fills nothing, or hands out no SDK at all, and notes its steps.
class RecordingBuilder : public Orvane::Framework::Interface::ISDKBuilder {
 public:
  // With true it hands out an SDK whose components are all unset, with false a null pointer. These
  // are the two kinds of gap the facade has to tolerate.
  explicit RecordingBuilder(bool withSdk) : sdk_(withSdk ? std::make_shared<SDK>() : nullptr) {}
  std::vector<std::string> steps;
  void BuildSDK() override { steps.push_back("BuildSDK"); }
  void BuildChannelSDK() override { steps.push_back("BuildChannelSDK"); }
  void BuildUserSDK() override { steps.push_back("BuildUserSDK"); }
  void BuildLogSDK() override { steps.push_back("BuildLogSDK"); }
  void BuildAdSDK() override { steps.push_back("BuildAdSDK"); }
  void BuildCrashLogSDK() override { steps.push_back("BuildCrashLogSDK"); }
  void BuildShareSDK() override { steps.push_back("BuildShareSDK"); }
  std::shared_ptr<SDK> GetSDK() override { return sdk_; }

 private:
  std::shared_ptr<SDK> sdk_;
};

TEST_F(AnySDKTest, TheDirectorRunsTheBuildStepsInOrder) {
  RecordingBuilder builder(true);
  SDKDirector::Construct(builder);
  // Compares the full sequence, so a step that is left out, repeated or moved fails the test.
  EXPECT_EQ(builder.steps,
            (std::vector<std::string>{"BuildSDK", "BuildChannelSDK", "BuildUserSDK", "BuildLogSDK",
                                      "BuildAdSDK", "BuildCrashLogSDK", "BuildShareSDK"}));
}

TEST_F(AnySDKTest, MissingComponentsOrAMissingSDKAnswerNeutralValues) {
  for (bool withSdk : {true, false}) {
    SCOPED_TRACE(withSdk ? "SDK without components" : "no SDK");
    RecordingBuilder builder(withSdk);
    // A facade of its own instead of the process-wide Instance(), so each pass starts fresh and
    // the given builder is used, not the one the process would pick.
    AnySDK facade;
    facade.InitWith(builder);
    EXPECT_EQ(static_cast<bool>(facade.Sdk()), withSdk);
    // -1 marks a missing channel component. It differs from the 0 that a present component gives
    // for an unusable plug-in answer.
    EXPECT_EQ(facade.GetChannelId(), -1);
    EXPECT_EQ(facade.GetChannelAppId(), "");
    EXPECT_EQ(facade.GetChannelName(), "");
    EXPECT_EQ(facade.GetChannelCustomParams(), "");
    EXPECT_FALSE(facade.IsLogin());
    EXPECT_EQ(facade.GetSid(), "");
    EXPECT_EQ(facade.GetUid(), "");
    EXPECT_EQ(facade.GetChannelLoginParams(), "");
    EXPECT_EQ(facade.GetSubChannel(), "");
    EXPECT_FALSE(facade.ShareContent(1, ShareContent()));
    EXPECT_FALSE(facade.IsSupportPlatform(1));
    // Operations without an answer do nothing, and in particular raise nothing.
    facade.SetLogLevel(1);
    facade.ExitGame();
    facade.ReportException(4, "n", "r", "t", false);
    facade.Login();
    facade.LoginWithoutRealnameAuth();
    facade.Logout();
    facade.SaveSid("s");
    facade.SaveUid("u");
    facade.ShowAgreementWithLicence();
    facade.ShowAgreementWithPrivacy();
    facade.LoadAd(25, "{}", 0);
    facade.HideAd(28);
    facade.ShowAd(29);
    facade.LoadAndShowAd(25, "{}", 0);
    facade.SetUserUniqueID("u");
    facade.OnEventRegister("yyb", true);
    facade.OnGameAddiction("game_addiction", "{}");
    facade.OnEventPurchase("t", "n", "i", 1, "c", "coin", 2, true);
    facade.AdButtonClick("a", "b", "c");
    facade.AdShow("a", "b", "c");
    facade.AdShowEnd("a", "b", "c", "d");
    EXPECT_TRUE(raised.empty());
  }
}

TEST_F(AnySDKTest, TheAndroidBuilderIsChosenWhenThePluginClassIsRegistered) {
  EXPECT_TRUE(
      dynamic_cast<Orvane::Framework::SDK::StandaloneSDKBuilder*>(SDKDirector::CreateBuilder().get()));
  RegisterPlugin();
  // The choice is made anew on each CreateBuilder call: the same call gave the standalone builder
  // before the class was registered.
  EXPECT_TRUE(dynamic_cast<Orvane::Framework::SDK::AndroidSDKBuilder*>(SDKDirector::CreateBuilder().get()));
}

TEST_F(AnySDKTest, CreatingTheFacadeOnAPhoneSetsThePluginLogLevelToDebug) {
  RegisterPlugin();
  AnySDK::Instance();
  // Stops the test before the first call is indexed if none was made.
  ASSERT_EQ(plugin->CallsTo("setLogLevel").size(), 1u);
  EXPECT_EQ(plugin->CallsTo("setLogLevel")[0].args, engine::NativeArgs{engine::NativeValue(1)});
  // Nothing else is called on the plug-in while the facade is built.
  EXPECT_EQ(plugin->MethodNames(), std::vector<std::string>{"setLogLevel"});
  // Unlike the desktop build, the phone build does not end the splash screen.
  EXPECT_FALSE(DeviceMono::SplashOK());
}

}  // namespace
}  // namespace sdk_test
