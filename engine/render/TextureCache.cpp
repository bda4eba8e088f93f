#include "engine/render/TextureCache.h"

#include "engine/render/Image.h"

namespace engine {

Texture* TextureCache::Get(const Image& image, TextureVariant variant) {
  Entry& entry = entries_[{&image, variant}];
  // A dead entry at the same address belongs to an earlier image: upload again.
  // A failed upload is not retried until the pixels change, so a bad image logs once.
  const bool same = !entry.image.expired() && entry.image.lock().get() == &image;
  if (same && entry.version == image.version()) return entry.texture.get();
  entry.image = image.weak_from_this();
  entry.version = image.version();
  entry.texture = Texture::FromImage(owner_, image, variant);
  ++uploads_;
  return entry.texture.get();
}

void TextureCache::CollectDead() {
  std::erase_if(entries_, [](const auto& item) { return item.second.image.expired(); });
}

}  // namespace engine
