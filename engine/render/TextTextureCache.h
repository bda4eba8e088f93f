#pragma once
// Rasterised pieces of text of one render target, so that a label drawn
// every frame is rasterised once, not once per frame. Keyed by font, pixel
// size and text; pieces are rasterised in white and tinted when drawn, so a
// colour change or a fade reuses the same picture. Bounded: at the end of
// each draw the least recently used pieces beyond the capacity are let go,
// never one that was used in that draw.

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

class Font;
class RenderTarget;

class TextTextureCache {
 public:
  static constexpr std::size_t kDefaultCapacity = 512;

  explicit TextTextureCache(RenderTarget& owner, std::size_t capacity = kDefaultCapacity)
      : owner_(owner), capacity_(capacity) {}
  TextTextureCache(const TextTextureCache&) = delete;
  TextTextureCache& operator=(const TextTextureCache&) = delete;

  // The picture of the text; nullptr for empty text or when it cannot be rasterised.
  Texture* Get(Font& font, int size, std::string_view text);

  std::size_t size() const { return entries_.size(); }
  std::size_t capacity() const { return capacity_; }
  void SetCapacity(std::size_t capacity) { capacity_ = capacity; }
  // How many pieces were rasterised so far.
  std::uint64_t rasterizeCount() const { return rasterized_; }
  // Lets go of what exceeds the capacity (the target calls it at the end of each draw).
  void EndFrame();
  void Clear();

 private:
  struct KeyView {
    const Font* font;
    int size;
    std::string_view text;
    friend bool operator==(const KeyView&, const KeyView&) = default;
  };
  struct Key {
    const Font* font;
    int size;
    std::string text;
    KeyView view() const { return {font, size, text}; }
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& k) const;
    std::size_t operator()(const Key& k) const { return (*this)(k.view()); }
  };
  struct Equal {
    using is_transparent = void;
    bool operator()(const KeyView& a, const KeyView& b) const { return a == b; }
    bool operator()(const Key& a, const KeyView& b) const { return a.view() == b; }
    bool operator()(const KeyView& a, const Key& b) const { return a == b.view(); }
    bool operator()(const Key& a, const Key& b) const { return a.view() == b.view(); }
  };
  struct Entry {
    Key key;
    std::weak_ptr<const Font> font;
    std::unique_ptr<Texture> texture;
    std::uint64_t lastFrame = 0;
  };
  using Order = std::list<Entry>;  // most recently used first

  RenderTarget& owner_;
  std::size_t capacity_;
  Order order_;
  std::unordered_map<Key, Order::iterator, Hash, Equal> entries_;
  std::uint64_t rasterized_ = 0;
};

}  // namespace engine
