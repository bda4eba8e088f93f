#pragma once
// How the gift popup closes: a mode object chosen when the popup first
// starts (NormalGiftMode, or TutorialGiftMode for the tutorial's rare box).

class PopupGift;

class GiftUIMode {
 public:
  explicit GiftUIMode(PopupGift& popup) : popup_(popup) {}
  virtual ~GiftUIMode() = default;
  virtual void Hide() = 0;

 protected:
  PopupGift& popup_;
};
