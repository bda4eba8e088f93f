/*
 * Builds an asset value from an entry path and shared bytes, deriving its name and kind from the
 * path.
 */
#include "engine/assets/Asset.h"

#include <utility>

#include "engine/assets/AssetName.h"

namespace engine {

// The name and kind read the member path_, since the parameter has been moved from; path_ must
// therefore stay declared before them.
Asset::Asset(std::string bundleName, std::string path, std::shared_ptr<const std::string> bytes,
             SpriteInfo sprite)
    : bundleName_(std::move(bundleName)),
      path_(std::move(path)),
      name_(AssetName::Of(path_)),
      kind_(AssetKindOf(path_)),
      bytes_(bytes ? std::move(bytes) : std::make_shared<const std::string>()),
      sprite_(sprite) {}

// The span points into the shared string and is valid only while someone holds those bytes.
std::span<const std::byte> Asset::Data() const {
  return {reinterpret_cast<const std::byte*>(bytes_->data()), bytes_->size()};
}

}  // namespace engine
