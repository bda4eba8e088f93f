#pragma once
// Something that follows the screen fitting: it is handed every fitting the
// screen-ratio system applies and takes from it what concerns it.

#include "content/screen/AdjustValue.h"

class IDpiObserver {
 public:
  virtual ~IDpiObserver() = default;
  virtual void UpdateValue(const AdjustValue& value) = 0;
};
