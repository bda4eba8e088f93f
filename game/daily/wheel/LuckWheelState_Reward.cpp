/*
 * Turns the resting angle into a sector, blinks that sector's highlight and then has the wheel
 * show the reward and its buttons again. It all starts from StateStart; the end of the blink, not
 * a frame update, triggers the reveal.
 */
#include "game/daily/wheel/LuckWheelState_Reward.h"

#include <string>

#include "content/sound/MusicSystem.h"
#include "engine/core/Console.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/daily/wheel/WheelAngle.h"

void LuckWheelState_Reward::StateStart() {
  const int c = WheelAngle::Round(Angle());
  engine::Console::Log("End Angle:" + std::to_string(c));
  engine::Console::Log(std::string(34, '='));
  Sector = WheelAngle::SectorOf(c);
  MusicSystem::Instance()->PlaySound(SoundName::WheelReward);
  ILuckyWheel* wheel = &wheel_;
  const int sector = Sector;
  engine::Ref<engine::UI::Image> mask = wheel_.GetImageMask(sector);
  // Captures the wheel and the sector rather than this state, since the tween finishes later and
  // the state object may have been replaced by then.
  auto reveal = [wheel, sector] {
    MusicSystem::Instance()->PlaySound(SoundName::NewCat);
    wheel->ShowReward(sector);
    wheel->ShowXButton(true);
    wheel->ShowSpinButton(true);
  };
  // Without a highlight there is no tween to complete, so the reveal must run now or the buttons
  // would stay hidden.
  if (!mask) {
    reveal();
    return;
  }
  // The blink belongs to the highlight image, a child of the wheel popup: it ends with the popup.
  engine::Tweens::Fade([mask] { return mask ? mask->color() : engine::Color{}; },
                       [mask](engine::Color color) {
                         if (mask) mask->SetColor(color);
                       },
                       1.0f, BLINK_SECONDS)
      .SetLoops(BLINK_ROUNDS, engine::LoopType::Yoyo)
      .SetTarget(mask.Get())
      .OnComplete(reveal);
}
