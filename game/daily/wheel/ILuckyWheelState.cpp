/*
 * Reads and writes the wheel's rotation for the spin states. Both ways pass through
 * WheelAngle::Normalize, so states can keep adding to the angle without handling full turns
 * themselves.
 */
#include "game/daily/wheel/ILuckyWheelState.h"

#include "engine/core/Transform.h"
#include "game/daily/wheel/WheelAngle.h"

float ILuckyWheelState::Angle() const {
  const engine::RectTransform* wheel = rectTransformWheel_.Get();
  return wheel ? WheelAngle::Normalize(wheel->transform()->localRotationZ()) : 0.0f;
}

void ILuckyWheelState::SetAngle(float degrees) {
  if (engine::RectTransform* wheel = rectTransformWheel_.Get())
    wheel->transform()->SetLocalRotationZ(WheelAngle::Normalize(degrees));
}
