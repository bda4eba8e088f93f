// The device language the game starts in: the user's preferred locales as the
// system reports them come first, the locale variables second, English last;
// a run's --lang override beats them all. Each is mapped to one of the four
// languages and stored as "NowLanguage" at start-up.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SystemLanguage.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/startup/AwakeSystem.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::SystemLanguageInfo;

constexpr const char* kLocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Sets the locale variables for one case and puts the previous values back afterwards.
class LocaleVariables {
 public:
  LocaleVariables() {
    for (const char* name : kLocaleVariables)
      if (const char* value = std::getenv(name)) saved_[name] = value;
  }
  ~LocaleVariables() {
    for (const char* name : kLocaleVariables) {
      const auto it = saved_.find(name);
      if (it == saved_.end()) {
        ::unsetenv(name);
      } else {
        ::setenv(name, it->second.c_str(), 1);
      }
    }
  }
  LocaleVariables(const LocaleVariables&) = delete;
  LocaleVariables& operator=(const LocaleVariables&) = delete;

  // Only the given variables are set; the others are cleared.
  static void Use(const std::map<std::string, std::string>& values) {
    for (const char* name : kLocaleVariables) ::unsetenv(name);
    for (const auto& [name, value] : values) ::setenv(name.c_str(), value.c_str(), 1);
  }

 private:
  std::map<std::string, std::string> saved_;
};

class DeviceLanguageTest : public ::testing::Test {
 protected:
  engine::Engine engine{test::HeadlessConfig()};
  LocaleVariables variables;

  void TearDown() override {
    SystemLanguageInfo::SetPreferredLocalesSource({});
    SystemLanguageInfo::SetOverride(std::nullopt);
  }

  static void SystemPrefers(std::vector<std::string> locales) {
    SystemLanguageInfo::SetPreferredLocalesSource(
        SystemLanguageInfo::LocalesSource([locales] { return locales; }));
  }
};

TEST_F(DeviceLanguageTest, ThePreferredLocalesComeFirstThenTheLocaleVariables) {
  struct Case {
    const char* name;
    std::vector<std::string> preferred;
    std::map<std::string, std::string> variables;
    eLanguage expected;
  };
  const std::vector<Case> cases = {
      {"preferred Taiwan over LANG", {"zh_TW"}, {{"LANG", "en_US.UTF-8"}}, eLanguage::ZH_TW},
      {"preferred Japanese", {"ja", "en_US"}, {{"LANG", "zh_CN.UTF-8"}}, eLanguage::JA},
      {"preferred mainland", {"zh_CN"}, {}, eLanguage::ZH_CH},
      {"preferred Singapore", {"zh_SG"}, {}, eLanguage::ZH_CH},
      {"preferred Hong Kong", {"zh_HK"}, {}, eLanguage::ZH_TW},
      {"preferred traditional script", {"zh-Hant-CN"}, {}, eLanguage::ZH_TW},
      {"preferred simplified script", {"zh_Hans"}, {}, eLanguage::ZH_CH},
      {"preferred Chinese, no region", {"zh"}, {}, eLanguage::ZH_TW},
      {"only the first choice counts", {"ko_KR", "ja_JP"}, {{"LANG", "ja_JP.UTF-8"}}, eLanguage::EN},
      {"Korean runs in English", {"ko"}, {}, eLanguage::EN},
      {"an empty first entry is skipped", {"", "ja_JP"}, {}, eLanguage::JA},
      {"no list: LANG", {}, {{"LANG", "zh_CN.UTF-8"}}, eLanguage::ZH_CH},
      {"no list: LANGUAGE before LANG", {}, {{"LANGUAGE", "ja:en"}, {"LANG", "en_US.UTF-8"}}, eLanguage::JA},
      {"no list: LC_ALL before LANG", {}, {{"LC_ALL", "zh_TW.UTF-8"}, {"LANG", "en_US"}}, eLanguage::ZH_TW},
      {"no list: the C locale", {}, {{"LANG", "C"}}, eLanguage::EN},
      {"nothing at all", {}, {}, eLanguage::EN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SystemPrefers(c.preferred);
    LocaleVariables::Use(c.variables);
    PlayerPrefsSystem::SetNowLanguage(c.expected == eLanguage::JA ? eLanguage::EN : eLanguage::JA);
    AwakeSystem::CheckLanguage();
    EXPECT_EQ(PlayerPrefsSystem::NowLanguage(), c.expected);
  }
}

TEST_F(DeviceLanguageTest, TheOverrideOfTheRunBeatsThePreferredLocales) {
  SystemPrefers({"zh_CN"});
  LocaleVariables::Use({{"LANG", "zh_CN.UTF-8"}});
  SystemLanguageInfo::SetOverride(SystemLanguageInfo::FromLocale("ja_JP"));
  AwakeSystem::CheckLanguage();
  EXPECT_EQ(PlayerPrefsSystem::NowLanguage(), eLanguage::JA);
}

#if defined(__linux__)
// On Linux SDL builds its list from LANG and LANGUAGE itself, so the real source can be steered here.
TEST_F(DeviceLanguageTest, SdlsListReadsAsLanguageAndCountry) {
  LocaleVariables::Use({{"LANG", "ja_JP.UTF-8"}});
  const std::vector<std::string> locales = SystemLanguageInfo::SdlPreferredLocales();
  ASSERT_FALSE(locales.empty());
  EXPECT_EQ(locales.front(), "ja_JP");
  EXPECT_EQ(SystemLanguageInfo::PreferredLocales(), locales) << "SDL's list is the default source";
  EXPECT_EQ(SystemLanguageInfo::Get(), engine::SystemLanguage::Japanese);
}
#endif

}  // namespace
