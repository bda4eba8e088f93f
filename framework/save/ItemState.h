#pragma once
// How many of one item (or currency) the player owns.

#include <cstdint>

class ItemState {
 public:
  // Signed 64-bit end to end: coin counts grow far past 2^31.
  std::int64_t Count = 0;

  friend bool operator==(const ItemState&, const ItemState&) = default;
};
