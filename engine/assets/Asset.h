#pragma once
// One asset as a bundle gives it: its name (the entry's file name without
// extension), its kind, and its raw bytes. The bytes are read from the
// archive once, the first time the asset is loaded, and shared by every copy
// of this value, so an asset stays usable after its bundle was closed.
// Pictures also carry their sprite settings (see SpriteInfo). Turning the
// bytes into a sprite, a sound clip or a font is the job of the layers that
// own those types (see AssetBundle::RegisterDecoder).

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/AssetKind.h"
#include "engine/assets/SpriteInfo.h"

namespace engine {

class Asset {
 public:
  // `path` is the entry's path inside the bundle; the name and kind follow from it. Null bytes read as
  // empty. Decoders can be tested with assets made here directly, without an archive.
  Asset(std::string bundleName, std::string path, std::shared_ptr<const std::string> bytes,
        SpriteInfo sprite = {});

  const std::string& Name() const { return name_; }
  const std::string& Path() const { return path_; }
  const std::string& BundleName() const { return bundleName_; }
  AssetKind Kind() const { return kind_; }

  // The raw bytes, shared (never null).
  const std::shared_ptr<const std::string>& Bytes() const { return bytes_; }
  std::string_view Text() const { return *bytes_; }
  std::span<const std::byte> Data() const;
  std::size_t Size() const { return bytes_->size(); }

  // Pivot and pixels per unit of a picture (the defaults for other kinds).
  const SpriteInfo& Sprite() const { return sprite_; }

 private:
  std::string bundleName_;
  std::string path_;
  std::string name_;
  AssetKind kind_;
  std::shared_ptr<const std::string> bytes_;
  SpriteInfo sprite_;
};

}  // namespace engine
