#pragma once
// Shared pieces of the template tests: a headless engine, console capture, a
// fake asset resolver that hands out small sprites and fonts by
// "bundle/asset" and notes what was asked, and a probe component whose
// fields cover every kind of value a template can carry (registered as
// "TemplateProbe" the way an upper layer registers its components).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateAssets.h"
#include "engine/template/TemplateRegistry.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessEngine.h"

namespace templatetest {

enum class ProbeMood { Calm, Busy, Sleepy };

}  // namespace templatetest

template <>
struct engine::TemplateEnum<templatetest::ProbeMood> {
  static constexpr engine::TemplateEnumMember<templatetest::ProbeMood> members[] = {
      {"Calm", templatetest::ProbeMood::Calm},
      {"Busy", templatetest::ProbeMood::Busy},
      {"Sleepy", templatetest::ProbeMood::Sleepy}};
};

namespace templatetest {

inline constexpr const char* kFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

inline std::shared_ptr<const engine::Sprite> MakeSprite(const std::string& name, int width = 4,
                                                        int height = 4,
                                                        engine::Color32 color = {255, 255, 255, 255},
                                                        float pixelsPerUnit = 100) {
  std::vector<engine::Color32> pixels(static_cast<std::size_t>(width * height), color);
  std::shared_ptr<const engine::Image> image = engine::Image::FromPixels(width, height, pixels, name);
  return engine::Sprite::Create(name, image, engine::RectInt{0, 0, width, height}, {0.5f, 0.5f},
                                pixelsPerUnit);
}

// Hands out what a test put in, by "bundle/asset"; everything else is missing.
class FakeAssets : public engine::TemplateAssets {
 public:
  std::shared_ptr<const engine::Sprite> Sprite(const std::string& bundle, const std::string& asset) override {
    asked.push_back("sprite " + bundle + "/" + asset);
    auto it = sprites.find(bundle + "/" + asset);
    return it == sprites.end() ? nullptr : it->second;
  }
  std::shared_ptr<engine::Font> Font(const std::string& bundle, const std::string& asset) override {
    asked.push_back("font " + bundle + "/" + asset);
    auto it = fonts.find(bundle + "/" + asset);
    return it == fonts.end() ? nullptr : it->second;
  }
  std::optional<std::string> Json(const std::string& bundle, const std::string& asset) override {
    asked.push_back("json " + bundle + "/" + asset);
    auto it = jsons.find(bundle + "/" + asset);
    if (it == jsons.end()) return std::nullopt;
    return it->second;
  }

  std::map<std::string, std::shared_ptr<const engine::Sprite>> sprites;
  std::map<std::string, std::shared_ptr<engine::Font>> fonts;
  std::map<std::string, std::string> jsons;
  std::vector<std::string> asked;
};

// A component with one field of every kind, recording what it held when it woke up.
class TemplateProbe : public engine::Component {
 public:
  int count = 0;
  float speed = 0;
  bool flag = false;
  std::string label;
  engine::Vector2 offset{};
  engine::Vector3 place{};
  engine::Color tint = engine::Color::White();
  ProbeMood mood = ProbeMood::Calm;
  engine::AnimationCurve curve;
  std::shared_ptr<const engine::Sprite> icon;
  std::vector<std::shared_ptr<const engine::Sprite>> frames;
  std::vector<int> steps;
  engine::GameObject* target = nullptr;
  engine::Transform* anchor = nullptr;
  engine::Ref<engine::UI::Image> picture;
  engine::RectTransform* area = nullptr;
  std::vector<std::string> applied;  // field names in the order they were applied

  void SetLabel(std::string text) { label = std::move(text); }

  bool awoke = false;
  int countAtAwake = -1;
  engine::GameObject* targetAtAwake = nullptr;

 protected:
  void Awake() override {
    awoke = true;
    countAtAwake = count;
    targetAtAwake = target;
  }
};

inline void RegisterProbe() {
  using engine::TemplateFields;
  engine::TemplateRegistry::Register<TemplateProbe>(
      "TemplateProbe",
      {TemplateFields::Bind("count", &TemplateProbe::count),
       TemplateFields::Bind("speed", [](TemplateProbe& p, float v) { p.speed = v; }),
       TemplateFields::Bind("flag", &TemplateProbe::flag),
       TemplateFields::Bind("label", &TemplateProbe::SetLabel),
       TemplateFields::Bind("offset", &TemplateProbe::offset),
       TemplateFields::Bind("place", &TemplateProbe::place),
       TemplateFields::Bind("tint", &TemplateProbe::tint), TemplateFields::Bind("mood", &TemplateProbe::mood),
       TemplateFields::Bind("curve", &TemplateProbe::curve),
       TemplateFields::Bind("icon", &TemplateProbe::icon),
       TemplateFields::Bind("frames", &TemplateProbe::frames),
       TemplateFields::Bind("steps", &TemplateProbe::steps),
       TemplateFields::Bind("target", &TemplateProbe::target),
       TemplateFields::Bind("anchor", &TemplateProbe::anchor),
       TemplateFields::Bind("picture", &TemplateProbe::picture),
       TemplateFields::Bind("area", &TemplateProbe::area),
       // Registered "zulu" before "alpha": applied in this order whatever the file says.
       TemplateFields::Bind("zulu", [](TemplateProbe& p, int) { p.applied.push_back("zulu"); }),
       TemplateFields::Bind("alpha", [](TemplateProbe& p, int) { p.applied.push_back("alpha"); })});
}

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterProbe();
    engine::Template::SetAssets(&assets);
  }
  void TearDown() override { engine::Template::SetAssets(nullptr); }

  // How many console lines contain every one of the parts.
  int CountLines(const std::vector<std::string>& parts) const {
    int n = 0;
    for (const auto& line : console.lines()) {
      bool all = true;
      for (const auto& part : parts) all = all && line.text.find(part) != std::string::npos;
      n += all ? 1 : 0;
    }
    return n;
  }
  std::string AllLines() const {
    std::string text;
    for (const auto& line : console.lines()) text += line.text + "\n";
    return text;
  }

  engine::Engine engine{test::HeadlessConfig()};
  test::ConsoleLines console;
  FakeAssets assets;
};

}  // namespace templatetest
