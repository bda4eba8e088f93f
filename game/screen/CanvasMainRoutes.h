#pragma once
// Where the main canvas sends what lies outside it: sounds, the popups its
// buttons open, the rewarded video, the start of a speed-up on the play
// field, the advert manager's banner state and the room the banner leaves the
// play field. The canvas only decides when; this class decides how. A popup
// opens by its identity through the popup station; one whose class the game
// does not have yet is logged here and nothing opens, so each button works as
// soon as its popup is registered.
// Tests install a recording subclass.

#include <string>

#include "content/sound/SoundName.h"
#include "content/ui/eUI.h"
#include "engine/core/Delegate.h"

class CanvasMainRoutes {
 public:
  virtual ~CanvasMainRoutes() = default;

  // Plays the effect through the music system.
  virtual void PlaySound(SoundName sound);
  // Opens the popup of that identity (Shop, IAP, Album, State, DailyWheelNew, NoobPack, SpeedUp).
  virtual void ShowPopup(eUI ui);
  // Asks for a rewarded video; onReward runs only when the reward is granted.
  virtual void ShowRewardVideo(engine::Delegate<void()> onReward);
  // Starts the speed-up on the play field (the game system's DoPlaySpeedUp).
  virtual void StartSpeedUp();
  // Whether a banner advert is on screen now (the advert manager's bannerShow).
  virtual bool BannerShow();
  // Fits the play field's view into the screen above a strip of that share of its height along the
  // bottom edge (the banner under the lifted menu; 0 for none). Before the field exists it does nothing:
  // the field asks the canvas when it starts.
  virtual void FitFieldAbove(float share);

 protected:
  static void LogNotInGame(const std::string& what);
};
