#pragma once
// Something that wears decorations (a cat): told the item id whenever the
// player gains a decoration, so it can put it on and re-count its income.

#include <string>

class IDecorationObserver {
 public:
  virtual ~IDecorationObserver() = default;
  virtual void CheckDecoration(const std::string& itemId) = 0;
};
