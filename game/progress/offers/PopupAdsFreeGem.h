#pragma once
// The balloon cat's free-gem offer: 4, 5 or 6 free gems (drawn when the
// popup shows, each a third of the time) for a watched rewarded video.

#include <array>
#include <optional>

#include "game/progress/offers/OfferPopup.h"

namespace engine::UI {
class Image;
}

class PopupAdsFreeGem : public OfferPopup {
 public:
  static constexpr int MIN_REWARD = 4;
  static constexpr int MAX_REWARD = 6;

  // The gems on offer; nothing before the popup first showed.
  std::optional<int> RewardGem;
  std::array<engine::Ref<engine::UI::Image>, 3> ImageGems;
  engine::Ref<engine::UI::Button> ButtonVideo;

  void Show() override;
  void OnVideoClick();
  void OnVideoReward();

  // The offer from a whole number drawn in 40..69: a tenth of it, kept within 4..6.
  static int RewardFromDraw(int draw);

 protected:
  void BindButtons() override;
};
