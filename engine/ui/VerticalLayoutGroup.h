#pragma once
// Stacks the children from the top down (the rows of a list).

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::UI {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine::UI
