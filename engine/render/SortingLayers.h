#pragma once
// The named sorting layers in drawing order: a renderer on a later layer is
// drawn over one on an earlier layer whatever their orders. The game's
// layers, back to front:
//   "BackGround"  the stage background, behind everything
//   "Default"     anything not placed on purpose
//   "Platform"    the platform stack and its connectors
//   "Object"      cats, boxes and what stands on the platforms
//   "Object_Drag" the cat being dragged, above every resting object
//   "MainUI"      world-space pieces of the interface, in front of the field
// A name that is not registered is drawn as "Default" and logged once.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  static constexpr std::string_view kDefault = "Default";

  // The game's layers, in the order above.
  SortingLayers();
  explicit SortingLayers(std::vector<std::string> namesBackToFront);

  // The layer's place in the drawing order ("Default"'s for unknown names).
  int ValueOf(std::string_view name);
  bool Contains(std::string_view name) const { return values_.contains(std::string(name)); }
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
  std::unordered_map<std::string, int> values_;
  std::unordered_set<std::string> reported_;
  int defaultValue_ = 0;
};

}  // namespace engine
