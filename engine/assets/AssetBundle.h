#pragma once
// One asset bundle: a zip archive of the app package, opened read-only.
// Bundles live in AppPaths::StreamingAssetsPath() and are named exactly by
// their bundle name, without extension ("table", "catsprite"). An asset is
// found by its name, case-sensitively: the entry's file name without folders
// and extension (see AssetName for which entry wins when two share a name).
//
// Bytes are read from the archive the first time an asset is loaded and
// kept, so loading the same asset again reads nothing. Unload(false) closes
// the archive; every Asset value handed out keeps its bytes and stays
// usable, but the bundle loads nothing more. Unload(true) also lets go of
// the bundle's own copies of loaded bytes and decoded objects, so their
// memory is freed once the callers let go of theirs; what a caller holds is
// never revoked, since C++ cannot take back a value it gave away safely.
//
// Decoding is plugged in per asset kind: the drawing layer registers a
// decoder for pictures, the sound layer one for sound clips, and so on.
// LoadAsset<T>(name) hands the asset to its kind's decoder the first time
// and keeps the result, so each asset of a bundle is decoded once.
//
// Bad input never crashes: a missing, empty, truncated or non-zip file gives
// no bundle, and a missing or damaged asset gives an empty result, each with
// a console line naming the bundle and the asset. Main thread only.

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/ZipArchive.h"
#include "engine/core/Delegate.h"
#include "engine/core/TypeName.h"

namespace engine {

class AssetBundle {
 public:
  // Turns an asset's bytes into the object callers ask for; an empty std::any means "does not decode"
  // (the decoder says why in its own log line).
  using Decoder = Delegate<std::any(const Asset&)>;

  // The bundle in that file, or nullptr with an error line when the file is missing, empty, cut off or
  // not a zip archive.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);

  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // The bundle's name: its file name.
  const std::string& Name() const { return name_; }
  const std::filesystem::path& FilePath() const { return path_; }
  // False once unloaded.
  bool IsLoaded() const { return archive_ != nullptr; }

  // Every asset name, in entry-path order (sidecars left out, each name once).
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(std::string_view name) const;

  // The asset of that name; nothing (with a line) when it is absent or damaged, or the bundle was unloaded.
  std::optional<Asset> LoadAsset(std::string_view name);
  // The asset decoded by its kind's decoder, decoded once and kept; T{} (with a line) when the asset is
  // absent or damaged, no decoder is registered for its kind, the decoder fails, or it made another type.
  template <class T>
  T LoadAsset(std::string_view name);
  // Every asset in entry-path order; damaged ones are left out, each with a line.
  std::vector<Asset> LoadAllAssets();
  // Closes the archive (see the top of this file for what stays usable).
  void Unload(bool unloadAllLoadedObjects);

  // The decoder for one kind, shared by all bundles; registering again replaces it.
  static void RegisterDecoder(AssetKind kind, Decoder decoder);
  static void UnregisterDecoder(AssetKind kind);
  static bool HasDecoder(AssetKind kind);

 private:
  struct Entry {
    ZipArchive::Entry file;
    std::string name;
    std::optional<ZipArchive::Entry> sidecar;
    std::optional<Asset> loaded;
    std::string failure;  // why reading failed; it is not tried again
    std::any decoded;
    bool decodeTried = false;
  };

  AssetBundle(std::filesystem::path path, std::unique_ptr<ZipArchive> archive);

  Entry* Find(std::string_view name);
  std::optional<Asset> Load(Entry& entry);
  SpriteInfo ReadSprite(const Entry& entry);
  const std::any* LoadDecoded(std::string_view name);
  void LogTypeMismatch(std::string_view name, const std::string& wanted, const std::type_info& made) const;
  bool RefuseWhenUnloaded(std::string_view what) const;

  std::filesystem::path path_;
  std::string name_;
  std::unique_ptr<ZipArchive> archive_;
  std::vector<Entry> entries_;  // one per asset name, in entry-path order; never resized after opening
  std::map<std::string, std::size_t, std::less<>> byName_;

  static inline std::map<AssetKind, Decoder> decoders_;
};

template <class T>
T AssetBundle::LoadAsset(std::string_view name) {
  static_assert(std::is_default_constructible_v<T> && std::is_copy_constructible_v<T>,
                "LoadAsset<T> returns T{} when there is nothing to give");
  const std::any* decoded = LoadDecoded(name);
  if (!decoded) return T{};
  if (const T* value = std::any_cast<T>(decoded)) return *value;
  LogTypeMismatch(name, TypeName<T>(), decoded->type());
  return T{};
}

}  // namespace engine
