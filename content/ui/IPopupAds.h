#pragma once
// What the popup kit asks of the advertisements when a popup opens or
// closes: the feed-ad stack, clearing the popup advertisement and bringing
// the banner back. The ad manager answers while it exists (it installs
// itself as UIStation::popupAds); without one nothing happens.

class IPopupAds {
 public:
  virtual ~IPopupAds() = default;
  virtual void PushFeedStack() = 0;
  virtual void PopFeedStack() = 0;
  virtual void ClearPopupAd() = 0;
  virtual void ShowBanner() = 0;
};
