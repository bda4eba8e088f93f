/*
 * Resolves a bundle name and an asset name to a sprite, a font or JSON text. Each request goes
 * through Load, which gets the opened bundle from Bundle and asks it for the asset; the request
 * then checks the asset's kind before building anything from it. Sprite and Font look in their own
 * map first and store whatever came out, null included, so a repeated request reaches neither the
 * bundle nor the log. Clear empties the three maps and is what makes a remembered failure be tried
 * again.
 */
#include "engine/template/BundleTemplateAssets.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Console.h"
#include "engine/platform/AppPaths.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace engine {

// The folder is worked out on each call, and the resulting path is part of the cache keys. With an
// empty folder_, a changed streaming assets path therefore leads to new entries instead of old
// hits.
std::filesystem::path BundleTemplateAssets::BundlePath(const std::string& bundle) const {
  return (folder_.empty() ? AppPaths::StreamingAssetsPath() : folder_) / bundle;
}

std::shared_ptr<AssetBundle> BundleTemplateAssets::Bundle(const std::string& bundle) {
  const std::filesystem::path path = BundlePath(bundle);
  auto it = bundles_.find(path.string());
  if (it != bundles_.end()) return it->second;
  // LoadFromFile says why a bundle cannot be opened; remembering the failure keeps it to one line.
  std::shared_ptr<AssetBundle> loaded = AssetBundle::LoadFromFile(path);
  bundles_.emplace(path.string(), loaded);
  return loaded;
}

std::optional<Asset> BundleTemplateAssets::Load(const std::string& bundle, const std::string& asset) {
  std::shared_ptr<AssetBundle> opened = Bundle(bundle);
  if (!opened) return std::nullopt;
  return opened->LoadAsset(asset);
}

std::shared_ptr<const ::engine::Sprite> BundleTemplateAssets::Sprite(const std::string& bundle,
                                                                     const std::string& asset) {
  const Key key{BundlePath(bundle).string(), asset};
  // The test is for the entry, not the pointer: a stored null is a hit and is returned as the
  // answer.
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  std::shared_ptr<const ::engine::Sprite> sprite;
  if (std::optional<Asset> loaded = Load(bundle, asset)) {
    if (loaded->Kind() != AssetKind::Image) {
      Console::LogWarning("Asset " + bundle + "/" + asset + " is " +
                          std::string(AssetKindName(loaded->Kind())) + ", not a picture: no sprite");
    } else if (std::shared_ptr<const Image> image =
                   Image::FromEncodedOnFirstUse(loaded->Bytes(), asset, bundle)) {
      const SpriteInfo& info = loaded->Sprite();
      sprite = ::engine::Sprite::Create(asset, image, RectInt{0, 0, image->width(), image->height()},
                                        info.pivot, info.pixelsPerUnit);
    }
  }
  // Every outcome arrives here, so a missing bundle, a missing asset or a wrong kind is stored as
  // null under the key.
  sprites_.emplace(key, sprite);
  return sprite;
}

std::shared_ptr<::engine::Font> BundleTemplateAssets::Font(const std::string& bundle,
                                                           const std::string& asset) {
  const Key key{BundlePath(bundle).string(), asset};
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  std::shared_ptr<::engine::Font> font;
  if (std::optional<Asset> loaded = Load(bundle, asset)) {
    if (loaded->Kind() != AssetKind::Font) {
      Console::LogWarning("Asset " + bundle + "/" + asset + " is " +
                          std::string(AssetKindName(loaded->Kind())) + ", not a font");
    } else {
      font = ::engine::Font::FromSharedBytes(loaded->Bytes(), asset);
    }
  }
  fonts_.emplace(key, font);
  return font;
}

// Nothing is kept here except the opened bundle: each call loads the asset again, and a wrong kind
// warns each time.
std::optional<std::string> BundleTemplateAssets::Json(const std::string& bundle, const std::string& asset) {
  std::optional<Asset> loaded = Load(bundle, asset);
  if (!loaded) return std::nullopt;
  if (loaded->Kind() != AssetKind::Json) {
    Console::LogWarning("Asset " + bundle + "/" + asset + " is " +
                        std::string(AssetKindName(loaded->Kind())) + ", not JSON");
    return std::nullopt;
  }
  // The text is copied into a string of its own, since the loaded asset is a local that ends with
  // this call.
  return std::string(loaded->Text());
}

// Sprites and fonts already handed out live on through their holders' shared pointers; the next
// request builds new objects.
void BundleTemplateAssets::Clear() {
  bundles_.clear();
  sprites_.clear();
  fonts_.clear();
}

}  // namespace engine
