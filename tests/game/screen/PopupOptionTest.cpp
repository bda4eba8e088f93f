// The options popup: the two switches against the stored preferences, the
// binding area by edition, and one binding request at a time.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/ui/UIStation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/define/DefineConfigMgr.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "game/boot/GamePopups.h"
#include "game/screen/PopupOption.h"
#include "services/backend/OperationsBackend.h"
#include "support/RecordingLogger.h"
#include "tests/game/progress/ProgressTestSupport.h"

namespace {

// Opens the real popup from its filed template and calls its handlers directly, as a tap would.
// Results are read from three places: the stored preferences, the popup's own widgets, and the
// log, where a line beginning with "BindAccount" stands for one request sent. The edition, the
// operations backend and the logger outlive a single popup, so the destructor puts the edition
// back to online, resets the backend and uninstalls the logger.
class PopupOptionTest : public progresstest::ProgressTest {
 protected:
  PopupOptionTest() {
    RegisterGamePopups();
    // The popup's type is registered and its template filed before UIStation is asked for the
    // canvas below.
    FilePopupTemplate("PopupOption");
    logger = std::make_shared<test::RecordingLogger>();
    Orvane::Framework::OVLog::Init(logger);
    OperationsBackend::Reset();
    popup = UIStation::Canvas<PopupOption>();
    EXPECT_NE(popup, nullptr);
  }
  ~PopupOptionTest() override {
    SetOfflineEdition(false);
    OperationsBackend::Reset();
    Orvane::Framework::OVLog::Uninstall();
  }

  static void SetOfflineEdition(bool on) {
    Setting::DefineConfigMgr defines;
    // Loads a configuration holding this single define and then publishes it, so the edition
    // changes through the same path as a real configuration file.
    const std::string xml = std::string(R"(<DefineConfig><define name="SupportOfflineVersion" value=")") +
                            (on ? "True" : "False") + R"(" /></DefineConfig>)";
    ASSERT_TRUE(defines.LoadConfigFromFile("test", xml));
    defines.SetCommonDefineValue();
  }
  int Lines(const std::string& part) const {
    // Counts only lines that begin with the text; a line that mentions it further along does not
    // count.
    return static_cast<int>(std::count_if(logger->lines.begin(), logger->lines.end(),
                                          [&](const auto& line) { return line.text.find(part) == 0; }));
  }

  std::shared_ptr<test::RecordingLogger> logger;
  PopupOption* popup = nullptr;
};

TEST_F(PopupOptionTest, EachSwitchTappedTwiceLeavesItsPreferenceAndPictureAsTheyWere) {
  ASSERT_NE(popup, nullptr);
  popup->Show();
  // The picture of the unmuted state is kept so that the second tap can be checked to bring back
  // exactly this one.
  const auto musicOn = popup->ImageBGM->sprite();
  popup->OnMusic();
  EXPECT_TRUE(PlayerPrefsSystem::IsMuteBGM());
  EXPECT_EQ(popup->ImageBGM->sprite(), popup->SpritesBGM.at(1));
  popup->OnMusic();
  EXPECT_FALSE(PlayerPrefsSystem::IsMuteBGM());
  EXPECT_EQ(popup->ImageBGM->sprite(), musicOn);

  popup->OnSound();
  EXPECT_TRUE(PlayerPrefsSystem::IsMuteSound());
  // The sound switch must leave the music preference alone.
  EXPECT_FALSE(PlayerPrefsSystem::IsMuteBGM());
  popup->OnSound();
  EXPECT_FALSE(PlayerPrefsSystem::IsMuteSound());
}

TEST_F(PopupOptionTest, TheBindingAreaShowsOnlyInTheOfflineEdition) {
  ASSERT_NE(popup, nullptr);
  SetOfflineEdition(false);
  popup->Show();
  EXPECT_FALSE(popup->BindContainer->activeSelf());
  // The popup is hidden and shown again around the change of edition, so the area is checked on a
  // fresh opening each time.
  popup->Hide();
  SetOfflineEdition(true);
  popup->Show();
  EXPECT_TRUE(popup->BindContainer->activeSelf());
  EXPECT_TRUE(popup->ButtonBind->gameObject()->activeSelf());
  EXPECT_FALSE(popup->ErrorTip->gameObject()->activeSelf());
}

TEST_F(PopupOptionTest, TheBindButtonSendsOneRequestUntilItsReplyComes) {
  ASSERT_NE(popup, nullptr);
  SetOfflineEdition(true);
  popup->Show();
  popup->InputAccount->SetText("player-1");
  popup->OnInvitationCodeChange();
  // This second call arrives while the first request is still pending and must be ignored, which
  // is why just one line is logged.
  popup->OnInvitationCodeChange();
  EXPECT_TRUE(popup->BindPending());
  EXPECT_FALSE(popup->ButtonBind->interactable());
  EXPECT_EQ(Lines("BindAccount"), 1);

  // Without a backend the request fails a frame later: the message shows in red and the button is free.
  RunFrames(3);
  EXPECT_FALSE(popup->BindPending());
  EXPECT_TRUE(popup->ButtonBind->interactable());
  EXPECT_TRUE(popup->ErrorTip->gameObject()->activeSelf());
  EXPECT_EQ(popup->ErrorTip->text(), "绑定失败：账号查询失败");
  // A dark red, to read on the light panel.
  EXPECT_GT(popup->ErrorTip->color().r, 0.6f);
  EXPECT_FLOAT_EQ(popup->ErrorTip->color().g, 0);
  EXPECT_FLOAT_EQ(popup->ErrorTip->color().b, 0);
  // A third call after the reply must go out as a second request, proving that the pending state
  // was really released.
  popup->OnInvitationCodeChange();
  EXPECT_EQ(Lines("BindAccount"), 2);
}

}  // namespace
