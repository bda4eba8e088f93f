#pragma once
// The popup station, living on the popup canvas. It knows every popup by its
// identity (eUI), builds each from its template in the ui bundle the first
// time it is asked for (once per process: the template is dropped once
// used), answers whether a popup is open, plays the two standard entrance
// animations and owns the popup line (UiLineUp). It also hands out copies of
// the element bundle's small interface templates and finds children of
// popups with a log line when they are missing, so a renamed child in the
// content shows in the log instead of crashing a popup.
//
// The dictionaries are static and live for the process. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/resources/ResourceStation.h"
#include "content/screen/IDpiObserver.h"
#include "content/ui/GUIBase.h"
#include "content/ui/UiLineUp.h"
#include "content/ui/aUIAttribute.h"
#include "content/ui/eUI.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateData.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/log/OVLog.h"
#include "framework/singleton/SingletonMono.h"

class UIStation : public SingletonMono<UIStation>, public IDpiObserver {
 public:
  using TemplatePtr = std::shared_ptr<const engine::TemplateData>;

  // Created popups by identity; a popup stays here for the process.
  static inline std::map<eUI, engine::Ref<GUIBase>> collection;
  // Popup templates not yet built, by template name.
  static inline std::map<std::string, TemplatePtr, std::less<>> popupuis;
  // Small interface templates, by template name.
  static inline std::map<std::string, TemplatePtr, std::less<>> elements;

  engine::Ref<engine::UI::CanvasScaler> canvasScaler;
  // Easing of the scale entrance and of the two legs of the move-in entrance.
  engine::AnimationCurve AnimationCurveScale;
  engine::AnimationCurve AnimationCurveMoveIn1;
  engine::AnimationCurve AnimationCurveMoveIn2;
  std::unique_ptr<UiLineUp> uiLineUp;

  // The popup of class T, built on first use; nullptr (logged) when no
  // identity has that class or its template is missing.
  template <class T>
  static T* Canvas();

  // Reads every template of the ui bundle into popupuis and of the element
  // bundle into elements. Called once; names already filed keep their template.
  static void PreloadAssets();

  static engine::GameObject* LoadElement(const std::string& name, engine::Transform* parent);
  // Falls back to the resource station's element bundle when the template was not preloaded.
  template <class T>
  static T* LoadElement(const std::string& name, engine::Transform* parent);
  template <class T>
  static T* LoadElement(const std::string& name, engine::Transform* parent, engine::Vector2 position);

  static bool IsExist(eUI ui);
  // Never builds the popup: one not built yet is closed.
  static bool IsOpen(eUI ui);
  static bool HaveAnyPopupOpen();

  // Grows the popup from scale 0 to 1 over 0.5 s, then runs action (if any).
  void ShowPopupScale(engine::Transform* popup, engine::Delegate<void()> action = {});
  // Slides the popup in from x = 3000 to -75 (0.25 s), then settles it at 0 (0.2 s).
  void ShowPopupMoveIn(engine::RectTransform* popup);

  void AddToLine(eUI ui, UiLineUp::Pair pair);
  void RemoveAction(eUI ui);
  bool IsLiningUp(eUI ui);

  static engine::Transform* Find(engine::Transform* root, std::string_view path);
  template <class T>
  static T* Find(engine::Transform* root, std::string_view path);
  template <class T>
  static T* Find(engine::RectTransform* rect, std::string_view path);
  template <class T>
  static std::vector<T*> FindChildrens(engine::Transform* root, std::string_view path);
  static engine::GameObject* FindGameObject(engine::Transform* root, std::string_view path);

  // Screen-ratio observer: the popup canvas follows the interface reference resolution.
  void UpdateValue(const AdjustValue& value) override;

  // Empties the static dictionaries. The game never calls it; tests do, to
  // start from a fresh process state.
  static void ResetForTests();

  // A world torn down without running OnDestroy must not leave the screen-ratio system pointing here.
  ~UIStation() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  template <class T>
  static T* Load(const std::string& name);
  // Builds the popup template under the station and drops it from popupuis; nullptr (logged) when absent.
  static engine::GameObject* BuildPopup(const std::string& name);
  static void LogNotExist(std::string_view name);
  static std::string ShortTypeName(std::string name);
  static void CollectComponents(engine::GameObject* object, std::vector<engine::Component*>& out);

  void UnregisterDpi();

  bool registeredDpi_ = false;
};

template <class T>
T* UIStation::Canvas() {
  const std::string className = ShortTypeName(engine::TypeName<T>());
  const eUI ui = aUIAttribute::FindByClass(className);
  if (ui == eUI::None) {
    LogNotExist(className);
    return nullptr;
  }
  if (const auto it = collection.find(ui); it != collection.end()) {
    if (T* made = dynamic_cast<T*>(it->second.Get())) return made;
  }
  T* popup = Load<T>(std::string(aUIAttribute::GetFileName(ui)));
  if (popup) collection[ui] = popup;
  return popup;
}

template <class T>
T* UIStation::Load(const std::string& name) {
  engine::GameObject* object = BuildPopup(name);
  if (!object) return nullptr;
  T* component = object->GetComponent<T>();
  if (!component)
    Orvane::Framework::OVLog::Error(Orvane::Framework::OVLog::Format(
        "UIStation: the template {0} carries no {1}", name, engine::TypeName<T>()));
  return component;
}

template <class T>
T* UIStation::LoadElement(const std::string& name, engine::Transform* parent) {
  if (elements.find(name) == elements.end()) {
    LogNotExist(name);
    return ResourceStation::Load<T>(eBundle::element, name, parent);
  }
  engine::GameObject* object = LoadElement(name, parent);
  return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
T* UIStation::LoadElement(const std::string& name, engine::Transform* parent, engine::Vector2 position) {
  engine::GameObject* object = LoadElement(name, parent);
  if (!object) return nullptr;
  object->transform()->SetLocalPosition({position.x, position.y, 0});
  return object->GetComponent<T>();
}

template <class T>
T* UIStation::Find(engine::Transform* root, std::string_view path) {
  if (!root) {
    Orvane::Framework::OVLog::Error(
        Orvane::Framework::OVLog::Format("Find<{0}> root is null", engine::TypeName<T>()));
    return nullptr;
  }
  engine::Transform* child = root->Find(path);
  if (!child) {
    Orvane::Framework::OVLog::Error(Orvane::Framework::OVLog::Format("{0} is null", path));
    return nullptr;
  }
  return child->gameObject()->GetComponent<T>();
}

template <class T>
T* UIStation::Find(engine::RectTransform* rect, std::string_view path) {
  if (!rect) {
    Orvane::Framework::OVLog::Error(
        Orvane::Framework::OVLog::Format("Find<{0}> rect is null", engine::TypeName<T>()));
    return nullptr;
  }
  return Find<T>(rect->transform(), path);
}

template <class T>
std::vector<T*> UIStation::FindChildrens(engine::Transform* root, std::string_view path) {
  std::vector<T*> found;
  if (!root) {
    Orvane::Framework::OVLog::Error(
        Orvane::Framework::OVLog::Format("Find<{0}> root is null", engine::TypeName<T>()));
    return found;
  }
  engine::Transform* child = root->Find(path);
  if (!child) {
    Orvane::Framework::OVLog::Error(Orvane::Framework::OVLog::Format("{0} is null", path));
    return found;
  }
  std::vector<engine::Component*> all;
  CollectComponents(child->gameObject(), all);
  for (engine::Component* component : all)
    if (T* typed = dynamic_cast<T*>(component)) found.push_back(typed);
  return found;
}
