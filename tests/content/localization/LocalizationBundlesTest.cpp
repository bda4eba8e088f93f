// Where texts and fonts come from: the resource station's localization table
// and its fonts of the "font" bundle, each read once and shared with every
// other user of the station, and bad bundles reported with a neutral result.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/localization/LocalizationFonts.h"
#include "content/localization/LocalizationSource.h"
#include "content/resources/ResourceStation.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Font.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "tests/engine/assets/BundleTestSupport.h"

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

constexpr const char* kTable = R"({
  "Button_Spin": {"EN": "Spin", "ZH_TW": "轉動", "ZH_CH": "转动", "JA": "回す"}
})";

class LocalizationBundlesTest : public bundletest::BundleTest {
 protected:
  void SetUp() override {
    store_ = engine::PreferenceStore::InMemory();
    engine::InstallPreferences(store_.get());
    Orvane::Framework::OVLog::Uninstall();
    ResourceStation::ResetForTests();
    LocalizationSource::Reset();
    LocalizationFonts::SetProvider({});
    LocalizationFonts::ClearCache();
  }
  void TearDown() override {
    LocalizationSource::Reset();
    LocalizationFonts::ClearCache();
    ResourceStation::ResetForTests();
    engine::InstallPreferences(nullptr);
  }

  // OVLog's level decides the console type, so lines are looked for whatever their type.
  bool Said(const std::vector<std::string>& parts) const {
    for (auto type : {engine::LogType::Log, engine::LogType::Warning, engine::LogType::Error})
      if (Logged(type, parts)) return true;
    return false;
  }
  std::size_t Lines() const { return console_.Lines().size(); }

 private:
  std::unique_ptr<engine::PreferenceStore> store_;
};

TEST_F(LocalizationBundlesTest, TheTableIsTheResourceStationsOneInTheStoredLanguage) {
  MakeBundle("table", {{"LocalizationTable.json", kTable}});
  PlayerPrefsSystem::SetNowLanguage(eLanguage::JA);
  LocalizationTable& table = LocalizationSource::Table();
  EXPECT_EQ(&table, ResourceStation::LoadJson<LocalizationTable>()) << "one table object for the whole game";
  EXPECT_EQ(table.language, eLanguage::JA);
  EXPECT_EQ(LocalizationSource::Text("Button_Spin"), "回す");
  const int opens = ResourceStation::BundleOpenCount();
  std::filesystem::remove(BundlePath("table"));
  EXPECT_EQ(&LocalizationSource::Table(), &table) << "read once and kept";
  EXPECT_EQ(ResourceStation::BundleOpenCount(), opens);
  EXPECT_EQ(Lines(), 0u) << AllLines();
}

TEST_F(LocalizationBundlesTest, AnUnusableTableGivesEmptyTextsAndOneLine) {
  struct Case {
    const char* name;
    std::vector<bundletest::File> files;  // of the "table" bundle; none means no bundle at all
    std::vector<std::string> said;
  };
  const std::vector<Case> cases = {
      {"no bundle", {}, {"LocalizationTable", "not in the table bundle"}},
      {"no table in the bundle", {{"CatTable.json", "{}"}}, {"LocalizationTable", "not in the table bundle"}},
      {"not JSON", {{"LocalizationTable.json", "{\"Button_Spin\": "}}, {"LocalizationTable", "malformed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResourceStation::ResetForTests();
    LocalizationSource::Reset();
    std::filesystem::remove(BundlePath("table"));
    if (!c.files.empty()) MakeBundle("table", c.files);
    const std::size_t before = Lines();
    EXPECT_EQ(LocalizationSource::Text("Button_Spin"), "");
    EXPECT_EQ(LocalizationSource::Text("Button_Spin"), "");
    EXPECT_TRUE(Said(c.said)) << AllLines();
    // The engine's own line about the bundle may come too; the table is not tried a second time.
    EXPECT_LE(Lines() - before, 2u) << AllLines();
  }
}

TEST_F(LocalizationBundlesTest, AProvidedTableWins) {
  MakeBundle("table", {{"LocalizationTable.json", kTable}});
  PlayerPrefsSystem::SetNowLanguage(eLanguage::EN);
  LocalizationTable own(R"({"Button_Spin": {"EN": "Go round"}})");
  LocalizationSource::SetTableProvider(LocalizationSource::TableProvider([&own] { return &own; }));
  EXPECT_EQ(LocalizationSource::Text("Button_Spin"), "Go round");
  LocalizationSource::SetTableProvider(
      LocalizationSource::TableProvider([] { return static_cast<LocalizationTable*>(nullptr); }));
  EXPECT_EQ(LocalizationSource::Text("Button_Spin"), "") << "a provider without a table gives empty texts";
}

TEST_F(LocalizationBundlesTest, FontsAreTheResourceStationsOnesMadeOnce) {
  // Stored, not compressed: squeezing a 5 MB font would slow the test down for nothing.
  bundletest::WriteRawZip(BundlePath("font"), {{"sjis_sp_setofont.ttc", bundletest::ReadBytes(kFontFile)}});
  // The start-up preloads the language's font into the station; texts must draw with that copy.
  const auto preloaded = ResourceStation::LoadAsset<FontPtr>(eBundle::font, "sjis_sp_setofont");
  ASSERT_NE(preloaded, nullptr) << AllLines();
  const int opens = ResourceStation::BundleOpenCount();
  const auto font = LocalizationFonts::Load("sjis_sp_setofont");
  EXPECT_EQ(font, preloaded) << "one copy of the font";
  EXPECT_EQ(font->name(), "sjis_sp_setofont");
  EXPECT_TRUE(font->HasGlyph(16, U'貓'));
  EXPECT_EQ(LocalizationFonts::Load("sjis_sp_setofont"), font);
  EXPECT_EQ(ResourceStation::BundleOpenCount(), opens) << "the font bundle is not opened again";
  EXPECT_EQ(Lines(), 0u) << AllLines();
}

TEST_F(LocalizationBundlesTest, AFontThatCannotBeMadeIsReportedOnce) {
  struct Case {
    const char* name;
    std::vector<bundletest::File> files;  // of the "font" bundle; none means no bundle at all
  };
  const std::vector<Case> cases = {
      {"no bundle", {}},
      {"not in the bundle", {{"other.ttf", "x"}}},
      {"not a font", {{"ZCOOLKuaiLe-Regular.ttf", "this is not a font"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResourceStation::ResetForTests();
    LocalizationFonts::ClearCache();
    std::filesystem::remove(BundlePath("font"));
    if (!c.files.empty()) MakeBundle("font", c.files);
    EXPECT_EQ(LocalizationFonts::Load("ZCOOLKuaiLe-Regular"), nullptr);
    EXPECT_TRUE(Said({"ZCOOLKuaiLe-Regular", "texts keep their font"})) << AllLines();
    const std::size_t after = Lines();
    const int opens = ResourceStation::BundleOpenCount();
    EXPECT_EQ(LocalizationFonts::Load("ZCOOLKuaiLe-Regular"), nullptr);
    EXPECT_EQ(Lines(), after) << "asked again, nothing more is said";
    EXPECT_EQ(ResourceStation::BundleOpenCount(), opens) << "nor is the bundle opened again";
  }
}

}  // namespace
