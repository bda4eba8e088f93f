#pragma once
// What the spin states need of a wheel popup. Both wheels (the lucky wheel and
// the ad wheel) implement it, so the states, the angle draw and the pointer
// tail serve both.

#include <string>

#include "game/daily/wheel/eLuckyWheelState.h"

namespace engine {
class RectTransform;
namespace UI {
class Image;
}  // namespace UI
}  // namespace engine

class ILuckyWheel {
 public:
  virtual ~ILuckyWheel() = default;

  virtual bool IsLuckyNewWheel() const = 0;
  // Where the wheel comes to rest, in degrees (0 to 360), drawn before it moves.
  virtual float TargetEulerAngleZ() const = 0;
  virtual eLuckyWheelState LuckyWheelStateNow() const = 0;
  virtual void SetLuckyWheelStateNow(eLuckyWheelState state) = 0;
  virtual std::string RewardCatID() const = 0;

  virtual void ShowSpinButton(bool show) = 0;
  virtual void ShowXButton(bool show) = 0;
  virtual void SetState(eLuckyWheelState state) = 0;
  // The highlight image of a sector (0 to 5); nullptr when the popup has none.
  virtual engine::UI::Image* GetImageMask(int index) = 0;
  // The rotating wheel; nullptr when the popup has none.
  virtual engine::RectTransform* GetRectTransformWheel() = 0;
  // The reveal of the won sector has ended: the wheel opens its reward popup for it.
  virtual void ShowReward(int index) = 0;
};
