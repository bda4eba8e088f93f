#pragma once
// Something that cares whether the player can now afford it (the cat-shop
// rows): told after every change of the money counter.

class IMoneyChangeObserver {
 public:
  virtual ~IMoneyChangeObserver() = default;
  virtual void CheckCanBuy() = 0;
};
