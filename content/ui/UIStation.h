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
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "content/resources/ResourceStation.h"
#include "content/screen/IDpiObserver.h"
#include "content/ui/GUIBase.h"
#include "content/ui/IPopupAds.h"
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
  // The popup of that identity, built on first use: one look-up in the identity list. nullptr (logged)
  // for None, a popup whose class the game does not have yet, or a template that is missing or builds no
  // popup.
  static GUIBase* Canvas(eUI ui);
  // The identity whose class is T (by class name); None when no row names it.
  template <class T>
  static eUI IdentityOf();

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

  // Files the popup of class T in the popup line; when its turn comes it is built and shown with these
  // arguments (T::Show(args...)). Arguments are copied into the entry.
  template <class T, class... Args>
  void AddToLine(Args&&... args);
  // Files the popup of that identity, shown without arguments (GUIBase::Show).
  void AddToLine(eUI ui);
  // Whether the game has the popup's class (its template can make it). The typed and by-identity
  // AddToLine file nothing for a popup without one: it is logged as not in the game yet.
  static bool HasPopupClass(eUI ui);
  // Files any action under ui; the line reads afterwards whether ui's popup opened.
  void AddToLine(eUI ui, UiLineUp::Action action, std::vector<std::string> arguments = {});
  void RemoveAction(eUI ui);
  bool IsLiningUp(eUI ui);
  // The line has entries waiting or open.
  bool LineBusy() const { return uiLineUp && uiLineUp->isLiningUp; }
  // Game time (seconds) since which the line has had entries while no popup was open; empty while it
  // is idle or a popup is open. A line that works keeps this below one fixed step.
  std::optional<double> LineWaitingSince() const { return lineWaitingSince_; }

  // The advertisements the kit drives for every popup (the ad manager, while it exists).
  static inline IPopupAds* popupAds = nullptr;

  // Called by GUIBase::Show when a closed popup opens: the advertisement of its row's opening.
  static void PopupShown(const GUIBase* popup);
  // Called by GUIBase::Hide: the popup's entry leaves the popup line (the next one opens at the end of
  // the frame, after the hiding popup's own close work); a popup that was open does its row's closing
  // advertisement.
  static void PopupHidden(const GUIBase* popup, bool wasOpen = true);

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
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // Builds the popup template under the station and drops it from popupuis; nullptr (logged) when absent.
  static engine::GameObject* BuildPopup(const std::string& name);
  static void LogNotExist(std::string_view name);
  // A popup-line argument as text: numbers in decimal, texts as they are, anything else "?".
  template <class A>
  static std::string ArgumentText(const A& argument) {
    if constexpr (std::is_arithmetic_v<A>) {
      return std::to_string(argument);
    } else if constexpr (std::is_convertible_v<const A&, std::string_view>) {
      return std::string(std::string_view(argument));
    } else {
      return "?";
    }
  }
  static std::string ShortTypeName(std::string name);
  static void CollectComponents(engine::GameObject* object, std::vector<engine::Component*>& out);

  void UnregisterDpi();

  bool registeredDpi_ = false;
  std::optional<double> lineWaitingSince_;
};

template <class T>
eUI UIStation::IdentityOf() {
  return aUIAttribute::FindByClass(ShortTypeName(engine::TypeName<T>()));
}

template <class T>
T* UIStation::Canvas() {
  const eUI ui = IdentityOf<T>();
  if (ui == eUI::None) {
    LogNotExist(ShortTypeName(engine::TypeName<T>()));
    return nullptr;
  }
  GUIBase* popup = Canvas(ui);
  T* typed = dynamic_cast<T*>(popup);
  if (popup && !typed)
    Orvane::Framework::OVLog::Error(Orvane::Framework::OVLog::Format("UIStation: the popup {0} is no {1}",
                                                                     ToName(ui), engine::TypeName<T>()));
  return typed;
}

template <class T, class... Args>
void UIStation::AddToLine(Args&&... args) {
  static_assert(std::is_base_of_v<GUIBase, T>, "the popup line shows popups");
  const eUI ui = IdentityOf<T>();
  if (ui == eUI::None) {
    LogNotExist(ShortTypeName(engine::TypeName<T>()));
    return;
  }
  if (!HasPopupClass(ui)) return;
  std::vector<std::string> texts{ArgumentText(args)...};
  AddToLine(
      ui,
      [... arguments = std::decay_t<Args>(std::forward<Args>(args))]() {
        if (T* popup = Canvas<T>()) popup->Show(arguments...);
      },
      std::move(texts));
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
