// Every player-visible word laid out in a shipped interface template comes
// from the localization table: a text with a word in it carries a
// TextLocalization whose id has a row with all four languages. Texts that
// are only symbols or numbers ("X", "x2", "0") need no row. The preview demo
// is a developer's sample and is left out.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ShippedContent.h"

namespace {

using Json = nlohmann::json;

// Three Latin letters in a row, or one kana or CJK character (UTF-8 lead bytes E3..E9).
bool HasWord(const std::string& text) {
  int letters = 0;
  for (unsigned char c : text) {
    if (c >= 0xE3 && c <= 0xE9) return true;
    letters = ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) ? letters + 1 : 0;
    if (letters >= 3) return true;
  }
  return false;
}

// The texts of one template that have a word but no usable localization id, as "path: text".
void CollectUntranslated(const Json& node, const std::string& path, const Json& table,
                         std::vector<std::string>& out) {
  const std::string here = path + "/" + node.value("name", "");
  std::vector<std::string> ids;
  for (const Json& component : node.value("components", Json::array()))
    if (component.value("type", "") == "TextLocalization")
      ids.push_back(component.value("LocalizationID", ""));
  for (const Json& component : node.value("components", Json::array())) {
    if (component.value("type", "") != "Text" || !HasWord(component.value("text", ""))) continue;
    bool translated = false;
    for (const std::string& id : ids) {
      if (!table.contains(id)) continue;
      const Json& row = table[id];
      translated = true;
      for (const char* language : {"EN", "ZH_TW", "ZH_CH", "JA"})
        translated = translated && !row.value(language, "").empty();
    }
    if (!translated) out.push_back(here + ": \"" + component.value("text", "") + "\"");
  }
  for (const Json& child : node.value("children", Json::array()))
    CollectUntranslated(child, here, table, out);
}

TEST(TemplateTexts, EveryWordOfAShippedTemplateHasATableRowInFourLanguages) {
  const Json table = Json::parse(test::ReadFile(test::ShippedBundles() / "table" / "LocalizationTable.json"));
  std::vector<std::string> untranslated;
  int templates = 0;
  for (const char* folder : {"ui", "element"}) {
    for (const auto& entry : std::filesystem::directory_iterator(test::ShippedBundles() / folder)) {
      if (entry.path().extension() != ".json" || entry.path().stem() == "PreviewDemo") continue;
      const Json root = Json::parse(test::ReadFile(entry.path()), nullptr, true, /*ignore_comments=*/true);
      CollectUntranslated(root, entry.path().filename().string(), table, untranslated);
      ++templates;
    }
  }
  EXPECT_GT(templates, 0);
  for (const std::string& text : untranslated) ADD_FAILURE() << "no localization row for " << text;
}

TEST(TemplateTexts, AWordIsThreeLettersOrOneCjkCharacter) {
  struct Case {
    const char* text;
    bool word;
  };
  const Case cases[] = {{"X", false},    {"x2", false}, {"0", false},   {"+1", false},   {"Lv", false},
                        {"Gacha", true}, {"猫", true},  {"ネコ", true}, {"Log in", true}};
  for (const Case& c : cases) EXPECT_EQ(HasWord(c.text), c.word) << c.text;
}

}  // namespace
