#pragma once
// Fills the dump's keys of the shop and the offers:
// `shop` {open, giftDue, giftTarget, rows: [{id, level, kind, price, discount, pressable}]} in row
// order (read from the built rows, or worked out from the record by the same rules before the shop
// was first opened), `offers` {rewardGem (null until the free-gem offer showed), noobPackState,
// canBuyNoobPack} and `gift` {open, boxType, id, parameter, upgradeShown, playing}. Registers on
// construction and unregisters on destruction, like GameDumpProviders.

#include <string>

class ShopDumpProviders {
 public:
  ShopDumpProviders();
  ~ShopDumpProviders();
  ShopDumpProviders(const ShopDumpProviders&) = delete;
  ShopDumpProviders& operator=(const ShopDumpProviders&) = delete;

  std::string Shop() const;
  std::string Offers() const;
  std::string Gift() const;
};
