#pragma once
// Purchase history of one cat kind in the shop; the shop's prices grow with it.

class CatBuyState {
 public:
  int MoneyTimes = 0;
  int GemTimes = 0;
  bool HaveDiscount = false;

  friend bool operator==(const CatBuyState&, const CatBuyState&) = default;
};
