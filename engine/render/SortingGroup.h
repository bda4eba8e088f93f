#pragma once
// Makes the renderers of an object and its descendants sort as one unit:
// the group takes its place among the other renderers and groups by its own
// sorting layer and order, and its members are sorted among themselves by
// theirs. Groups nest. A disabled group has no effect.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class SortingGroup : public Component {
 public:
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // When it was last enabled; of two units that sort alike, the earlier one is drawn first.
  std::uint64_t submissionStamp() const { return stamp_; }

 protected:
  void OnEnable() override;

 private:
  std::string sortingLayerName_{"Default"};
  int sortingOrder_ = 0;
  std::uint64_t stamp_ = 0;
};

}  // namespace engine
