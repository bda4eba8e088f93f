#pragma once
// The reward popup of achievements: "x{amount}" with a take button (the
// reward once) and a video button (the reward twice, after the video's
// reward; the popup closes at once, before the video). Closing runs nothing.

#include <functional>

#include "game/progress/offers/OfferPopup.h"

namespace engine::UI {
class Text;
}

class PopupGetFreeGem : public OfferPopup {
 public:
  // Runs the pending reward with a multiplier (1 taken, 2 doubled).
  using RewardAction = std::function<void(int)>;

  engine::Ref<engine::UI::Text> TextAmount;
  engine::Ref<engine::UI::Button> ButtonTake;
  engine::Ref<engine::UI::Button> ButtonVideo;

  void SetCallback(long long amount, RewardAction action);
  bool HasPendingReward() const { return static_cast<bool>(m_cb); }

  void OnTakeClick();
  void OnVideoClick();

 protected:
  bool PopsIn() const override { return false; }
  void BindButtons() override;

 private:
  RewardAction m_cb;
};
