#pragma once
// The textures one render target made from images, so that each image is
// uploaded once per target (and again only when its pixels change). Entries
// of images that no longer exist are dropped at the start of each draw.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {

class Image;
class RenderTarget;

class TextureCache {
 public:
  explicit TextureCache(RenderTarget& owner) : owner_(owner) {}
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The target's texture of the image; nullptr (logged once by the upload) when it cannot be made.
  Texture* Get(const Image& image, TextureVariant variant = TextureVariant::Normal);
  std::size_t size() const { return entries_.size(); }
  // How many uploads were made so far.
  std::uint64_t uploadCount() const { return uploads_; }
  void CollectDead();
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    std::weak_ptr<const Image> image;
    std::uint64_t version = 0;
    std::unique_ptr<Texture> texture;
  };
  using Key = std::pair<const Image*, TextureVariant>;

  RenderTarget& owner_;
  std::map<Key, Entry> entries_;
  std::uint64_t uploads_ = 0;
};

}  // namespace engine
