/*
 * Indexes a zip archive once when it is opened, then serves raw and decoded assets from a fixed
 * list of entries. The constructor settles shared names and pairs pictures with their sidecars;
 * after that byName_ maps a name to a position in entries_. A request by name passes
 * RefuseWhenUnloaded, then Find, then Load, and LoadDecoded adds the decoder step on top. Each
 * entry keeps its own bytes, read failure and decode result, so repeated requests do not repeat
 * the work. The refusal has to come first, because Load reads through archive_ without checking
 * it.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "engine/assets/AssetName.h"
#include "engine/core/Console.h"

namespace engine {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) {
    Console::LogError("AssetBundle: bundle file not found: " + path.string());
    return nullptr;
  }
  if (!std::filesystem::is_regular_file(status)) {
    Console::LogError("AssetBundle: " + path.string() + " is not a file, so it is no bundle");
    return nullptr;
  }
  // Checked before the archive is opened so that a file of 0 bytes gets a message of its own.
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size == 0) {
    Console::LogError("AssetBundle: bundle file " + path.string() +
                      " is empty (0 bytes), not a zip archive; it was cut off or never written");
    return nullptr;
  }
  std::string error;
  auto archive = ZipArchive::Open(path, error);
  if (!archive) {
    Console::LogError("AssetBundle: cannot open bundle " + path.string() + " (" + std::to_string(size) +
                      " bytes): " + error + "; the file is truncated, damaged or not a zip archive");
    return nullptr;
  }
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<AssetBundle>(new AssetBundle(path, std::move(archive)));
}

AssetBundle::AssetBundle(std::filesystem::path path, std::unique_ptr<ZipArchive> archive)
    : path_(std::move(path)), name_(path_.filename().string()), archive_(std::move(archive)) {
  std::vector<const ZipArchive::Entry*> files;
  std::map<std::string, const ZipArchive::Entry*, std::less<>> sidecars;
  for (const auto& file : archive_->Entries()) {
    // Sidecars are set aside by path first, because the archive may list one before or after its
    // picture.
    if (AssetName::IsSidecar(file.path)) {
      sidecars.emplace(file.path, &file);
    } else {
      files.push_back(&file);
    }
  }
  // Entry-path order makes the winner of a shared name the same whatever order the archive lists them in.
  std::sort(files.begin(), files.end(),
            [](const auto* a, const auto* b) { return AssetName::Wins(a->path, b->path); });
  for (const auto* file : files) {
    std::string name = AssetName::Of(file->path);
    // The files are sorted, so the first to claim a name keeps it. With "a.json" and "a.png", the
    // name "a" goes to "a.json", and "a.png" gets no entry at all.
    if (const auto taken = byName_.find(name); taken != byName_.end()) {
      Console::LogWarning("AssetBundle " + name_ + ": " + Quoted(name) + " names both " +
                          entries_[taken->second].file.path + " and " + file->path + "; " +
                          entries_[taken->second].file.path + " is used");
      continue;
    }
    Entry entry;
    entry.file = *file;
    entry.name = name;
    // Only pictures look for a sidecar: "cats/x.png" takes "cats/x.sprite.json" from the same
    // folder. A sidecar that no picture asks for is dropped without a line.
    if (AssetKindOf(file->path) == AssetKind::Image) {
      if (const auto sidecar = sidecars.find(AssetName::SidecarFor(file->path)); sidecar != sidecars.end()) {
        entry.sidecar = *sidecar->second;
      }
    }
    // The size before the push is the index the new entry will get, so this must come before
    // push_back.
    byName_.emplace(std::move(name), entries_.size());
    entries_.push_back(std::move(entry));
  }
}

AssetBundle::~AssetBundle() = default;

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& entry : entries_) names.push_back(entry.name);
  return names;
}

bool AssetBundle::Contains(std::string_view name) const { return byName_.find(name) != byName_.end(); }

// After Unload this refuses even an asset whose bytes are still kept in its entry.
std::optional<Asset> AssetBundle::LoadAsset(std::string_view name) {
  if (RefuseWhenUnloaded("LoadAsset(" + Quoted(name) + ")")) return std::nullopt;
  Entry* entry = Find(name);
  if (!entry) return std::nullopt;
  return Load(*entry);
}

std::vector<Asset> AssetBundle::LoadAllAssets() {
  std::vector<Asset> assets;
  if (RefuseWhenUnloaded("LoadAllAssets()")) return assets;
  assets.reserve(entries_.size());
  for (auto& entry : entries_) {
    if (auto asset = Load(entry)) assets.push_back(std::move(*asset));
  }
  return assets;
}

// Both forms close the archive, and Unload(true) may follow an earlier Unload(false) to drop the
// kept copies. Names stay listed, since entries_ and byName_ are left alone.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  archive_.reset();
  if (!unloadAllLoadedObjects) return;
  for (auto& entry : entries_) {
    entry.loaded.reset();
    entry.decoded.reset();
    entry.decodeTried = false;
  }
}

// A replacement only reaches assets not decoded yet; entries that already hold a result keep it.
void AssetBundle::RegisterDecoder(AssetKind kind, Decoder decoder) { decoders_[kind] = std::move(decoder); }

void AssetBundle::UnregisterDecoder(AssetKind kind) { decoders_.erase(kind); }

// An empty delegate counts as no decoder, the same test LoadDecoded makes.
bool AssetBundle::HasDecoder(AssetKind kind) {
  const auto it = decoders_.find(kind);
  return it != decoders_.end() && static_cast<bool>(it->second);
}

// The pointer stays valid for the life of the bundle because entries_ does not grow after the
// constructor.
AssetBundle::Entry* AssetBundle::Find(std::string_view name) {
  const auto it = byName_.find(name);
  if (it == byName_.end()) {
    Console::LogWarning("AssetBundle " + name_ + ": no asset named " + Quoted(name));
    return nullptr;
  }
  return &entries_[it->second];
}

// Answers from the kept asset if there is one, else from the kept failure, and reads the archive
// only when there is neither. The caller must have made sure that archive_ is still open. A
// damaged asset is logged again on each request but read only once.
std::optional<Asset> AssetBundle::Load(Entry& entry) {
  if (entry.loaded) return entry.loaded;
  if (entry.failure.empty()) {
    std::string error;
    if (auto bytes = archive_->Read(entry.file, error)) {
      entry.loaded.emplace(name_, entry.file.path, std::make_shared<const std::string>(std::move(*bytes)),
                           ReadSprite(entry));
      return entry.loaded;
    }
    // An empty failure means reading has not failed yet, so a failure without a message needs some
    // text here, or the next call would read again.
    entry.failure = error.empty() ? "unreadable" : error;
  }
  Console::LogError("AssetBundle " + name_ + ": asset " + Quoted(entry.name) + " (" + entry.file.path +
                    ") is damaged and was not loaded: " + entry.failure);
  return std::nullopt;
}

// A damaged sidecar costs the picture only its settings: the defaults are returned and the picture
// still loads. It runs once per successful load, since the result is kept inside the asset.
SpriteInfo AssetBundle::ReadSprite(const Entry& entry) {
  if (!entry.sidecar) return {};
  const std::string where = name_ + "/" + entry.sidecar->path;
  std::string error;
  const auto text = archive_->Read(*entry.sidecar, error);
  if (!text) {
    Console::LogWarning("Sprite sidecar " + where + " is damaged (" + error +
                        "); using the centre pivot and 100 pixels per unit");
    return {};
  }
  return SpriteInfo::Parse(*text, where);
}

// Returns a pointer to the entry's own std::any, which Unload(true) empties, so the caller should
// copy the value at once, as LoadAsset<T> does.
const std::any* AssetBundle::LoadDecoded(std::string_view name) {
  if (RefuseWhenUnloaded("LoadAsset<T>(" + Quoted(name) + ")")) return nullptr;
  Entry* entry = Find(name);
  if (!entry) return nullptr;
  if (!entry->decodeTried) {
    const auto asset = Load(*entry);
    if (!asset) return nullptr;
    const auto decoder = decoders_.find(asset->Kind());
    if (decoder == decoders_.end() || !decoder->second) {
      // Not remembered as tried: the decoder may be registered later.
      Console::LogError("AssetBundle " + name_ + ": no decoder is registered for " +
                        std::string(AssetKindName(asset->Kind())) + " assets, so " + Quoted(entry->name) +
                        " cannot be decoded");
      return nullptr;
    }
    // Set before the call so that a decoder that throws is not run again. A decoder that asks for
    // this same asset while running gets nullptr instead of recursing.
    entry->decodeTried = true;
    try {
      entry->decoded = decoder->second(*asset);
    } catch (const std::exception& failure) {
      Console::LogError("AssetBundle " + name_ + ": decoding " + Quoted(entry->name) +
                        " threw: " + failure.what());
    } catch (...) {
      Console::LogError("AssetBundle " + name_ + ": decoding " + Quoted(entry->name) + " threw");
    }
  }
  // Reached on the first attempt and on each later request, so an asset that failed to decode is
  // logged every time.
  if (!entry->decoded.has_value()) {
    Console::LogError("AssetBundle " + name_ + ": asset " + Quoted(entry->name) + " (" + entry->file.path +
                      ") does not decode");
    return nullptr;
  }
  return &entry->decoded;
}

// std::any_cast needs the exact type, so asking for a base class of what the decoder made also
// ends here.
void AssetBundle::LogTypeMismatch(std::string_view name, const std::string& wanted,
                                  const std::type_info& made) const {
  Console::LogError("AssetBundle " + name_ + ": asset " + Quoted(name) + " was asked for as " + wanted +
                    " but decodes to " + Demangle(made.name()));
}

bool AssetBundle::RefuseWhenUnloaded(std::string_view what) const {
  if (archive_) return false;
  Console::LogError("AssetBundle " + name_ + ": " + std::string(what) + " after the bundle was unloaded");
  return true;
}

}  // namespace engine
