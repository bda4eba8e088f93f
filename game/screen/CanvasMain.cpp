/*
 * Presents pushed values through tweens, texts and marker colours, and turns button taps into
 * calls on the routes object. The animated setters kill their previous tween first, and each tween
 * step writes what is on screen back into the ui_ fields, so a later call carries on from there.
 * Awake records the laid-out text places before a nudge moves them; OnEnable and OnDisable bracket
 * the banner subscription; Start applies the resolution and wires the buttons. The menu height
 * lives in menuLift_, from which BannerCover works out the share passed to the field. Reveals use
 * an object's active flag as their shown state, and the longer ones run as coroutines timed by
 * waits.
 */
#include "game/screen/CanvasMain.h"

#include <algorithm>
#include <cmath>

#include "content/resources/ResourceStation.h"
#include "content/screen/DpiRatioSystem.h"
#include "content/screen/DpiViewFit.h"
#include "content/tables/ExpTable.h"
#include "content/tables/ValueTable.h"
#include "content/ui/UIStation.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/time/GameClock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/event/AdEvent.h"
#include "framework/event/UIEventManager.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/utility/UsefullMethod.h"
#include "services/analytics/AnalyticsSystem.h"

using Orvane::Framework::OVLog;
using Orvane::Framework::Event::AdEvent;
using Orvane::Framework::Event::UIEventManager;

namespace {

constexpr float kValueDuration = 0.1f;
constexpr float kGemDelay = 0.8f;
// Canvas units a button falls past its rest height before coming back up: the album, resting at
// 12, first goes down to -18.
constexpr float kDropOvershoot = 30;
constexpr float kDropStepDuration = 0.1f;
// Half of one drop step, so the sound and the squash start while the button is still falling.
constexpr float kDropFirstWait = 0.05f;
// Shared by the ball's movement, the loop that sets its spin and the easing inside HairBallSpeed;
// the three stay in step only while they use the same length.
constexpr float kRollDuration = 1.0f;

// Moves the anchored height of a rect, keeping x; the tween ends with the rect.
engine::Tween MoveAnchoredY(engine::RectTransform* rect, float y, float duration) {
  return engine::Tweens::To([rect] { return rect->anchoredPosition().y; },
                            [rect](float value) {
                              // x is read again at each step, so a change made to it elsewhere
                              // during the tween is kept.
                              rect->SetAnchoredPosition({rect->anchoredPosition().x, value});
                            },
                            y, duration)
      .SetTarget(rect);
}

engine::Tween MoveAnchoredX(engine::RectTransform* rect, float x, float duration) {
  return engine::Tweens::To([rect] { return rect->anchoredPosition().x; },
                            [rect](float value) {
                              rect->SetAnchoredPosition({value, rect->anchoredPosition().y});
                            },
                            x, duration)
      .SetTarget(rect);
}

void SetY(engine::RectTransform* rect, float y) {
  rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

// A reference left empty in the template is skipped here, so the setters can go on to their other
// work without a check of their own.
void SetText(engine::UI::Text* text, std::string value) {
  if (text) text->SetText(std::move(value));
}

// Works from the remembered place and not from the current one, so repeated calls do not add up:
// laid out at x 100 with a nudge of 10, the text lands on 90 every time.
void Place(engine::RectTransform* rect, engine::Vector2 laidOut, float nudgeLeft) {
  if (rect) rect->SetAnchoredPosition({laidOut.x - nudgeLeft, laidOut.y});
}

}  // namespace

// routes_ is filled here and SetRoutes replaces a null with a new default, so the rest of the
// class uses it without a null check.
CanvasMain::CanvasMain() : routes_(std::make_shared<CanvasMainRoutes>()) {}

CanvasMain::~CanvasMain() = default;

void CanvasMain::SetRoutes(std::shared_ptr<CanvasMainRoutes> routes) {
  routes_ = routes ? std::move(routes) : std::make_shared<CanvasMainRoutes>();
}

// ---------------------------------------------------------------- life cycle

void CanvasMain::Awake() {
  // The texts are nudged relative to where the layout put them, so remember that place first.
  if (auto* rect = RectTransformTextMoney.Get()) DefaultTextMoneyPos = rect->anchoredPosition();
  if (auto* rect = RectTransformTextMoneyPer.Get()) DefaultTextMoneyPerPos = rect->anchoredPosition();
  if (auto* rect = RectTransformTextGem.Get()) DefaultTextGemPos = rect->anchoredPosition();
}

void CanvasMain::Start() {
  // If the menu is already lifted by now, this also sends the field a new cover, since the
  // resolution changes how many pixels a canvas unit takes.
  SetRResolution(DpiRatioSystem::Resolution());
  WireButtons();
  RatioFixOnTop(DpiRatioSystem::dpi);
}

void CanvasMain::OnEnable() {
  // The flag keeps the pair of listeners from being added twice, which would place the menu twice
  // for one event.
  if (!listening_) {
    UIEventManager* bus = UIEventManager::Instance();
    bus->AddEventListener(AdEvent::AD_Banner_Show,
                          ENGINE_BIND(void(std::any), this, CanvasMain, OnBannerShow));
    bus->AddEventListener(AdEvent::AD_Banner_Hide,
                          ENGINE_BIND(void(std::any), this, CanvasMain, OnBannerHide));
    listening_ = true;
  }
  // Events raised while disabled were missed: catch up with the banner as it is now.
  PlaceMenu(routes_->BannerShow() ? BANNER_HEIGHT : 0);
}

void CanvasMain::OnDisable() { StopListening(); }

void CanvasMain::OnDestroy() { StopListening(); }

void CanvasMain::StopListening() {
  // Both OnDisable and OnDestroy come here; whichever is second finds the flag cleared and leaves.
  if (!listening_) return;
  listening_ = false;
  // The bus may already be gone when the process shuts down.
  if (!UIEventManager::HasInstance()) return;
  UIEventManager* bus = UIEventManager::Instance();
  // These bindings must name the same events, object and methods as the ones added in OnEnable;
  // change both places together.
  bus->RemoveEventListener(AdEvent::AD_Banner_Show,
                           ENGINE_BIND(void(std::any), this, CanvasMain, OnBannerShow));
  bus->RemoveEventListener(AdEvent::AD_Banner_Hide,
                           ENGINE_BIND(void(std::any), this, CanvasMain, OnBannerHide));
}

void CanvasMain::OnApplicationPause(bool paused) {
  // Marker times may have come while the app was away; before start-up ran there is no record to read.
  if (!paused && PlayerPrefsSystem::IsLoading()) RefreshTimedMarkers();
}

void CanvasMain::Initialize() {
  ShowTipsAlbum(false);
  ShowTipsPowerUp(false);
  RefreshTimedMarkers();
}

// Only turns markers on. A time that has not come leaves the marker as it is, and hiding is left
// to the taps and the drop-in. A target equal to now counts as reached.
void CanvasMain::RefreshTimedMarkers() {
  PlayerDataSystem* data = PlayerDataSystem::Instance();
  const engine::DateTime now = engine::GameClock().Now();
  if (data->GetFreeGachaTargetTime() <= now) ShowTipsFreeGacha(true);
  if (data->GetGiftTargetTime() <= now) ShowTipsNewCat(true);
}

// ---------------------------------------------------------------- values

void CanvasMain::SetLevel(int level) {
  // The level's decimal text serves both as the label and as the key into the experience table.
  const std::string id = std::to_string(level);
  SetText(TextLevel.Get(), id);
  // Only the upper end of the bar changes here; how far it is filled comes from SetExp.
  if (auto* slider = SliderExp.Get())
    slider->SetMaxValue(static_cast<float>(ResourceStation::LoadJson<ExpTable>()->Exp(id)));
}

void CanvasMain::SetExp(float exp) {
  // Without this, an unfinished tween and the new one would both write ui_exp and the slider.
  expTween.Kill();
  expTween = engine::Tweens::To([this] { return ui_exp; },
                                [this](float value) {
                                  // Kept even when there is no slider, because the next tween
                                  // starts from this value.
                                  ui_exp = value;
                                  if (auto* slider = SliderExp.Get()) slider->SetValue(value);
                                },
                                exp, kValueDuration)
                 .SetTarget(this);
}

void CanvasMain::SetMoney(std::int64_t money) {
  // Must come before the comparison: a count still running would otherwise overwrite a lower
  // amount shown at once.
  moneyTween.Kill();
  // Compares with the amount on screen, not with the last target. If a count from 100 to 250 has
  // reached 180, a call with 200 counts on from 180, while a call with 150 jumps straight to 150.
  if (money <= ui_money) {
    ShowMoneyText(money);
    return;
  }
  moneyTween = engine::Tweens::Count(ui_money, money, kValueDuration, [this](std::int64_t value) {
                 ShowMoneyText(value);
               }).SetTarget(this);
}

void CanvasMain::SetGem(std::int64_t gem) {
  // Also drops a count still waiting out its delay, so the wait begins again: with 10 shown, a
  // call for 15 and half a second later one for 20 give a single count from 10 to 20, starting 1.3
  // s after the first call.
  gemTween.Kill();
  if (gem <= ui_gem) {
    ShowGemText(gem);
    return;
  }
  // Flying gems take about this long to reach the counter.
  gemTween =
      engine::Tweens::Count(ui_gem, gem, kValueDuration, [this](std::int64_t value) { ShowGemText(value); })
          .SetDelay(kGemDelay)
          .SetTarget(this);
}

// The one place that changes ui_money, so the number, its text and its position stay together. The
// nudge is worked out at each step, as a count passing 100 or 1000 moves the text back towards its
// laid-out place.
void CanvasMain::ShowMoneyText(std::int64_t money) {
  ui_money = money;
  SetText(TextMoney.Get(), UsefullMethod::MoneyString4Digit(money));
  Place(RectTransformTextMoney.Get(), DefaultTextMoneyPos, ValueTextNudge(money));
}

void CanvasMain::ShowGemText(std::int64_t gem) {
  ui_gem = gem;
  SetText(TextGem.Get(), UsefullMethod::MoneyString4Digit(gem));
  Place(RectTransformTextGem.Get(), DefaultTextGemPos, ValueTextNudge(gem));
}

void CanvasMain::SetMoneyPer(std::int64_t moneyPer) {
  SetText(TextMoneyPer.Get(), MoneyPerText(moneyPer));
  Place(RectTransformTextMoneyPer.Get(), DefaultTextMoneyPerPos, MoneyPerTextNudge(moneyPer));
}

// The plate is switched only when its active flag disagrees with the text, that is, inactive with
// a time to show or active with an empty one, so frequent updates leave it alone.
void CanvasMain::SetTimeString(const std::string& text) {
  SetText(TextSpeedUpTime.Get(), text);
  // Without a running speed-up the plate would be an empty dark bar under the button.
  if (engine::GameObject* plate = SpeedUpTimePlate.Get(); plate && plate->activeSelf() == text.empty())
    plate->SetActive(!text.empty());
}

void CanvasMain::SetRResolution(engine::Vector2 resolution) {
  if (auto* scaler = CanvasScaler.Get()) scaler->SetReferenceResolution(resolution);
  // With the menu on the bottom edge the cover is 0 at any resolution, so there is nothing new to
  // tell the field.
  if (menuLift_ > 0) routes_->FitFieldAbove(BannerCover());
}

float CanvasMain::BannerCover() const {
  const auto width = static_cast<float>(engine::Camera::screenWidth());
  const auto height = static_cast<float>(engine::Camera::screenHeight());
  // The height test guards the division below; written as negations, both tests also turn away a
  // NaN.
  if (!(menuLift_ > 0) || !(height > 0)) return 0;
  const engine::UI::CanvasScaler* scaler = CanvasScaler.Get();
  // Without a scaler one canvas unit is taken as one pixel.
  const float pixelsPerUnit = scaler ? scaler->ComputeScaleFactor({width, height}) : 1.0f;
  // For example, a lift of 250 units at 0.8 pixels per unit covers 200 pixels, which is 0.1 of a
  // 2000 pixel high screen. The upper bound is the one the view fit declares.
  return std::min(menuLift_ * pixelsPerUnit / height, DpiViewFit::MaxBottomCover);
}

float CanvasMain::ValueTextNudge(std::int64_t value) {
  // Zero and negative amounts take this branch too.
  if (value <= 99) return 10;
  if (value <= 999) return 5;
  return 0;
}

float CanvasMain::MoneyPerTextNudge(std::int64_t moneyPer) { return moneyPer < 1000 ? 13.0f : 0.0f; }

std::string CanvasMain::MoneyPerText(std::int64_t moneyPer) {
  // Income is never shown as nothing: a fresh field still reads as earning.
  if (moneyPer < 1) return "1/s";
  return UsefullMethod::MoneyString4Digit(moneyPer) + "/s";
}

// ---------------------------------------------------------------- animations and markers

void CanvasMain::PlayBallAnimate(const std::string& clip) {
  if (auto* animator = AnimatorBallAnimateGroup.Get()) animator->Play(clip);
}

void CanvasMain::Play2XGroupAnimate(const std::string& clip) {
  if (auto* animator = Animator2XGroup.Get()) animator->Play(clip);
}

void CanvasMain::PlayLaternAnimate(const std::string& clip) {
  if (auto* animator = AnimatorLaternGroup.Get()) animator->Play(clip);
}

void CanvasMain::PlayParticleTipsSpeedUp(bool on) {
  if (auto* particle = ParticleTipsSpeedUp.Get()) on ? particle->Play() : particle->Stop();
}

void CanvasMain::PlayParticleProfit5X(bool on) {
  if (auto* particle = ParticleProfit5X.Get()) on ? particle->Play() : particle->Stop();
}

void CanvasMain::Show5XTips(bool show) { SetActive(Image5XTips.Get(), show); }

void CanvasMain::SetMarker(engine::UI::Image* marker, bool show) {
  // The marker object stays active (its animation keeps its phase); only its colour shows or hides it.
  if (marker) marker->SetColor(show ? engine::Color::White() : engine::Color{1, 1, 1, 0});
}

void CanvasMain::ShowTipsNewCat(bool show) { SetMarker(ImageTipsNewCat.Get(), show); }
void CanvasMain::ShowTipsFreeGacha(bool show) { SetMarker(ImageTipsFreeGacha.Get(), show); }
void CanvasMain::ShowTipsAlbum(bool show) { SetMarker(ImageTipsAlbum.Get(), show); }
void CanvasMain::ShowTipsPowerUp(bool show) { SetMarker(ImageTipsPowerUp.Get(), show); }

void CanvasMain::ShowNoobPackGroup(bool show) {
  if (auto* group = NoobPackGroup.Get()) group->SetActive(show);
}

void CanvasMain::UpdateTextNoobPackTimeNum(const std::string& text) {
  SetText(TextNoobPackTimeNum.Get(), text);
}

void CanvasMain::UpdateTextNoobPackTime(const std::string& text) { SetText(TextNoobPackTime.Get(), text); }

void CanvasMain::ActiveState(bool active) { SetActive(ButtonState.Get(), active); }

void CanvasMain::ActiveIAP(bool active) { SetActive(OpenIAP.Get(), active); }

// Switches the whole game object that carries the component, not just the component; an empty
// reference is ignored.
void CanvasMain::SetActive(engine::Component* component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

// A missing component counts as inactive. The flag read is the object's own, the same one
// SetActive writes.
bool CanvasMain::IsActive(const engine::Component* component) {
  return component && component->gameObject()->activeSelf();
}

void CanvasMain::ChangeToShareMode(bool share) {
  auto* canvas = gameObject()->GetComponent<engine::Canvas>();
  if (!canvas) {
    OVLog::Warn("CanvasMain: no canvas on the main canvas object to move for sharing");
    return;
  }
  canvas->SetSortingLayerName(
      std::string(share ? UsefullMethod::SORTINGLAYER_BackGround : UsefullMethod::SORTINGLAYER_MainUI));
  // Canvases are drawn over the scene whatever their layer, so the layer alone leaves the top bar and the
  // menus in the picture: a group of the canvas's own draws none of it (nested canvases included) while
  // sharing, and is off otherwise.
  if (!shareHider_) {
    // Leaving share mode before the first share needs no group, so none is added.
    if (!share) return;
    shareHider_ = gameObject()->AddComponent<engine::CanvasGroup>();
  }
  // From the first share on the same group is reused. Values and enabled flag are both set, so a
  // switched-off group holds full alpha and lets touches through.
  engine::CanvasGroup* hider = shareHider_.Get();
  hider->SetAlpha(share ? 0.0f : 1.0f);
  hider->SetBlocksRaycasts(!share);
  hider->SetInteractable(!share);
  hider->SetEnabled(share);
}

// ---------------------------------------------------------------- top bar

void CanvasMain::SlideOnTop(bool show) {
  engine::RectTransform* bar = OnTop.Get();
  // A repeated request ends here, so it does not restart the slide.
  if (!bar || IsActive(bar) == show) return;
  // A slide the other way may still be running; two tweens on the same height would pull against
  // each other.
  engine::Tweens::Kill(bar);
  // The flag is what the check above reads, so it changes at once in both directions, while the
  // height takes MOVING_DURATION to reach 0 when shown or 200 when hidden.
  bar->gameObject()->SetActive(show);
  MoveAnchoredY(bar, show ? ORGI_ONTOP_POS_Y : HIDE_ONTOP_POS_Y, MOVING_DURATION);
}

std::optional<float> CanvasMain::OnTopInset(eDPI dpi) {
  switch (dpi) {
    case eDPI::DPI_4_3:
      return OnTop_X_Offset_4_3;
    case eDPI::DPI_16_10:
      return OnTop_X_Offset_16_10;
    case eDPI::DPI_16_9:
      return OnTop_X_Offset_16_9;
    case eDPI::DPI_18_9:
      return OnTop_X_Offset_18_9;
    case eDPI::DPI_195_90:
      return OnTop_X_Offset_195_90;
    case eDPI::DPI_21_9:
      return std::nullopt;
  }
  // Reached only by a value outside the named cases. The switch has no default, so a compiler can
  // warn when a new screen class is not handled.
  return std::nullopt;
}

void CanvasMain::RatioFixOnTop(eDPI dpi) {
  engine::RectTransform* bar = OnTop.Get();
  const std::optional<float> inset = OnTopInset(dpi);
  if (!bar || !inset) return;
  // The left edge gets the inset and the right edge its negative, so both move inwards: 16:9 gives
  // 500 and -500. The vertical offsets are written back unchanged.
  bar->SetOffsetMin({*inset, bar->offsetMin().y});
  bar->SetOffsetMax({-*inset, bar->offsetMax().y});
}

// ---------------------------------------------------------------- banner

void CanvasMain::OnBannerShow(std::any /*param*/) { PlaceMenu(BANNER_HEIGHT); }

void CanvasMain::OnBannerHide(std::any /*param*/) { PlaceMenu(0); }

// Sets a fixed position instead of adding to the current one, so a second show event does not lift
// the menu further.
void CanvasMain::PlaceMenu(float y) {
  if (auto* rect = RectTransMenuGroup.Get()) rect->SetAnchoredPosition({0, y});
  if (auto* rect = RectTransMenuContainer.Get()) rect->SetAnchoredPosition({0, y});
  // Has to be stored before the next line, because BannerCover reads it. A lift of 0 is passed on
  // as well, which gives the field its space back.
  menuLift_ = y;
  routes_->FitFieldAbove(BannerCover());
}

// ---------------------------------------------------------------- drop-ins

void CanvasMain::DropAlbumBtn(bool show) { Drop(DropGroup::Album, show); }
void CanvasMain::DropGacha(bool show) { Drop(DropGroup::Gacha, show); }
void CanvasMain::DropShop(bool show) { Drop(DropGroup::Shop, show); }

CanvasMain::DropPlace CanvasMain::PlaceOf(DropGroup group) const {
  switch (group) {
    case DropGroup::Album:
      return {RectAlbum.Get(), ORGL_ALBUM_POS_Y, HIDE_ALBUM_POS_Y};
    case DropGroup::Gacha:
      return {RectGacha.Get(), ORGL_GACHA_POS_Y, HIDE_GACHA_POS_Y};
    case DropGroup::Shop:
      return {RectShop.Get(), ORGl_SHOP_POS_Y, HIDE_SHOP_POS_Y};
  }
  // The null rect of this empty place makes Drop return without doing anything.
  return {};
}

void CanvasMain::Drop(DropGroup group, bool show) {
  const auto [rect, rest, hidden] = PlaceOf(group);
  if (!rect) return;
  if (!show) {
    // Hiding has no animation: the object goes off and is put back at its hidden height.
    if (!IsActive(rect)) return;
    rect->gameObject()->SetActive(false);
    SetY(rect, hidden);
    return;
  }
  // A button that is still falling is already active, so a second request cannot start another
  // drop on top of it.
  if (IsActive(rect)) return;
  // The marker riding on the group stays hidden while it falls, then appears on the landed button.
  if (group == DropGroup::Gacha) ShowTipsFreeGacha(false);
  if (group == DropGroup::Shop) ShowTipsNewCat(false);
  rect->gameObject()->SetActive(true);
  // Needed here as well as on hiding, since a first reveal has no earlier hide that set this
  // height.
  SetY(rect, hidden);
  StartSequence(DropIn(rect, rest, group));
}

// Timeline for the album, in seconds: at 0 it falls from 375 towards -18; at 0.05 the sound plays
// and the squash starts; at 0.15 it rises to 12 and regains its shape; at 0.25 the landing is over
// and a marker may appear. Frame lengths shift these times a little.
engine::Sequence CanvasMain::DropIn(engine::RectTransform* rect, float restY, DropGroup group) {
  // The sequence belongs to this canvas and the rect is part of it, so both end together.
  MoveAnchoredY(rect, restY - kDropOvershoot, kDropStepDuration);
  co_await engine::WaitSeconds(kDropFirstWait);
  routes_->PlaySound(SoundName::BoxDrop);
  // Wider and lower at once, which reads as the button being pressed flat by the landing.
  engine::Tweens::Scale(rect->transform(), engine::Vector3{1.1f, 0.8f, 1}, kDropStepDuration)
      .SetEase(engine::Ease::Linear);
  co_await engine::WaitSeconds(kDropStepDuration);
  // The fall ended during the wait above, so only this tween now moves the height.
  MoveAnchoredY(rect, restY, kDropStepDuration).SetEase(engine::Ease::Linear);
  engine::Tweens::Scale(rect->transform(), 1.0f, kDropStepDuration).SetEase(engine::Ease::Linear);
  co_await engine::WaitSeconds(kDropStepDuration);
  // Brings back the markers Drop hid before the fall; the stored target times are not looked at
  // here.
  if (group == DropGroup::Gacha) ShowTipsFreeGacha(true);
  if (group == DropGroup::Shop) ShowTipsNewCat(true);
}

// ---------------------------------------------------------------- roll-in of the 2X offer

engine::Vector2 CanvasMain::ORGL_POS() const {
  const engine::RectTransform* group = Rect2XGroup.Get();
  return {HAIRBALL_REST_X, group ? group->anchoredPosition().y : 0};
}

// Taking the group's own height lines the ball up with the group that replaces it at the end of
// the roll. Without a group the height is 0.
engine::Vector2 CanvasMain::HIDE_POS() const {
  const engine::RectTransform* group = Rect2XGroup.Get();
  return {HAIRBALL_HIDE_X, group ? group->anchoredPosition().y : 0};
}

float CanvasMain::easeOutCubic(float time, float start, float dist, float interval) {
  // u runs from -1 at the start to 0 at the end, so the result goes from start to start + dist,
  // fast at first: halfway, u is -0.5 and 0.875 of the distance is done. The interval must not be
  // 0.
  const float u = time / interval - 1;
  return start + dist * (u * u * u + 1);
}

float CanvasMain::HairBallSpeed(float t) {
  // Past the end the curve would climb above 1 and make the speed negative.
  if (t > kRollDuration) return 0;
  // Rounding to hundredths lets the speed reach exactly 0 before the roll is over, from about 0.83
  // s, when the eased value passes 0.995. Earlier, t = 0.1 eases to 0.27 and gives 0.73, while t =
  // 0.5 leaves 0.12, which is raised to 0.5 below.
  const float eased = std::round(easeOutCubic(t, 0, 1, kRollDuration) * 100) / 100;
  const float speed = 1 - eased;
  // A slow spin would look like a stall: below half speed it spins at half until it stops dead.
  if (speed > 0 && speed < 0.5f) return 0.5f;
  return speed;
}

void CanvasMain::Roll2X(bool show) {
  engine::RectTransform* group = Rect2XGroup.Get();
  if (!group) return;
  if (!show) {
    if (!IsActive(group)) return;
    group->gameObject()->SetActive(false);
    if (auto* ball = HairBall.Get()) ball->SetAnchoredPosition(HIDE_POS());
    return;
  }
  // A roll already on its way counts as shown: a second one would start the ball over.
  if (IsActive(group) || disposable.IsRunning()) return;
  // The handle is kept because the group stays inactive until the ball arrives; until then
  // IsRunning is the only sign that a roll is under way.
  disposable = StartSequence(RollIn());
}

engine::Sequence CanvasMain::RollIn() {
  engine::RectTransform* ball = HairBall.Get();
  // With no ball to roll, the offer itself still has to appear, so it is shown at once.
  if (!ball) {
    SetActive(Rect2XGroup.Get(), true);
    co_return;
  }
  ball->gameObject()->SetActive(true);
  ball->SetAnchoredPosition(HIDE_POS());
  co_await engine::NextFrame();

  auto* animator = ball->gameObject()->GetComponent<engine::Animator>();
  if (animator) animator->Play("SpeedUp");
  // This tween does the moving; the loop below only adjusts the spin, and a ball without an
  // animator still slides in.
  const engine::Tween move =
      MoveAnchoredX(ball, HAIRBALL_REST_X, kRollDuration).SetEase(engine::Ease::OutCubic);
  // Adds up frame times on its own, separately from the tween, and runs one pass per frame until a
  // full second has gone by.
  for (float t = 0; t <= kRollDuration; t += engine::Time::deltaTime()) {
    if (animator) animator->SetSpeed(HairBallSpeed(t));
    co_await engine::NextFrame();
  }
  // The loop and the tween may finish on different frames; waiting here keeps the swap from
  // happening before the ball has arrived.
  co_await move;

  // The group goes on before the ball goes off, with no wait between them, so no frame shows
  // neither. From here its active flag tells Roll2X that the offer is shown.
  SetActive(Rect2XGroup.Get(), true);
  ball->gameObject()->SetActive(false);
  engine::Tweens::Kill(ball);
}

// ---------------------------------------------------------------- bonus cat

void CanvasMain::RunNinjaCatLoop(bool run) {
  // Passing false does nothing, and a cat that is already there is kept, so the call can be
  // repeated.
  if (!run || NinjaCat) return;
  NinjaCat = UIStation::LoadElement("NinjaCatAnchor", transform());
}

// ---------------------------------------------------------------- buttons

void CanvasMain::WireButtons() {
  // Handlers are added, not replaced, so a second pass would make each tap act twice.
  if (wired_) return;
  wired_ = true;
  const auto wire = [](engine::UI::Button* button, engine::Delegate<void()> action) {
    if (button) button->onClick().Add(std::move(action));
  };
  // Album and shop are referenced only by their rects, so their buttons are looked up on the same
  // objects; a rect without one is passed over by wire.
  const auto buttonOn = [](engine::RectTransform* rect) -> engine::UI::Button* {
    return rect ? rect->gameObject()->GetComponent<engine::UI::Button>() : nullptr;
  };
  wire(Button2X.Get(), ENGINE_BIND(void(), this, CanvasMain, OnClick2X));
  wire(ButtonGacha.Get(), ENGINE_BIND(void(), this, CanvasMain, OnClickGacha));
  wire(buttonOn(RectShop.Get()), ENGINE_BIND(void(), this, CanvasMain, OnClickShop));
  wire(buttonOn(RectAlbum.Get()), ENGINE_BIND(void(), this, CanvasMain, OnClickAlbum));
  wire(OpenIAP.Get(), ENGINE_BIND(void(), this, CanvasMain, OnClickOpenIAP));
  wire(ButtonState.Get(), ENGINE_BIND(void(), this, CanvasMain, OnClickState));
  wire(ButtonNoobPack.Get(), ENGINE_BIND(void(), this, CanvasMain, OnClickNoobPack));
}

void CanvasMain::OnClick2X() {
  routes_->PlaySound(SoundName::ButtonYes);
  AnalyticsSystem::WatchAds_2X();
  // The tap itself grants nothing: the reward is handed over as a callback for the video route to
  // call.
  routes_->ShowRewardVideo(ENGINE_BIND(void(), this, CanvasMain, Reward2X));
}

void CanvasMain::OnClickGacha() {
  routes_->PlaySound(SoundName::ButtonYes);
  ShowTipsFreeGacha(false);
  // The gacha button (unlocked with CatLv4, free-draw marker) opens the gacha menu.
  routes_->ShowPopup(eUI::IAP);
}

void CanvasMain::OnClickShop() {
  routes_->PlaySound(SoundName::ButtonYes);
  ShowTipsNewCat(false);
  // The shop button (unlocked with CatLv6, shop-gift marker) opens the cat shop.
  routes_->ShowPopup(eUI::Shop);
}

void CanvasMain::OnClickAlbum() {
  routes_->PlaySound(SoundName::ButtonYes);
  routes_->ShowPopup(eUI::Album);
  ShowTipsAlbum(false);
}

// Goes to the daily wheel in spite of the method's name; eUI::IAP is opened by the gacha button.
void CanvasMain::OnClickOpenIAP() {
  routes_->PlaySound(SoundName::ButtonYes);
  routes_->ShowPopup(eUI::DailyWheelNew);
}

void CanvasMain::OnClickState() {
  routes_->PlaySound(SoundName::ButtonYes);
  ShowTipsPowerUp(false);
  routes_->ShowPopup(eUI::State);
}

void CanvasMain::OnClickNoobPack() {
  routes_->PlaySound(SoundName::ButtonYes);
  AnalyticsSystem::ClickNoobPack();
  routes_->ShowPopup(eUI::NoobPack);
}

// ---------------------------------------------------------------- 2X reward

bool CanvasMain::AddSpeedUpTime(PlayerDataSystem& data, engine::DateTime now, int addSeconds) {
  const engine::DateTime end = data.GetSpeedUpEndTime();
  // With 60 seconds to add at 12:05:00, a stored end of 12:00:00 becomes 12:06:00 and returns
  // true, while one of 12:10:00 becomes 12:11:00 and returns false. An end equal to now takes the
  // extending path.
  if (end < now) {
    data.SetSpeedUpEndTime(now.AddSeconds(addSeconds));
    return true;
  }
  data.SetSpeedUpEndTime(end.AddSeconds(addSeconds));
  return false;
}

void CanvasMain::Reward2X() {
  routes_->PlaySound(SoundName::WheelReward);
  AnalyticsSystem::FinishAds_2X();
  const int add = ResourceStation::LoadJson<ValueTable>()->SpeedUpAddSecond();
  // The time is stored in either case. When it only lengthened a running boost, the popup and the
  // start are skipped, as the boost is already going.
  if (!AddSpeedUpTime(*PlayerDataSystem::Instance(), engine::GameClock().Now(), add)) return;
  routes_->ShowPopup(eUI::SpeedUp);
  routes_->StartSpeedUp();
}
