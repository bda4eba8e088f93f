/*
 * Turns the back-to-front name list into a map from name to index, and that index is the drawing
 * order.
 */
#include "engine/render/SortingLayers.h"

#include "engine/core/Console.h"

namespace engine {

SortingLayers::SortingLayers()
    : SortingLayers({"BackGround", "Default", "Platform", "Object", "Object_Drag", "MainUI"}) {}

SortingLayers::SortingLayers(std::vector<std::string> namesBackToFront)
    : names_(std::move(namesBackToFront)) {
  // emplace keeps the first entry, so a name listed twice stays at its earlier place.
  for (std::size_t i = 0; i < names_.size(); ++i) values_.emplace(names_[i], static_cast<int>(i));
  // A custom list without "Default" sends unknown names to 0, the backmost layer.
  auto it = values_.find(std::string(kDefault));
  defaultValue_ = it == values_.end() ? 0 : it->second;
}

int SortingLayers::ValueOf(std::string_view name) {
  auto it = values_.find(std::string(name));
  if (it != values_.end()) return it->second;
  if (reported_.insert(std::string(name)).second)
    Console::LogWarning("Sorting layer \"" + std::string(name) +
                        "\" is not registered; drawn as \"Default\"");
  return defaultValue_;
}

}  // namespace engine
