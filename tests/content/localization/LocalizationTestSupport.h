#pragma once
// Shared helpers of the localization tests: a headless engine with in-memory
// preferences, a small localization table handed to LocalizationSource, and
// a font library standing in for the "font" bundle (two real fonts under the
// two font asset names, with a record of every name asked for). Console lines
// are collected, since OVLog writes there while no file logger is installed.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/localization/LocalizationFonts.h"
#include "content/localization/LocalizationSource.h"
#include "content/tables/LocalizationTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "support/HeadlessEngine.h"

namespace l10ntest {

inline constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
inline constexpr const char* kLatinFont = "sjis_sp_setofont";
inline constexpr const char* kSimplifiedFont = "ZCOOLKuaiLe-Regular";

inline constexpr const char* kTexts = R"({
  "Title_Offline": {"EN": "Welcome back!", "ZH_TW": "歡迎回來！", "ZH_CH": "欢迎回来！", "JA": "おかえり！"},
  "Two_Lines": {"EN": "Top[r]Bottom", "ZH_TW": "上[r]下", "ZH_CH": "上[r]下", "JA": "うえ[r]した"},
  "Only_EN": {"EN": "English only"}
})";

class LocalizationFixture : public ::testing::Test {
 protected:
  engine::Engine engine{test::HeadlessConfig()};
  test::ConsoleLines console;
  std::unique_ptr<LocalizationTable> table;
  std::map<std::string, std::shared_ptr<engine::Font>> fonts;
  std::vector<std::string> fontsAsked;

  static void SetUpTestSuite() {
    latin_ = engine::Font::FromFile(kFontFile);
    simplified_ = engine::Font::FromFile(kFontFile);
  }
  static void TearDownTestSuite() {
    latin_.reset();
    simplified_.reset();
  }

  void SetUp() override {
    ASSERT_TRUE(latin_ && simplified_) << "the tests draw with " << kFontFile;
    Orvane::Framework::OVLog::Uninstall();
    fonts = {{kLatinFont, latin_}, {kSimplifiedFont, simplified_}};
    LocalizationFonts::SetProvider(
        LocalizationFonts::Provider([this](const std::string& name) -> std::shared_ptr<engine::Font> {
          fontsAsked.push_back(name);
          const auto it = fonts.find(name);
          return it == fonts.end() ? nullptr : it->second;
        }));
    UseLanguage(eLanguage::EN);
  }

  void TearDown() override {
    LocalizationSource::Reset();
    LocalizationFonts::SetProvider({});
    LocalizationFonts::ClearCache();
  }

  // A fresh table of kTexts in that language, handed to LocalizationSource.
  void UseLanguage(eLanguage language) {
    PlayerPrefsSystem::SetNowLanguage(language);
    table = std::make_unique<LocalizationTable>(kTexts);
    LocalizationSource::SetTableProvider(LocalizationSource::TableProvider([this] { return table.get(); }));
  }

  static const std::shared_ptr<engine::Font>& LatinFont() { return latin_; }
  static const std::shared_ptr<engine::Font>& SimplifiedFont() { return simplified_; }

  // A label laid out with its own text and font, as a scene would hold it.
  static engine::UI::Text* MakeLabel(const std::string& name, const std::string& laidOut,
                                     const std::shared_ptr<engine::Font>& font = nullptr) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    auto* text = go->AddComponent<engine::UI::Text>();
    text->SetText(laidOut);
    text->SetFont(font);
    return text;
  }

  void Frames(int n = 1) { test::RunFrames(engine, n); }

  bool Logged(std::string_view a, std::string_view b = {}) const {
    for (const auto& line : console.lines())
      if (line.text.find(a) != std::string::npos && line.text.find(b) != std::string::npos) return true;
    return false;
  }

 private:
  static inline std::shared_ptr<engine::Font> latin_;
  static inline std::shared_ptr<engine::Font> simplified_;
};

}  // namespace l10ntest
