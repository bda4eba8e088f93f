#pragma once
// Something told the new progress value of what it watches.

#include <cstdint>

class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void Update(std::int64_t value) = 0;
};
