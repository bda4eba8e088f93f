#pragma once
// The balloon cat's five-fold profit offer: a watched rewarded video starts
// the profit x5 boost for the value table's Profit5XAddSecond, or extends the
// running one by as much (the record caps how far ahead it may end).

#include "engine/time/DateTime.h"
#include "game/progress/offers/OfferPopup.h"

class PopupAdsFree5X : public OfferPopup {
 public:
  engine::Ref<engine::UI::Button> ButtonVideo;

  void OnVideoClick();
  // The rewarded video was watched to its reward.
  void OnVideoReward();

  // The new end of the boost: now + seconds once the old end has passed, else the old end + seconds.
  static engine::DateTime NewEndTime(engine::DateTime end, engine::DateTime now, int seconds);

 protected:
  void BindButtons() override;
};
