#pragma once
// Shared helpers of the interface tests: a headless engine whose screen is
// 200 x 400 pixels, canvases and elements made in code, and a pointer that
// presses, moves and releases in window pixels (y down) one frame at a
// time through the event system.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessEngine.h"
#include "support/PointerFrames.h"

namespace uitest {

inline ::testing::AssertionResult RectNear(const engine::Rect& actual, const engine::Rect& expected,
                                           float tolerance = 0.01f) {
  const bool ok = std::abs(actual.x - expected.x) <= tolerance &&
                  std::abs(actual.y - expected.y) <= tolerance &&
                  std::abs(actual.width - expected.width) <= tolerance &&
                  std::abs(actual.height - expected.height) <= tolerance;
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "rect (" << actual.x << ", " << actual.y << ", " << actual.width << ", " << actual.height
         << ") expected (" << expected.x << ", " << expected.y << ", " << expected.width << ", "
         << expected.height << ")";
}

class UIFixture : public ::testing::Test, public test::PointerFrames {
 protected:
  static constexpr int kScreenWidth = 200;
  static constexpr int kScreenHeight = 400;

  void SetUp() override { engine::Camera::SetScreenSize(kScreenWidth, kScreenHeight); }
  void TearDown() override {
    engine::Camera::SetScreenSize(540, 960);
    engine::Input::Reset();
  }

  // A root canvas at scale 1 (one canvas unit per screen pixel) that takes touches.
  engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0,
                             bool raycaster = true) {
    auto* go = engine::GameObject::Create(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    if (raycaster) go->AddComponent<engine::UI::GraphicRaycaster>();
    return canvas;
  }

  // An element centred on its parent's centre, of the given size.
  static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                         engine::Vector2 size = {100, 100}, engine::Vector2 position = {}) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
  }

  static engine::UI::Image* MakeImage(const std::string& name, engine::Transform* parent,
                                      engine::Vector2 size = {100, 100}, engine::Vector2 position = {}) {
    engine::RectTransform* rt = MakeRect(name, parent, size, position);
    return rt->gameObject()->AddComponent<engine::UI::Image>();
  }

  engine::EventSystems::EventSystem* MakeEventSystem() {
    return engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystems::EventSystem>();
  }

  // Window pixels of a screen point (y up).
  static engine::Vector2 Window(engine::Vector2 screen) {
    return {screen.x, static_cast<float>(kScreenHeight) - screen.y};
  }

  // A frame of the pointer runs only the event system.
  void Frame(const std::function<void()>& feed) override {
    feed();
    if (auto* system = engine::EventSystems::EventSystem::current()) system->Process();
    engine::Input::EndFrame();
  }

  engine::Engine engine{test::HeadlessConfig()};
};

}  // namespace uitest
