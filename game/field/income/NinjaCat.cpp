/*
 * Runs the balloon cat as a cycle of waiting and flying. Awake prepares the canvas and tap
 * listener and starts the wait; a sequence adds up frame time until the drawn delay is reached and
 * no popup is open, then launches a tween across the screen. The tween's completion draws the next
 * delay, so the cycle feeds itself. A tap pays or offers something and ends the flight early
 * through that same completion, which keeps a single path back to waiting.
 */
#include "game/field/income/NinjaCat.h"

#include "content/sound/MusicSystem.h"
#include "content/ui/UIStation.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/EventTriggerListener.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/log/OVLog.h"
#include "framework/utility/UsefullMethod.h"
#include "game/field/GameSystem.h"
#include "game/field/income/MoneyEarnGroup.h"
#include "game/progress/ValueSystem.h"

using Orvane::Framework::OVLog;

engine::RectTransform* NinjaCat::Anchor() const {
  if (engine::RectTransform* anchor = RectTransformNinjaCatAnchor.Get()) return anchor;
  return gameObject()->GetComponent<engine::RectTransform>();
}

engine::Vector2 NinjaCat::AnchoredPosition() const {
  const engine::RectTransform* anchor = Anchor();
  return anchor ? anchor->anchoredPosition() : engine::Vector2{};
}

void NinjaCat::Awake() {
  // A second call would restart the wait and put the cat back off screen, so the setup runs once.
  if (bound_) return;
  bound_ = true;
  // Its own canvas over the main screen, with its own ray-caster, so it can be tapped over the buttons.
  engine::Canvas* canvas = gameObject()->GetComponent<engine::Canvas>();
  if (!canvas) canvas = gameObject()->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayerName(std::string(UsefullMethod::SORTINGLAYER_MainUI));
  canvas->SetSortingOrder(3);
  if (!gameObject()->GetComponent<engine::UI::GraphicRaycaster>())
    gameObject()->AddComponent<engine::UI::GraphicRaycaster>();
  if (engine::RectTransform* anchor = Anchor()) anchor->SetAnchoredPosition(HIDE_POS);
  // The coin burst is a world effect: it leaves the canvas and plays where the cat is seen in the field.
  if (engine::ParticleSystem* burst = ParticleCoinBurst.Get()) burst->transform()->SetParent(nullptr, false);
  // Taps are listened for on the image when there is one, else on the whole element.
  engine::GameObject* tappable = ImageNinjaCat ? ImageNinjaCat->gameObject() : gameObject();
  engine::EventTriggerListener::Get(tappable)->onClick =
      engine::EventTriggerListener::VoidDelegate::Bind<&NinjaCat::Tapped>(this, "Tapped");
  RunNinjaCatLoop();
}

void NinjaCat::Start() {
  // A loader may have placed the element after it woke; until its first flight it waits off screen.
  if (!flight_.IsActive())
    if (engine::RectTransform* anchor = Anchor()) anchor->SetAnchoredPosition(HIDE_POS);
}

void NinjaCat::RunNinjaCatLoop() {
  RandomShowTime = engine::Random::Range(MIN_SHOW_TIME, MAX_SHOW_TIME + 1);
  // The old wait is cancelled first, so two loops never add to ShowTimer together. The timer
  // itself is not reset here; Fly does that.
  waiting_.Cancel();
  waiting_ = StartSequence(WaitAndShow());
}

engine::Sequence NinjaCat::WaitAndShow() {
  for (;;) {
    co_await engine::NextFrame();
    ShowTimer += engine::Time::deltaTime();
    if (ShowTimer < static_cast<float>(RandomShowTime)) continue;
    // A popup is in the way: a new waiting time is drawn against the same running timer, so the cat
    // comes as soon as the popups are gone.
    if (UIStation::HaveAnyPopupOpen()) {
      // Example: with the timer at 95 and a new draw of 110, the next popup test comes 15 seconds
      // later; once the timer has passed the largest possible draw, the test runs each frame.
      RandomShowTime = engine::Random::Range(MIN_SHOW_TIME, MAX_SHOW_TIME + 1);
      continue;
    }
    break;
  }
  Fly();
}

void NinjaCat::Fly() {
  ShowTimer = 0;
  // The sign of startX picks the side: a left start runs from -1250 to 1250, a right start the
  // other way. Both heights are drawn separately, so the path may climb or sink.
  IsLeftStart = engine::Random::Value() > 0.5f;
  const float startX = IsLeftStart ? -StartX : StartX;
  const engine::Vector2 start{startX, engine::Random::Range(Random_Range_Y.x, Random_Range_Y.y)};
  const engine::Vector2 end{-startX, engine::Random::Range(Random_Range_Y.x, Random_Range_Y.y)};
  engine::RectTransform* anchor = Anchor();
  if (!anchor) return;
  anchor->SetAnchoredPosition(start);
  if (engine::SkeletonAnimation* figure = SkeletonAnimationNinjaCat.Get()) {
    figure->SetMirror(IsLeftStart);
    // Read once at take-off: double speed changes the animation, while the flight still lasts
    // JUMP_DURATION.
    const bool speedUp = GameSystem::HasInstance() && GameSystem::Instance()->IsRun2X();
    figure->Play(speedUp ? AnimateSpeedup : AnimateIdle, true);
  }
  // The tween's callbacks hold a Ref and test it on each call instead of keeping the raw pointer.
  engine::Ref<engine::RectTransform> rect = anchor;
  flight_ = engine::Tweens::Jump([rect] { return rect ? rect->anchoredPosition() : engine::Vector2{}; },
                                 [rect](engine::Vector2 p) {
                                   if (rect) rect->SetAnchoredPosition(p);
                                 },
                                 end, JUMP_POWER, 1, JUMP_DURATION)
                .SetTarget(this)
                .OnComplete(ENGINE_BIND(void(), this, NinjaCat, RunNinjaCatLoop));
}

NinjaCat::eTapOutcome NinjaCat::OutcomeOf(float r) {
  // The limits belong to the upper band: 0.39 gives money, 0.4 the profit offer, and 0.7 up to 1
  // the gems.
  if (r < 0.4f) return eTapOutcome::Money;
  if (r < 0.7f) return eTapOutcome::Free5X;
  return eTapOutcome::FreeGem;
}

void NinjaCat::Tapped(engine::GameObject* /*touched*/) { OnTap(engine::Random::Value()); }

engine::Vector3 NinjaCat::WorldPosition() const {
  const engine::RectTransform* anchor = Anchor();
  engine::Camera* camera =
      GameSystem::HasInstance() ? GameSystem::Instance()->MainCamera() : engine::Camera::main();
  // Without an anchor or a camera the result is the world origin, and the tap's effects appear
  // there.
  if (!anchor || !camera) return {};
  // The cat sits on an overlay canvas: its point on the screen, seen in the play field.
  const engine::Vector2 screen =
      engine::RectTransformUtility::WorldToScreenPoint(nullptr, anchor->transform()->position());
  engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  // The conversion may leave the camera's depth in z; the effects belong on the field's plane at
  // zero.
  world.z = 0;
  return world;
}

void NinjaCat::OnTap(float r) {
  MusicSystem* music = MusicSystem::Instance();
  // Taken before anything else, because completing the flight moves the anchor to its end point
  // off screen, and the burst below still needs the place of the tap.
  const engine::Vector3 at = WorldPosition();
  switch (OutcomeOf(r)) {
    case eTapOutcome::Money: {
      music->PlaySound(SoundName::BallonCatMoney);
      ValueSystem* value = ValueSystem::Instance();
      // Thirty times the current income: at 200 per second the tap pays 6000, credited at once,
      // whatever the number on screen does.
      const std::int64_t amount = MONEY_SECONDS * value->MoneyPer();
      value->AddMoney(amount);
      // The number starts rising only after the longest start lifetime of a burst particle, or at
      // once without a burst.
      const float delay = ParticleCoinBurst ? ParticleCoinBurst->settings().startLifetime.max : 0.0f;
      MoneyEarnGroup::Spawn(at.x, at.y - MONEY_BELOW, at.z, amount, delay);
      break;
    }
    case eTapOutcome::Free5X:
      music->PlaySound(SoundName::Offline);
      if (ShowFree5XOffer) {
        ShowFree5XOffer();
      } else {
        OVLog::Info("NinjaCat: the free profit x5 offer is not in the game yet");
      }
      break;
    case eTapOutcome::FreeGem:
      music->PlaySound(SoundName::Offline);
      if (ShowFreeGemOffer) {
        ShowFreeGemOffer();
      } else {
        OVLog::Info("NinjaCat: the free gem offer is not in the game yet");
      }
      break;
  }
  // Completing the flight at once restarts the waiting loop.
  if (flight_.IsActive()) {
    flight_.Complete();
  } else {
    // A tap with no flight under way has no completion to trigger, so the wait is restarted
    // directly.
    RunNinjaCatLoop();
  }
  // The burst plays for all three outcomes, not only for money.
  if (engine::ParticleSystem* burst = ParticleCoinBurst.Get()) {
    burst->transform()->SetPosition(at);
    burst->Play();
  }
}
