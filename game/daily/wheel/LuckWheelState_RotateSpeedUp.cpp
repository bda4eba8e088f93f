/*
 * Starts the spin: hides the buttons so no other spin or close can be pressed, then accelerates
 * frame by frame until the full-speed state takes over.
 */
#include "game/daily/wheel/LuckWheelState_RotateSpeedUp.h"

#include <string>

#include "content/sound/MusicSystem.h"
#include "engine/core/Console.h"
#include "game/daily/wheel/WheelAngle.h"

void LuckWheelState_RotateSpeedUp::StateStart() {
  MusicSystem::Instance()->PlaySound(SoundName::WheelStart);
  engine::Console::Log("Start Angle:" + std::to_string(WheelAngle::Round(Angle())));
  wheel_.ShowSpinButton(false);
  wheel_.ShowXButton(false);
}

void LuckWheelState_RotateSpeedUp::StateUpdate() {
  // Speed grows before it is used, so the first frame already moves; MaxSpeed is reached on frame
  // 63 (63 x 0.16 = 10.08).
  Speed += ACCELERATION;
  SetAngle(Angle() + Speed);
  if (Speed >= MaxSpeed) wheel_.SetState(eLuckyWheelState::RotateLoop);
}
