#pragma once
// Shared set-up of the popup station tests: a headless engine with an event
// system and the popup canvas (canvas, scaler, ray-caster, station), test
// popups registered as template components under the game's popup class
// names, and a ui bundle made at test time from the Popup.json fixture, one
// template per popup. Each popup closes itself from its close button; the
// popup kit takes it out of the popup line when it hides.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/ui/GUIBase.h"
#include "content/ui/UIStation.h"
#include "content/ui/UITemplateRegistration.h"
#include "engine/platform/Input.h"
#include "engine/template/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "tests/content/resources/ResourceTestSupport.h"

namespace uistationtest {

// Every test popup: counts its openings and hides from its close button; the
// popup kit takes it out of the popup line when it hides. It can be told to
// throw from its show, to hide again inside its show, or to ignore the back
// key while its entrance still grows.
class TestPopup : public GUIBase {
 public:
  engine::Ref<engine::UI::Button> closeButton;
  int shows = 0;
  std::vector<int> lastArguments;
  bool throwOnShow = false;
  bool hideOnShow = false;

  void Show() override {
    if (throwOnShow) {
      GUIBase::Show();
      throw std::runtime_error("broken show");
    }
    GUIBase::Show();
    ++shows;
    if (hideOnShow) Hide();
  }
  // The typed popup-line action: AddToLine<T>(value).
  void Show(int value) {
    lastArguments = {value};
    Show();
  }
  // The back key does nothing while the entrance grows (scale below 1), as the game's popups do.
  void EscapeDo() override {
    if (transform()->localScale().x >= 1) Hide();
  }

 protected:
  void Awake() override {
    if (auto* button = closeButton.Get()) button->onClick().Add([this] { Hide(); });
  }
};

// Named like the game's popup classes, which is how the station finds their identity.
class PopupQuit : public TestPopup {};
class PopupNewCat : public TestPopup {};
class PopupOffline : public TestPopup {};
class PopupLevelUp : public TestPopup {};
class PopupDaily : public TestPopup {};
class PopupNoobPack : public TestPopup {};
// A popup class of no identity.
class PopupNobody : public TestPopup {};

template <class T>
void RegisterPopup(const std::string& name) {
  engine::TemplateRegistry::Register<T>(
      name,
      {engine::TemplateFields::Bind("closeButton", [](T& popup, engine::Ref<engine::UI::Button> button) {
        popup.closeButton = button;
      })});
}

inline std::string Fixture(const std::string& file) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "fixtures" / file;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The popup fixture as the template of one popup class.
inline std::string PopupTemplate(const std::string& className) {
  return Replace(Replace(Fixture("Popup.json"), "__TYPE__", className), "__NAME__", className);
}

class UIStationTest : public restest::ResourceTest {
 protected:
  UIStationTest() {
    ResourceStation::Initialize();
    UIStation::ResetForTests();
    UITemplateRegistration::Register();
    RegisterPopup<PopupQuit>("PopupQuit");
    RegisterPopup<PopupNewCat>("PopupNewCat");
    RegisterPopup<PopupOffline>("PopupOffline");
    RegisterPopup<PopupLevelUp>("PopupLevelUp");
    RegisterPopup<PopupDaily>("PopupDaily");
    RegisterPopup<PopupNoobPack>("PopupNoobPack");
    engine::Input::Reset();

    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystems::EventSystem>();
    auto* canvasObject = engine::GameObject::Create("PopupCanvas");
    canvas_ = canvasObject->AddComponent<engine::Canvas>();
    scaler_ = canvasObject->AddComponent<engine::UI::CanvasScaler>();
    scaler_->SetUiScaleMode(engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    canvasObject->AddComponent<engine::UI::GraphicRaycaster>();
    station_ = canvasObject->AddComponent<UIStation>();
  }
  ~UIStationTest() override {
    UIStation::ResetForTests();
    engine::Input::Reset();
  }

  // The ui bundle with one popup template per class name, read into the station.
  void PreloadPopups(const std::vector<std::string>& classNames,
                     const std::vector<restest::File>& elementFiles = {}) {
    std::vector<restest::File> files;
    for (const auto& name : classNames) files.push_back({name + ".json", PopupTemplate(name)});
    MakeBundle(eBundle::ui, files);
    if (!elementFiles.empty()) MakeBundle(eBundle::element, elementFiles);
    UIStation::PreloadAssets();
  }

  // Window pixels (top-left origin) of the centre of a rect.
  static engine::Vector2 WindowCentre(engine::RectTransform* rect) {
    const auto corners = rect->GetWorldCorners();
    const engine::Vector2 screen{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    return engine::EventSystems::EventSystem::WindowPointFromScreen(screen);
  }

  engine::Canvas* canvas_ = nullptr;
  engine::UI::CanvasScaler* scaler_ = nullptr;
  UIStation* station_ = nullptr;
};

}  // namespace uistationtest
