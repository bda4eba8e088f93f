#pragma once
// Turns a three-way comparison callback (negative, zero, positive, as the
// game's sort callbacks are written) into an ordering that the standard
// sorting algorithms accept. TBetterList keeps one per item type so that
// sorting does not wrap the callback anew each time.

#include <utility>

#include "engine/core/Delegate.h"

namespace Orvane::Framework::STL {

template <class T>
class FunctorComparer {
 public:
  using Comparison = engine::Delegate<int(const T&, const T&)>;

  void SetComparison(Comparison comparison) { comparison_ = std::move(comparison); }
  bool HasComparison() const { return static_cast<bool>(comparison_); }

  // Without a comparison every pair counts as equal.
  int Compare(const T& a, const T& b) const { return comparison_ ? comparison_(a, b) : 0; }
  bool operator()(const T& a, const T& b) const { return Compare(a, b) < 0; }

 private:
  Comparison comparison_;
};

}  // namespace Orvane::Framework::STL
