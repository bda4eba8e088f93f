/*
 * Turns preloaded template data into popups and small interface objects, and keeps one table from
 * identity to created popup that the open checks, the advertisement hooks and the popup line all
 * read. PreloadAssets has to run before Canvas can build anything, since popups are built only
 * from the dictionary it fills. Canvas goes from the identity's row to the template, instantiates
 * it under the station and files the result. PopupShown and PopupHidden search that same table to
 * learn which row's advertisement applies. Each frame LateUpdate ticks the popup line and notes
 * since when it has waited with nothing open.
 */
#include "content/ui/UIStation.h"

#include "content/resources/TextAsset.h"
#include "content/screen/DpiRatioSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/template/TemplateRegistry.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"

using Orvane::Framework::OVLog;

namespace {

// Reads every template asset of a bundle into a dictionary; names already filed keep theirs.
void FileTemplates(eBundle bundle, std::map<std::string, UIStation::TemplatePtr, std::less<>>& into) {
  for (const auto& loaded : ResourceStation::LoadAllAsset(bundle)) {
    // The pointer form of any_cast gives null instead of throwing, so assets of another type in
    // the bundle are passed over silently.
    const auto* text = std::any_cast<TextAssetPtr>(&loaded.asset);
    if (!text || !*text) continue;
    auto data =
        std::make_shared<const engine::TemplateData>(engine::Template::Parse((*text)->text(), loaded.name));
    if (!data->valid()) {
      OVLog::Error(
          OVLog::Format("UIStation: the template {0} does not read: {1}", loaded.name, data->error()));
      continue;
    }
    // The first template under a name wins; try_emplace leaves the later one unfiled.
    if (!into.try_emplace(loaded.name, std::move(data)).second)
      OVLog::Warn(OVLog::Format("UIStation: the template {0} is filed already", loaded.name));
  }
}

}  // namespace

void UIStation::Awake() {
  DpiRatioSystem::Instance()->Register(this);
  registeredDpi_ = true;
  if (!canvasScaler) canvasScaler = gameObject()->GetComponent<engine::UI::CanvasScaler>();
  // UpdateValue ignores its argument, so an empty one is enough to apply the current reference
  // resolution now.
  UpdateValue(AdjustValue{});
  // The line may exist before Awake, because AddToLine makes it on demand; replacing it here would
  // lose the entries already filed.
  if (!uiLineUp) uiLineUp = std::make_unique<UiLineUp>(this);
}

UIStation::~UIStation() { UnregisterDpi(); }

void UIStation::LateUpdate() {
  if (!uiLineUp) return;
  uiLineUp->Tick();
  // Read after Tick, so a popup opened by this very tick already counts and clears the stamp. The
  // stamp is set once per wait: if waiting begins at 12.0 and lasts until 12.5, it stays 12.0
  // throughout.
  if (uiLineUp->isLiningUp && !HaveAnyPopupOpen()) {
    if (!lineWaitingSince_) lineWaitingSince_ = engine::Time::time();
  } else {
    lineWaitingSince_.reset();
  }
}

void UIStation::OnDestroy() { UnregisterDpi(); }

// Reached from both OnDestroy and the destructor; the flag lets only the first of them unregister,
// and none if Awake never ran.
void UIStation::UnregisterDpi() {
  if (registeredDpi_) DpiRatioSystem::Instance()->UnRegister(this);
  registeredDpi_ = false;
}

void UIStation::UpdateValue(const AdjustValue& /*value*/) {
  if (engine::UI::CanvasScaler* scaler = canvasScaler.Get())
    scaler->SetReferenceResolution(DpiRatioSystem::Resolution());
}

// Only names still in a dictionary count as filed. BuildPopup erases the template it uses, so a
// second preload would file that one again.
void UIStation::PreloadAssets() {
  FileTemplates(eBundle::ui, popupuis);
  FileTemplates(eBundle::element, elements);
}

GUIBase* UIStation::Canvas(eUI ui) {
  const aUIAttribute::Entry& row = aUIAttribute::Row(ui);
  if (row.ui == eUI::None) {
    OVLog::Error(OVLog::Format("UIStation: {0} is no popup identity", static_cast<int>(ui)));
    return nullptr;
  }
  // An entry whose reference yields null does not count as made. The code then tries to build
  // again, which normally ends in LogNotExist because the first build used up the template.
  if (const auto it = collection.find(ui); it != collection.end()) {
    if (GUIBase* made = it->second.Get()) return made;
  }
  // Asked before BuildPopup, which consumes the template: a popup without a registered class keeps
  // its template in popupuis.
  if (!HasPopupClass(ui)) return nullptr;
  engine::GameObject* object = BuildPopup(std::string(row.fileName));
  if (!object) return nullptr;
  GUIBase* popup = object->GetComponent<GUIBase>();
  if (!popup) {
    OVLog::Error(OVLog::Format("UIStation: the template {0} carries no {1}", row.fileName, row.classType));
    return nullptr;
  }
  collection[ui] = popup;
  return popup;
}

engine::GameObject* UIStation::BuildPopup(const std::string& name) {
  const auto it = popupuis.find(name);
  if (it == popupuis.end() || !it->second) {
    LogNotExist(name);
    return nullptr;
  }
  engine::GameObject* object = engine::Template::Instantiate(*it->second, Instance()->transform());
  // Once per process: whatever came of it, the template is not built again.
  popupuis.erase(it);
  if (!object) OVLog::Error(OVLog::Format("UIStation: the template {0} built nothing", name));
  return object;
}

engine::GameObject* UIStation::LoadElement(const std::string& name, engine::Transform* parent) {
  const auto it = elements.find(name);
  if (it == elements.end() || !it->second) {
    LogNotExist(name);
    return nullptr;
  }
  // The template stays in elements, so each call can make another copy.
  return engine::Template::Instantiate(*it->second, parent);
}

// Tells only that an entry was filed; unlike IsOpen, it does not look whether the reference still
// leads to a popup.
bool UIStation::IsExist(eUI ui) { return collection.find(ui) != collection.end(); }

bool UIStation::IsOpen(eUI ui) {
  const auto it = collection.find(ui);
  if (it == collection.end()) return false;
  const GUIBase* popup = it->second.Get();
  return popup && popup->IsOpen();
}

bool UIStation::HaveAnyPopupOpen() {
  for (const auto& [ui, popup] : collection)
    if (IsOpen(ui)) return true;
  return false;
}

void UIStation::ShowPopupScale(engine::Transform* popup, engine::Delegate<void()> action) {
  // Without a popup the action is not run either, so a caller must not count on it for work that
  // has to happen.
  if (!popup) {
    OVLog::Error("UIStation: ShowPopupScale without a popup");
    return;
  }
  popup->SetLocalScale({0, 0, 0});
  engine::Tween tween = engine::Tweens::Scale(popup, 1.0f, 0.5f);
  // A curve missing from the content must not leave the popup invisible: the default ease is used.
  if (!AnimationCurveScale.empty()) tween.SetEase(AnimationCurveScale);
  if (action) tween.OnComplete(std::move(action));
}

void UIStation::ShowPopupMoveIn(engine::RectTransform* popup) {
  if (!popup) {
    OVLog::Error("UIStation: ShowPopupMoveIn without a popup");
    return;
  }
  // The tween callbacks hold a Ref and look it up on each call, so a popup that goes away
  // mid-slide yields 0 on reading and is skipped on writing.
  const engine::Ref<engine::RectTransform> target = popup;
  auto getX = [target]() -> float {
    const engine::RectTransform* rect = target.Get();
    return rect ? rect->anchoredPosition().x : 0.0f;
  };
  auto setX = [target](float x) {
    if (engine::RectTransform* rect = target.Get())
      rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
  };
  popup->SetAnchoredPosition({3000, popup->anchoredPosition().y});
  // The first leg overshoots the resting place by 75 units and the second brings it back: 3000 to
  // -75, then to 0, 0.45 s in all. Only x is animated; y keeps its value.
  engine::Tween in = engine::Tweens::To(getX, setX, -75.0f, 0.25f).SetTarget(popup);
  if (!AnimationCurveMoveIn1.empty()) in.SetEase(AnimationCurveMoveIn1);
  engine::Tween settle = engine::Tweens::To(getX, setX, 0.0f, 0.2f).SetTarget(popup);
  if (!AnimationCurveMoveIn2.empty()) settle.SetEase(AnimationCurveMoveIn2);
  engine::TweenSequence::Create().Append(in).Append(settle);
}

void UIStation::AddToLine(eUI ui, UiLineUp::Action action, std::vector<std::string> arguments) {
  if (!uiLineUp) uiLineUp = std::make_unique<UiLineUp>(this);
  uiLineUp->AddToLine(ui, std::move(action), std::move(arguments));
}

bool UIStation::HasPopupClass(eUI ui) {
  const aUIAttribute::Entry& row = aUIAttribute::Row(ui);
  if (row.ui == eUI::None) return false;
  if (engine::TemplateRegistry::Find(row.classType)) return true;
  OVLog::Info(OVLog::Format("UIStation: {0} is not in the game yet", row.classType));
  return false;
}

void UIStation::AddToLine(eUI ui) {
  if (!HasPopupClass(ui)) return;
  // Captures the identity, not a popup, so nothing is built until its turn comes. If Canvas then
  // gives null, the action opens nothing and the line drops the entry.
  AddToLine(ui, [ui] {
    if (GUIBase* popup = Canvas(ui)) popup->Show();
  });
}

namespace {

// Matches by pointer, so a popup that Canvas did not file has no identity, and showing or hiding
// it touches neither advertisements nor the line.
eUI IdentityOfPopup(const GUIBase* popup) {
  if (!popup) return eUI::None;
  for (const auto& [ui, made] : UIStation::collection)
    if (made.Get() == popup) return ui;
  return eUI::None;
}

}  // namespace

void UIStation::PopupShown(const GUIBase* popup) {
  const eUI ui = IdentityOfPopup(popup);
  if (ui == eUI::None || !popupAds) return;
  switch (aUIAttribute::Row(ui).adOnShow) {
    case EUI_AD_PUSH:
      popupAds->PushFeedStack();
      break;
    case EUI_AD_CLEAR:
      popupAds->ClearPopupAd();
      break;
    default:
      break;
  }
}

void UIStation::PopupHidden(const GUIBase* popup, bool wasOpen) {
  const eUI ui = IdentityOfPopup(popup);
  if (ui == eUI::None) return;
  // Release comes before the wasOpen test, so hiding a popup that was already closed still frees
  // its turn. It only drops the entry; the next popup opens later, so this popup's closing
  // advertisement step precedes the next one's opening step.
  if (HasInstance())
    if (UiLineUp* line = Instance()->uiLineUp.get()) line->Release(ui);
  if (!wasOpen || !popupAds) return;
  switch (aUIAttribute::Row(ui).adOnHide) {
    case EUI_AD_POP:
      popupAds->PopFeedStack();
      break;
    case EUI_AD_BANNER:
      popupAds->ShowBanner();
      break;
    default:
      break;
  }
}

void UIStation::RemoveAction(eUI ui) {
  if (uiLineUp) uiLineUp->RemoveAction(ui);
}

bool UIStation::IsLiningUp(eUI ui) { return uiLineUp && uiLineUp->IsLiningUp(ui); }

engine::Transform* UIStation::Find(engine::Transform* root, std::string_view path) {
  if (!root) {
    OVLog::Error("Find root id null");
    return nullptr;
  }
  return root->Find(path);
}

engine::GameObject* UIStation::FindGameObject(engine::Transform* root, std::string_view path) {
  engine::Transform* child = Find(root, path);
  return child ? child->gameObject() : nullptr;
}

// Leaves popupAds and a living station's popup line as they are.
void UIStation::ResetForTests() {
  collection.clear();
  popupuis.clear();
  elements.clear();
}

void UIStation::LogNotExist(std::string_view name) {
  OVLog::Error(OVLog::Format("{0} is not Exist!!!", name));
}

std::string UIStation::ShortTypeName(std::string name) {
  // Popup classes are matched by their own name, whatever namespace they were declared in.
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void UIStation::CollectComponents(engine::GameObject* object, std::vector<engine::Component*>& out) {
  // An inactive object ends the descent, so its whole subtree is left out and FindChildrens
  // returns components of active objects only. The rest are appended parent first, then child by
  // child.
  if (!object || !object->activeInHierarchy()) return;
  for (const auto& component : object->components()) out.push_back(component.get());
  for (engine::Transform* child : object->transform()->children())
    CollectComponents(child->gameObject(), out);
}
