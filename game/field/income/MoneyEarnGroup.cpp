/*
 * Shows an income amount as a number that rises, swells and fades on the money canvas. Spawn takes
 * a group from the pool and Show resets its look, converts the payer's world position to canvas
 * space and starts ShowSequence, which plays the tweens in turn and ends in Despawn. Because
 * instances are reused, Show has to undo whatever the last run left behind. The static Scale is
 * read when each tween is created, so a new screen fitting takes effect from the next tween on.
 */
#include "game/field/income/MoneyEarnGroup.h"

#include "content/resources/ResourceStation.h"
#include "content/screen/DpiRatioSystem.h"
#include "content/ui/UISystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/log/OVLog.h"
#include "framework/utility/UsefullMethod.h"
#include "game/field/GameSystem.h"

using Orvane::Framework::OVLog;

namespace {

// Where a world point of the play field lands on the money canvas (its own space, from its pivot).
engine::Vector2 CanvasPoint(engine::Vector3 world) {
  // Goes from world to screen through the field camera, then from screen into the canvas
  // rectangle. The second step gets no camera, as is usual for an overlay canvas. Without a canvas
  // or camera the result is the zero point.
  engine::RectTransform* canvas = UISystem::Instance()->RectTransformCanvasMoneyShow();
  engine::Camera* camera =
      GameSystem::HasInstance() ? GameSystem::Instance()->MainCamera() : engine::Camera::main();
  if (!canvas || !camera) return {};
  const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, world);
  engine::Vector2 local;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas, screen, nullptr, local);
  return local;
}

void SetScale(engine::Transform* transform, float scale) { transform->SetLocalScale({scale, scale, 1}); }

}  // namespace

// Covers an instance that is deleted without OnDestroy having run; the flag in UnregisterDpi makes
// the second call do nothing.
MoneyEarnGroup::~MoneyEarnGroup() { UnregisterDpi(); }

void MoneyEarnGroup::Awake() {
  // The template's colours are kept because the fade at the end leaves image and text at alpha 0,
  // and Show needs the originals to bring them back.
  if (auto* image = ImageCoin.Get()) imageColor_ = image->color();
  if (auto* text = TextEarn.Get()) textColor_ = text->color();
  engine::Tweens::Scale(transform(), Scale, SCALEUP_TIME);
  DpiRatioSystem::Instance()->Register(this);
  registeredDpi_ = true;
}

void MoneyEarnGroup::OnDestroy() { UnregisterDpi(); }

// Clearing the flag keeps the observer from being removed twice, and a group that never woke does
// not touch the system at all.
void MoneyEarnGroup::UnregisterDpi() {
  if (registeredDpi_) DpiRatioSystem::Instance()->UnRegister(this);
  registeredDpi_ = false;
}

void MoneyEarnGroup::UpdateValue(const AdjustValue& value) {
  // Every group shares the scale; a fitting without one leaves it as it was.
  if (value.MoneyScale > 0) Scale = value.MoneyScale;
}

engine::RectTransform* MoneyEarnGroup::Rect() const {
  return gameObject()->GetComponent<engine::RectTransform>();
}

// The group is parented to the money canvas so that the anchored positions computed in Show are in
// the right space. Both failures are logged and give nullptr, so callers have to allow for no
// group.
MoneyEarnGroup* MoneyEarnGroup::Spawn(float x, float y, float z, std::int64_t profit, float delayMoveTween) {
  engine::RectTransform* canvas = UISystem::Instance()->RectTransformCanvasMoneyShow();
  if (!canvas) {
    OVLog::Warn("MoneyEarnGroup: no money canvas to show an income number on");
    return nullptr;
  }
  auto* group = ResourceStation::PoolSpawn<MoneyEarnGroup>(eBundle::cat, TemplateName, canvas->transform());
  if (!group) {
    OVLog::Error("MoneyEarnGroup: the template MoneyEarnGroup of the cat bundle gives no income number");
    return nullptr;
  }
  group->Show(x, y, z, profit, delayMoveTween);
  return group;
}

void MoneyEarnGroup::Show(float x, float y, float z, std::int64_t profit, float delayMoveTween) {
  if (auto* image = ImageCoin.Get()) image->SetColor(imageColor_);
  shownText_ = UsefullMethod::MoneyString4Digit(profit);
  if (auto* text = TextEarn.Get()) {
    text->SetColor(textColor_);
    text->SetText(shownText_);
  }
  // The start is lifted by 150 canvas units after the conversion, while the end is lifted in world
  // units before it: a payer at y 2 gives an end height taken from world y 8.7. Only the end's y
  // is used, so the number rises straight up.
  const engine::Vector2 start = CanvasPoint({x, y, z}) + engine::Vector2{0, OFFSET_POSY};
  const float endY = CanvasPoint({x, y + OFFSET_FROM_POSY + MOVINF_DIST_Y, z}).y;
  // Stops a scale tween still running on the transform, such as the one Awake starts, before the
  // starting scale is set below.
  engine::Tweens::Kill(transform());
  if (engine::RectTransform* rect = Rect()) rect->SetAnchoredPosition(start);
  // With Scale 1 the number starts at 0.8, grows to 1 during the rise and then swells to 1.2.
  SetScale(transform(), Scale * SHRINK_MULTIPLE);
  // A sequence left from an earlier showing would reach its Despawn and take the group away in the
  // middle of the new one.
  showing_.Cancel();
  showing_ = StartSequence(ShowSequence(start, endY, delayMoveTween));
}

// After the optional delay the steps take 0.2 s for the rise, 0.4 s for the swelling and 0.5 s for
// the fade, about 1.1 s together. During the delay the number already stands at its start, since
// Show placed it there.
engine::Sequence MoneyEarnGroup::ShowSequence(engine::Vector2 start, float endY, float delay) {
  if (delay > 0) co_await engine::WaitSeconds(delay);
  engine::Ref<engine::RectTransform> rect = Rect();
  // Not awaited, so the growth runs alongside the rise, which lasts equally long.
  engine::Tweens::Scale(transform(), Scale, MOVE_UP_TIME);
  engine::Tween rise =
      engine::Tweens::To([rect] { return rect ? rect->anchoredPosition() : engine::Vector2{}; },
                         [rect](engine::Vector2 p) {
                           if (rect) rect->SetAnchoredPosition(p);
                         },
                         engine::Vector2{start.x, endY}, MOVE_UP_TIME)
          .SetTarget(this);
  if (AnimationCurveMoveUp.length() > 0) rise.SetEase(AnimationCurveMoveUp);
  co_await rise;
  co_await engine::Tweens::Scale(transform(), Scale * ENLARGRE_MULTIPLE, SCALEUP_TIME);
  engine::Ref<engine::UI::Image> image = ImageCoin;
  engine::Ref<engine::UI::Text> text = TextEarn;
  // Image and text fade together over the same time, so waiting for the one stored last is enough
  // for both. The lambdas hold Refs and test them, because a part may be destroyed while its tween
  // still runs.
  engine::Tween fade;
  if (image)
    fade = engine::Tweens::Fade([image] { return image ? image->color() : engine::Color{}; },
                                [image](engine::Color c) {
                                  if (image) image->SetColor(c);
                                },
                                0, FADE_TIME)
               .SetTarget(this);
  if (text)
    fade = engine::Tweens::Fade([text] { return text ? text->color() : engine::Color{}; },
                                [text](engine::Color c) {
                                  if (text) text->SetColor(c);
                                },
                                0, FADE_TIME)
               .SetTarget(this);
  if (fade) {
    co_await fade;
  } else {
    // With neither image nor text there is no tween to wait for; the pause keeps the total time
    // the same.
    co_await engine::WaitSeconds(FADE_TIME);
  }
  Despawn();
}

// A group the pool does not own is only deactivated, since it cannot be returned there.
void MoneyEarnGroup::Despawn() {
  engine::ObjectPool& pool = ResourceStation::Pool();
  if (pool.Owns(gameObject())) {
    pool.Despawn(gameObject());
  } else {
    gameObject()->SetActive(false);
  }
}
