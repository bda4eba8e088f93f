/*
 * Makes the tail pointer flick when a peg passes the top of the turning wheel. Each update
 * compares every peg's angle with the one from the update before; a change of sign near the top
 * starts a flick. While the swing runs, the state blocks further checks, and its completion
 * callback opens them again.
 */
#include "game/daily/wheel/WheelCatTail.h"

#include <cmath>
#include <numbers>

#include "content/sound/MusicSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/update/UpdateSystem.h"
#include "game/daily/wheel/PopupDailyWheel.h"
#include "game/daily/wheel/PopupDailyWheelNew.h"

void WheelCatTail::Start() {
  if (registered_) return;
  registered_ = true;
  UpdateSystem::Instance()->AddToList(this);
}

bool WheelCatTail::IsActive() { return gameObject()->activeSelf(); }

WheelPopupBase* WheelCatTail::Wheel() const {
  if (IsPopupDailyWheelNew) return PopupDailyWheelNew_.Get();
  return PopupDailyWheel_.Get();
}

float WheelCatTail::AngleFromUp(float dx, float dy) {
  // Swapping the usual arguments and negating dx puts zero at the top: a point straight right
  // gives -90, one straight left gives 90.
  return static_cast<float>(std::atan2(-dx, dy) * 180.0 / std::numbers::pi);
}

void WheelCatTail::UpdateDo() {
  if (WheelCatTailStateNow == eWheelCatTailState::WheelCatTailStataWaitTouch) WaitTouch();
}

void WheelCatTail::WaitTouch() {
  WheelPopupBase* wheel = Wheel();
  engine::RectTransform* rotating = wheel ? wheel->GetRectTransformWheel() : nullptr;
  const eLuckyWheelState state = wheel ? wheel->LuckyWheelStateNow() : eLuckyWheelState::None;
  const bool turning = state == eLuckyWheelState::RotateSpeedUp || state == eLuckyWheelState::RotateLoop ||
                       state == eLuckyWheelState::RotateToTarget;
  if (!rotating || !turning) {
    // Old angles are dropped while the wheel rests, so the first update of a new spin just records
    // positions and cannot flick.
    lastAngles_.clear();
    return;
  }
  const engine::Vector3 centre = rotating->transform()->position();
  std::vector<float> angles;
  angles.reserve(Pegs.size());
  bool crossed = false;
  for (std::size_t i = 0; i < Pegs.size(); ++i) {
    const engine::RectTransform* peg = Pegs[i].Get();
    if (!peg) {
      // The placeholder keeps the later pegs at their own indexes for the comparison with the last
      // update.
      angles.push_back(0);
      continue;
    }
    const engine::Vector3 at = peg->transform()->position();
    const float angle = AngleFromUp(at.x - centre.x, at.y - centre.y);
    angles.push_back(angle);
    if (i < lastAngles_.size()) {
      const float before = lastAngles_[i];
      const bool changedSide = (before < 0) != (angle < 0);
      // Going from 10 to -5 counts. The sign also flips at the bottom, from 179 to -179, and the
      // limit rules that out.
      if (changedSide && std::abs(before) < CROSSING_DEGREES && std::abs(angle) < CROSSING_DEGREES)
        crossed = true;
    }
  }
  lastAngles_ = std::move(angles);
  if (crossed) Flick();
}

void WheelCatTail::Flick() {
  WheelCatTailStateNow = eWheelCatTailState::WheelCatTailStataTween;
  ++Flicks;
  // The pegs move on during the swing, so angles from before it must not be compared with those
  // after it.
  lastAngles_.clear();
  MusicSystem::Instance()->PlaySound(SoundName::Touch);
  engine::RectTransform* tail = RectTransformCatTail.Get();
  if (!tail) {
    // Without a tail no tween would end the flick, so waiting resumes at once.
    WheelCatTailStateNow = eWheelCatTailState::WheelCatTailStataWaitTouch;
    return;
  }
  // A leftover swing would go on writing the rotation that is reset on the next line.
  engine::Tweens::Kill(tail->transform());
  tail->transform()->SetLocalRotationZ(0);
  engine::Tween swing = engine::Tweens::RotateZ(tail->transform(), SWING_DEGREES, SWING_SECONDS);
  if (AnimationCurveCatTail.length() > 0) swing.SetEase(AnimationCurveCatTail);
  // The callback holds a reference it can test, since the tail may be gone by the time the swing
  // ends.
  engine::Ref<WheelCatTail> self = this;
  swing.OnComplete([self] {
    if (WheelCatTail* me = self.Get())
      me->WheelCatTailStateNow = eWheelCatTailState::WheelCatTailStataWaitTouch;
  });
}
