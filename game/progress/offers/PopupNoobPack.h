#pragma once
// The starter pack: for a watched rewarded video, one draw of the epic gacha
// machine, shown on the gacha's draw screens. It is offered for a limited
// time (the game system's countdown writes the time left here) and only
// until it is taken. Taking it, the pack's "taken" state and the drawn item
// reach the save file together, so a kill can neither pay the pack twice
// nor mark it taken without its item.

#include <string>
#include <vector>

#include "engine/sequence/Sequence.h"
#include "engine/time/DateTime.h"
#include "game/progress/offers/OfferPopup.h"

namespace engine::UI {
class Text;
}

class PopupNoobPack : public OfferPopup {
 public:
  // BuyNoobPackState: 0 never offered, 1 offer started, 2 offer shown, 3 taken.
  static constexpr std::uint8_t STATE_STARTED = 1;
  static constexpr std::uint8_t STATE_SHOWN = 2;
  static constexpr std::uint8_t STATE_TAKEN = 3;
  static constexpr engine::Vector2 BUY_SHOW_POS{0, -330};
  static constexpr engine::Vector2 CLOSE_SHOW_POS{465, 640};
  static constexpr engine::Vector2 TIME_SHOW_POS{0, -205};
  static constexpr float DRAW_DELAY = 0.8f;

  engine::Ref<engine::UI::Button> ButtonVideo;
  engine::Ref<engine::RectTransform> RectTransformButtonVideo;
  engine::Ref<engine::RectTransform> RectTransformButtonClose;
  engine::Ref<engine::RectTransform> RectTransformTextTime;
  engine::Ref<engine::UI::Text> TextTime;
  engine::Ref<engine::UI::Text> TextTitle;
  engine::Ref<engine::RectTransform> RectTransformGemFly;
  std::string EpicGacha;

  void Show() override;
  void EscapeDo() override;
  void UpdateTextTime(const std::string& text);

  void OnVideoClick();
  void OnVideoReward();
  // The draw is on its way to the draw screens: the pack closes only after them.
  bool Drawing() const { return drawing_; }

  static bool CanBuyNoobPack();
  // The offer test: before the end time, any state below "shown"; after it, only a pack never timed.
  static bool CanBuyNoobPack(std::uint8_t state, engine::DateTime now, engine::DateTime endTime);

 protected:
  void BindButtons() override;

 private:
  engine::Sequence PresentDraw();
  void PlaceButtons(bool shown);
  bool drawing_ = false;
};
