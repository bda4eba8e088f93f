/*
 * Keeps a list of entries in order of use and a hash map from key to list position, which must
 * change together. Get moves or inserts entries at the front and EndFrame drops them from the
 * back. A returned pointer lasts only until its entry is dropped.
 */
#include "engine/render/TextTextureCache.h"

#include <SDL.h>

#include <functional>

#include "engine/render/Font.h"
#include "engine/render/RenderTarget.h"

namespace engine {

std::size_t TextTextureCache::Hash::operator()(const KeyView& k) const {
  std::size_t h = std::hash<std::string_view>{}(k.text);
  h ^= std::hash<const void*>{}(k.font) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  h ^= std::hash<int>{}(k.size) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

Texture* TextTextureCache::Get(Font& font, int size, std::string_view text) {
  if (text.empty()) return nullptr;
  // Looking up by view copies no text; a string is made only for a new entry.
  const KeyView view{&font, size, text};
  if (auto it = entries_.find(view); it != entries_.end()) {
    Entry& entry = *it->second;
    // The same address may now hold another font; only a live match counts.
    if (entry.font.lock().get() == &font) {
      entry.lastFrame = owner_.frame();
      order_.splice(order_.begin(), order_, it->second);
      return entry.texture.get();
    }
    // The list entry goes first, since its position is read from the map entry that the next line
    // removes.
    order_.erase(it->second);
    entries_.erase(it);
  }
  auto* surface = static_cast<SDL_Surface*>(font.RasterizeNative(size, text));
  std::unique_ptr<Texture> texture;
  if (surface) {
    texture = Texture::FromNativeSurface(owner_, surface, text);
    SDL_FreeSurface(surface);
  }
  ++rasterized_;
  // Failures are kept too, so a string the font cannot draw is not retried every frame.
  order_.push_front(
      Entry{Key{&font, size, std::string(text)}, font.weak_from_this(), std::move(texture), owner_.frame()});
  entries_.emplace(order_.front().key, order_.begin());
  return order_.front().texture.get();
}

void TextTextureCache::EndFrame() {
  const std::uint64_t now = owner_.frame();
  // The back is the least recently used entry, so the loop stops once it carries the current
  // frame, even if the cache is still over capacity.
  while (entries_.size() > capacity_ && !order_.empty() && order_.back().lastFrame != now) {
    entries_.erase(order_.back().key);
    order_.pop_back();
  }
}

void TextTextureCache::Clear() {
  entries_.clear();
  order_.clear();
}

}  // namespace engine
