/*
 * Keeps the lists of renderers and cameras free of nulls and duplicates while preserving the order
 * of adding.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

namespace engine {

namespace {
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
}  // namespace

void RenderRegistry::Add(Renderer* renderer) { AddOnce(renderers_, renderer); }
void RenderRegistry::Remove(Renderer* renderer) { std::erase(renderers_, renderer); }
void RenderRegistry::Add(Camera* camera) { AddOnce(cameras_, camera); }
// Does nothing for a camera that is not listed, as when one is disabled first and then destroyed.
void RenderRegistry::Remove(Camera* camera) { std::erase(cameras_, camera); }

}  // namespace engine
