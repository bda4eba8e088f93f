/*
 * Drives a fold-out menu whose look follows unlocked features, waiting markers and taps.
 * SwitchButton sets which buttons are active and how far the strip opens, then has Slide bring the
 * whole menu in or take it away. DoMenu toggles the strip through SlideIn and SlideOut, and
 * opening it also starts a wait that closes it again. The markers keep no flags of their own: the
 * image colours are the state, and TipHaveGet adds them up for the paw. Sounds, popups, the editor
 * and sharing leave through routes_.
 */
#include "game/screen/CatHandMenu.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/utility/UsefullMethod.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/tutorial/TutorialSystem.h"

namespace {

// Both are white and differ only in alpha, so summing markers in TipHaveGet changes visibility and
// never the hue.
constexpr engine::Color kShown{1, 1, 1, 1};
constexpr engine::Color kHidden{1, 1, 1, 0};

// Moves (or sets) the anchored x of a rect, keeping its y.
engine::Tween MoveX(engine::RectTransform* rect, float x, float duration) {
  // The tween writes x but reads y afresh at each step, so a change of y made meanwhile survives.
  // SetTarget ties the tween to the rect, which is what lets Tweens::Kill(rect) stop it.
  return engine::Tweens::To([rect] { return rect->anchoredPosition().x; },
                            [rect](float value) {
                              rect->SetAnchoredPosition({value, rect->anchoredPosition().y});
                            },
                            x, duration)
      .SetTarget(rect);
}

void SetX(engine::RectTransform* rect, float x) {
  rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

// Tint writes alpha 0 or 1 and the paw's sum is capped at 1, so 0.5 separates hidden from shown. A
// missing marker counts as hidden.
bool Visible(const engine::UI::Image* marker) { return marker && marker->color().a > 0.5f; }

void SetButtonActive(engine::UI::Button* button, bool active) {
  if (button) button->gameObject()->SetActive(active);
}

}  // namespace

CatHandMenu::CatHandMenu() : routes_(std::make_shared<CatHandMenuRoutes>()) {}

void CatHandMenu::SetRoutes(std::shared_ptr<CatHandMenuRoutes> routes) {
  // routes_ is never left null, because the tap handlers and Routes() dereference it unchecked.
  routes_ = routes ? std::move(routes) : std::make_shared<CatHandMenuRoutes>();
}

std::vector<engine::UI::Button*> CatHandMenu::MenuButtons() const {
  std::vector<engine::UI::Button*> buttons;
  // This order is the one ShownButtons reports. The paw is left out, so it doesn't get the strip's
  // colours in Awake, and buttons the template didn't set are skipped.
  for (const auto* ref : {&Option, &Share, &Achievement, &DailyWheel, &Place, &Daily})
    if (auto* button = ref->Get()) buttons.push_back(button);
  return buttons;
}

void CatHandMenu::Awake() {
  // A second pass would add every handler again, and one tap on the paw would then open and close
  // the strip at once.
  if (bound_) return;
  bound_ = true;
  engine::UI::ColorBlock colors;
  colors.normalColor = UsefullMethod::HexToColor("44BBD5FF");
  colors.highlightedColor = UsefullMethod::HexToColor("44BBD5FF");
  colors.pressedColor = UsefullMethod::HexToColor("E17896FF");
  colors.selectedColor = engine::Color{0, 0, 0, 0};
  colors.disabledColor = UsefullMethod::HexToColor("1289A3FF");
  colors.colorMultiplier = 1;
  colors.fadeDuration = 0;
  for (engine::UI::Button* button : MenuButtons()) button->SetColors(colors);

  const auto bind = [](const engine::Ref<engine::UI::Button>& button, engine::Delegate<void()> action) {
    if (auto* b = button.Get()) b->onClick().Add(std::move(action));
  };
  bind(buttonPaw, ENGINE_BIND(void(), this, CatHandMenu, DoMenu));
  bind(Option, ENGINE_BIND(void(), this, CatHandMenu, OnOption));
  bind(Achievement, ENGINE_BIND(void(), this, CatHandMenu, OnAchievement));
  bind(Share, ENGINE_BIND(void(), this, CatHandMenu, OnShare));
  bind(DailyWheel, ENGINE_BIND(void(), this, CatHandMenu, OnDailyWheel));
  bind(Place, ENGINE_BIND(void(), this, CatHandMenu, OnPlace));
  bind(Daily, ENGINE_BIND(void(), this, CatHandMenu, OnDaily));
}

// StayThenClose uses this object's fields when it resumes, so its wait must not outlast the menu.
void CatHandMenu::OnDestroy() { MenuStayTimer.Cancel(); }

void CatHandMenu::Initialize() {
  Tint(Tip_Achievement.Get(), false);
  Tint(Tip_DailyWheel.Get(), false);
  Tint(Tip_Place.Get(), false);
  Tint(Tip_Daily.Get(), false);
  TipHaveGet();
  // The manager outlives this menu: the callback checks that the menu is still there.
  engine::Ref<CatHandMenu> self = this;
  AchievementManager::Instance()->JoinObserver(AchievementManager::Callback(
      [self] {
        if (CatHandMenu* menu = self.Get()) menu->TipAchievementFinish();
      },
      "TipAchievementFinish"));
}

// ---------------------------------------------------------------- markers

void CatHandMenu::Tint(engine::UI::Image* marker, bool show) {
  if (marker) marker->SetColor(show ? kShown : kHidden);
}

void CatHandMenu::TipsAchievement(bool show) {
  Tint(Tip_Achievement.Get(), show);
  TipHaveGet();
}

void CatHandMenu::TipsDailyWheel(bool show) {
  Tint(Tip_DailyWheel.Get(), show);
  TipHaveGet();
}

void CatHandMenu::TipsPlace(bool show) {
  Tint(Tip_Place.Get(), show);
  TipHaveGet();
}

void CatHandMenu::TipsDaily(bool show) {
  Tint(Tip_Daily.Get(), show);
  TipHaveGet();
}

void CatHandMenu::TipHaveGet() {
  engine::UI::Image* paw = Tip_HandMenu.Get();
  if (!paw) return;
  engine::Color sum{0, 0, 0, 0};
  // Adds the four colours channel by channel and caps each at 1. With two markers shown the alpha
  // is 0+1+0+1 = 2, capped to 1; with all four hidden the paw becomes {1, 1, 1, 0}, which is
  // invisible.
  for (const auto* ref : {&Tip_Achievement, &Tip_DailyWheel, &Tip_Place, &Tip_Daily}) {
    if (const auto* marker = ref->Get()) {
      const engine::Color c = marker->color();
      sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
    }
  }
  paw->SetColor({std::min(sum.r, 1.0f), std::min(sum.g, 1.0f), std::min(sum.b, 1.0f), std::min(sum.a, 1.0f)});
}

void CatHandMenu::TipAchievementFinish() {
  // Runs from the observer joined in Initialize. Before CatLv4 the achievement button is inactive,
  // so the news is dropped here and not kept for later.
  if (TutorialSystem::Instance()->HadTip(eFeatureTip::CatLv4)) TipsAchievement(true);
}

// ---------------------------------------------------------------- the strip

void CatHandMenu::StopStripMoves() {
  if (auto* strip = thisRectTransform.Get()) engine::Tweens::Kill(strip);
}

void CatHandMenu::DoMenu() {
  routes_->PlaySound(SoundName::Touch);
  // Any slide still running is killed first, or two tweens would pull the same x in different
  // directions. The new one starts from wherever the strip stands.
  StopStripMoves();
  if (IsMenuShow) {
    SlideOut();
    // Opening hid the paw's marker without touching the others, so closing has to work it out
    // again from them.
    TipHaveGet();
  } else {
    SlideIn();
    Tint(Tip_HandMenu.Get(), false);
  }
}

void CatHandMenu::SlideIn() {
  IsMenuShow = true;
  if (auto* strip = thisRectTransform.Get()) MoveX(strip, MENU_TARGET_X, MENU_SHOW_TIME);
  // The old wait is dropped so that each opening gets its full 10 seconds.
  MenuStayTimer.Cancel();
  MenuStayTimer = StartSequence(StayThenClose());
}

void CatHandMenu::SlideOut() {
  IsMenuShow = false;
  if (auto* strip = thisRectTransform.Get()) MoveX(strip, ORGL_POS_X, MENU_SHOW_TIME);
  MenuStayTimer.Cancel();
}

engine::Sequence CatHandMenu::StayThenClose() {
  co_await engine::WaitSeconds(MENU_STAY_TIME);
  StopStripMoves();
  // SlideOut cancels the timer that runs this: it is done by then, so nothing is cut short.
  IsMenuShow = false;
  if (auto* strip = thisRectTransform.Get()) MoveX(strip, ORGL_POS_X, MENU_SHOW_TIME);
  TipHaveGet();
}

void CatHandMenu::SwitchButton() {
  TutorialSystem* tips = TutorialSystem::Instance();
  const bool lv3 = tips->HadTip(eFeatureTip::CatLv3);
  const bool lv4 = tips->HadTip(eFeatureTip::CatLv4);
  const bool lv5 = tips->HadTip(eFeatureTip::CatLv5);
  SetButtonActive(Achievement.Get(), lv4);
  SetButtonActive(DailyWheel.Get(), lv5);
  SetButtonActive(Daily.Get(), lv5);
  SetButtonActive(Place.Get(), lv5);
  // The highest unlocked level wins: 865 with CatLv5, otherwise 445 with CatLv4, otherwise 305.
  // SlideIn reads the value when it starts, so a strip that is already open keeps its place until
  // the next opening.
  MENU_TARGET_X = lv5 ? MENU_TARGET_X3 : lv4 ? MENU_TARGET_X2 : MENU_TARGET_X1;
  // Runs on every re-check, but Slide returns at once when the menu is already in the wanted
  // state, so the entrance isn't replayed.
  Slide(lv3);
  AchievementManager::Instance()->Check();
  TipsDailyWheel(tips->CanSpine());
  TipsDaily(tips->CanTipDaily());
  TipsPlace(tips->CanEditor());
}

void CatHandMenu::Slide(bool show) {
  engine::RectTransform* root = menuRoot.Get();
  if (!root) return;
  engine::GameObject* menu = root->gameObject();
  if (show) {
    if (menu->activeSelf()) return;
    menu->SetActive(true);
    appearance_.Cancel();
    appearance_ = StartSequence(Appear());
    return;
  }
  if (!menu->activeSelf()) return;
  // Sequences and tweens stop before the positions are set below; one left running would move the
  // rects again. The strip goes back to its closed x, so the menu next appears folded.
  appearance_.Cancel();
  engine::Tweens::Kill(root);
  StopStripMoves();
  MenuStayTimer.Cancel();
  IsMenuShow = false;
  if (auto* strip = thisRectTransform.Get()) SetX(strip, ORGL_POS_X);
  menu->SetActive(false);
  SetX(root, HIDE_POS_X);
}

// Slides the menu from -200 to 30 in 0.8 s, squashes it to 1.1 by 0.8 in 0.1 s, then eases it back
// to x 0 and scale 1 in 0.2 s. The menu root may be destroyed during a wait, so ref is checked
// after each one.
engine::Sequence CatHandMenu::Appear() {
  engine::RectTransform* root = menuRoot.Get();
  if (!root) co_return;
  engine::Ref<engine::RectTransform> ref = root;
  SetX(root, HIDE_POS_X);
  MoveX(root, ORGL_POS_X + OVER_OFFSET, MOVING_DURATION);
  co_await engine::WaitSeconds(MOVING_DURATION);
  if (!ref) co_return;
  engine::Tweens::Scale(root->transform(), engine::Vector3{1.1f, 0.8f, 1}, 0.1f)
      .SetEase(engine::Ease::Linear);
  co_await engine::WaitSeconds(0.1);
  if (!ref) co_return;
  MoveX(root, ORGL_POS_X, BACK_DURATION).SetEase(engine::Ease::Linear);
  engine::Tweens::Scale(root->transform(), 1.0f, BACK_DURATION).SetEase(engine::Ease::Linear);
}

// ---------------------------------------------------------------- buttons

void CatHandMenu::UseButton(engine::UI::Image* marker) {
  routes_->PlaySound(SoundName::ButtonYes);
  // DoMenu toggles, so this closes the strip only while IsMenuShow is true. It also plays its own
  // Touch sound after ButtonYes.
  DoMenu();
  if (!marker) return;
  // DoMenu has already summed the markers with this one still lit, so the paw is summed again once
  // it is cleared.
  Tint(marker, false);
  TipHaveGet();
}

void CatHandMenu::OnOption() {
  UseButton(nullptr);
  routes_->ShowPopup(eUI::Option);
}

void CatHandMenu::OnAchievement() {
  UseButton(Tip_Achievement.Get());
  routes_->ShowPopup(eUI::Achievement);
}

void CatHandMenu::OnShare() {
  UseButton(nullptr);
  routes_->ShareMainScreen();
}

void CatHandMenu::OnDailyWheel() {
  UseButton(Tip_DailyWheel.Get());
  routes_->ShowPopup(eUI::DailyWheel);
}

void CatHandMenu::OnPlace() {
  UseButton(Tip_Place.Get());
  routes_->ShowEditor();
}

void CatHandMenu::OnDaily() {
  UseButton(Tip_Daily.Get());
  routes_->ShowPopup(eUI::Daily);
}

// ---------------------------------------------------------------- read access

bool CatHandMenu::Shown() const {
  const engine::RectTransform* root = menuRoot.Get();
  // Looks at the parents too, so the menu counts as hidden when something above it is inactive.
  return root && root->gameObject()->activeInHierarchy();
}

std::vector<std::string> CatHandMenu::ShownButtons() const {
  std::vector<std::string> names;
  for (engine::UI::Button* button : MenuButtons())
    if (button->gameObject()->activeSelf()) names.push_back(button->gameObject()->Name());
  return names;
}

std::vector<std::pair<std::string, bool>> CatHandMenu::Markers() const {
  std::vector<std::pair<std::string, bool>> markers;
  const auto add = [&markers](const engine::Ref<engine::UI::Button>& button,
                              const engine::Ref<engine::UI::Image>& marker) {
    // Entries are named after the button's object, so a marker without its button is left out,
    // while a button without its marker reads as false.
    if (const auto* b = button.Get()) markers.emplace_back(b->gameObject()->Name(), Visible(marker.Get()));
  };
  add(buttonPaw, Tip_HandMenu);
  add(Achievement, Tip_Achievement);
  add(DailyWheel, Tip_DailyWheel);
  add(Place, Tip_Place);
  add(Daily, Tip_Daily);
  return markers;
}

std::string CatHandMenu::DumpJson() const {
  // The ordered type keeps the keys in the order they are added, so dumps compare line for line.
  // "width" is the x the strip opens to, not where it is now.
  nlohmann::ordered_json markers = nlohmann::ordered_json::object();
  for (const auto& [name, visible] : Markers()) markers[name] = visible;
  return nlohmann::ordered_json{{"shown", Shown()},
                                {"open", IsMenuShow},
                                {"width", MENU_TARGET_X},
                                {"buttons", ShownButtons()},
                                {"markers", markers}}
      .dump();
}
