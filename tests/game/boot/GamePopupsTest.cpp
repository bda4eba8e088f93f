// The game's popup list against the identity list and the shipped templates:
// every popup class the game registers has its template in the ui bundle,
// carrying that class on its root and exactly one close button named
// ButtonClose (none for a popup without buttons); and no popup template ships without its class registered.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "content/ui/aUIAttribute.h"
#include "engine/template/TemplateRegistry.h"
#include "game/boot/GamePopups.h"
#include "tests/support/ShippedContent.h"

namespace {

int CountNamed(const nlohmann::json& node, const std::string& name) {
  int count = node.value("name", "") == name ? 1 : 0;
  if (const auto children = node.find("children"); children != node.end() && children->is_array())
    for (const nlohmann::json& child : *children) count += CountNamed(child, name);
  return count;
}

int CountComponents(const nlohmann::json& node, const std::string& type) {
  int count = 0;
  if (const auto components = node.find("components"); components != node.end() && components->is_array())
    for (const nlohmann::json& component : *components) count += component.value("type", "") == type ? 1 : 0;
  if (const auto children = node.find("children"); children != node.end() && children->is_array())
    for (const nlohmann::json& child : *children) count += CountComponents(child, type);
  return count;
}

bool CarriesClass(const nlohmann::json& root, const std::string& className) {
  const auto components = root.find("components");
  if (components == root.end() || !components->is_array()) return false;
  for (const nlohmann::json& component : *components)
    if (component.value("type", "") == className) return true;
  return false;
}

TEST(GamePopupsTest, EveryRegisteredPopupHasItsTemplateWithOneCloseButtonAndNoTemplateLacksItsClass) {
  RegisterGamePopups();
  int registered = 0;
  for (const aUIAttribute::Entry& row : aUIAttribute::kRows) {
    if (row.ui == eUI::None) continue;
    const std::string className(row.classType);
    SCOPED_TRACE(className);
    const std::filesystem::path file = test::ShippedBundles() / "ui" / (std::string(row.fileName) + ".json");
    if (!engine::TemplateRegistry::Find(className)) {
      EXPECT_FALSE(std::filesystem::exists(file))
          << "a popup template ships without its class in GamePopups.h";
      continue;
    }
    ++registered;
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const nlohmann::json root = nlohmann::json::parse(test::ReadFile(file), nullptr, false, true);
    ASSERT_FALSE(root.is_discarded()) << file;
    EXPECT_TRUE(CarriesClass(root, className)) << "the template's root carries the popup class";
    // A popup that closes by itself (the speed-up banner) has no buttons at all.
    EXPECT_EQ(CountNamed(root, "ButtonClose"), CountComponents(root, "Button") > 0 ? 1 : 0)
        << "every popup with buttons has one close button named ButtonClose";
  }
  EXPECT_GT(registered, 0);
}

}  // namespace
