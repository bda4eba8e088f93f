#pragma once
// Shared set-up of the world touch tests: a headless engine on the default
// 540 x 960 screen, a camera at the origin showing 10 world units over the
// screen's height (96 pixels per unit, the screen centre at world (0, 0))
// with the play-field ray-caster, one event system, and a pointer that
// presses, moves and releases in window pixels (test::PointerFrames)
// one frame at a time. A frame runs in the engine's order: starts, pointer
// events, then Update.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "support/HeadlessEngine.h"
#include "support/PointerFrames.h"

namespace worldtouch {

class WorldTouchFixture : public ::testing::Test, public test::PointerFrames {
 protected:
  static constexpr float kPixelsPerUnit = 96;

  void SetUp() override {
    engine::Camera::SetScreenSize(540, 960);
    engine::Input::Reset();
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->transform()->SetPosition({0, 0, -10});
    camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5);
    camera->SetMainTag(true);
    raycaster = eye->AddComponent<engine::EventSystems::Physics2DRaycaster>();
    system = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystems::EventSystem>();
  }
  void TearDown() override { engine::Input::Reset(); }

  // Window pixels of a world point, worked out from the camera set-up above.
  static engine::Vector2 Window(float worldX, float worldY) {
    return {270 + kPixelsPerUnit * worldX, 480 - kPixelsPerUnit * worldY};
  }

  // A world object with a square box collider of `size` units centred on (x, y).
  static engine::GameObject* WorldObject(const std::string& name, float x, float y, float size = 1,
                                         int layer = 0) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition({x, y, 0});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({size, size});
    return go;
  }

  void Frame(const std::function<void()>& feed) override {
    feed();
    engine.world().RunStarts();
    engine::EventSystems::EventSystem::UpdateCurrent();
    engine.world().RunUpdate();
    engine::Input::EndFrame();
  }

  engine::Engine engine{test::HeadlessConfig()};
  engine::Camera* camera = nullptr;
  engine::EventSystems::Physics2DRaycaster* raycaster = nullptr;
  engine::EventSystems::EventSystem* system = nullptr;
};

}  // namespace worldtouch
