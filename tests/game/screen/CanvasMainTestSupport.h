#pragma once
// Shared set-up of the main canvas tests: a headless engine, the shipped
// CanvasMain template built as the game builds it, routes that record every
// sound, popup, video request and speed-up start instead of performing them,
// and a fresh value table and boost limit for the 2X reward.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/resources/ResourceStation.h"
#include "content/tables/ExpTable.h"
#include "content/tables/ValueTable.h"
#include "engine/core/GameObject.h"
#include "engine/template/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/save/PlayerDataRules.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/screen/CanvasMain.h"
#include "game/screen/ScreenComponents.h"
#include "tests/content/resources/ResourceTestSupport.h"

namespace canvasmaintest {

constexpr int kFramesPerSecond = 45;
// Frames that certainly cover the given seconds of game time (plus the frame a tween waits to start).
inline int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds * kFramesPerSecond)) + 2; }

class RecordingRoutes : public CanvasMainRoutes {
 public:
  std::vector<std::string> calls;  // in order: "sound:ButtonYes", "popup:Shop", "video", "speedup"
  std::vector<engine::Delegate<void()>> rewards;
  bool banner = false;
  std::vector<float> covers;  // every share of the screen the field was told to leave out, in order

  void PlaySound(SoundName sound) override { calls.push_back("sound:" + std::string(ToName(sound))); }
  void ShowPopup(eUI ui) override { calls.push_back("popup:" + std::string(ToName(ui))); }
  void ShowRewardVideo(engine::Delegate<void()> onReward) override {
    calls.push_back("video");
    rewards.push_back(std::move(onReward));
  }
  void StartSpeedUp() override { calls.push_back("speedup"); }
  bool BannerShow() override { return banner; }
  void FitFieldAbove(float share) override { covers.push_back(share); }

  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call ? 1 : 0;
    return n;
  }
};

// A boost may end at most this far ahead of now.
class LimitRules : public PlayerDataRules {
 public:
  explicit LimitRules(double limit) : limit_(limit) {}
  double SpeedUpLimitSecond() override { return limit_; }

 private:
  double limit_;
};

inline std::string ShippedTemplate() {
  const auto path =
      std::filesystem::path(__FILE__).parent_path() / "../../../assets/bundles/ui/CanvasMain.json";
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CanvasMainTest : public restest::ResourceTest {
 protected:
  static constexpr int kAddSeconds = 600;
  static constexpr double kLimitSeconds = 1500;

  CanvasMainTest() {
    RegisterScreenComponents();
    ResourceStation::tables["ValueTable"] =
        std::make_unique<ValueTable>(R"({"Common": {"SpeedUpAddSecond": 600, "SpeedUpLimitSecond": 1500}})");
    ResourceStation::tables["ExpTable"] =
        std::make_unique<ExpTable>(R"({"1": {"Exp": 2}, "2": {"Exp": 4}, "3": {"Exp": 8}})");
    PlayerDataSystem::Instance()->SetRules(std::make_shared<LimitRules>(kLimitSeconds));
    PlayerDataSystem::Instance()->SetSpeedUpEndTime(engine::DateTime());

    const engine::TemplateData data = engine::Template::Parse(ShippedTemplate(), "CanvasMain");
    EXPECT_TRUE(data.valid()) << data.error();
    root = engine::Template::Instantiate(data);
    canvas = root ? root->GetComponent<CanvasMain>() : nullptr;
    EXPECT_NE(canvas, nullptr);
    routes = std::make_shared<RecordingRoutes>();
    if (canvas) canvas->SetRoutes(routes);
    engine.RunFrame();  // Start: buttons wired, inset applied
  }
  ~CanvasMainTest() override { PlayerDataSystem::Instance()->SetRules(nullptr); }

  void Run(float seconds) { test::RunFrames(engine, FramesFor(seconds)); }

  static engine::Vector2 Pos(engine::RectTransform* rect) { return rect->anchoredPosition(); }
  static bool Active(engine::Component* component) { return component->gameObject()->activeSelf(); }
  static float Alpha(engine::UI::Graphic* graphic) { return graphic->color().a; }

  engine::GameObject* root = nullptr;
  CanvasMain* canvas = nullptr;
  std::shared_ptr<RecordingRoutes> routes;
};

}  // namespace canvasmaintest
