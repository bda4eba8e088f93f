#pragma once
// The default asset resolver of templates: opens the bundle files in a
// folder (AppPaths::StreamingAssetsPath() unless told otherwise) and turns
// their assets into sprites (the whole picture, with the pivot and pixels
// per unit of its sprite sidecar), fonts and JSON texts. Bundles, sprites
// and fonts are kept once loaded, and so are failures, so a missing asset
// is looked for and logged once.

#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include "engine/template/TemplateAssets.h"

namespace engine {

class Asset;
class AssetBundle;

class BundleTemplateAssets : public TemplateAssets {
 public:
  // An empty folder means AppPaths::StreamingAssetsPath() at the time of each lookup.
  explicit BundleTemplateAssets(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

  std::shared_ptr<const ::engine::Sprite> Sprite(const std::string& bundle,
                                                 const std::string& asset) override;
  std::shared_ptr<::engine::Font> Font(const std::string& bundle, const std::string& asset) override;
  std::optional<std::string> Json(const std::string& bundle, const std::string& asset) override;

  // Forgets every bundle and asset loaded so far.
  void Clear();

 private:
  using Key = std::pair<std::string, std::string>;  // bundle file path, asset name

  std::filesystem::path BundlePath(const std::string& bundle) const;
  std::shared_ptr<AssetBundle> Bundle(const std::string& bundle);
  std::optional<Asset> Load(const std::string& bundle, const std::string& asset);

  std::filesystem::path folder_;
  std::map<std::string, std::shared_ptr<AssetBundle>> bundles_;  // by file path; null when it failed
  std::map<Key, std::shared_ptr<const ::engine::Sprite>> sprites_;
  std::map<Key, std::shared_ptr<::engine::Font>> fonts_;
};

}  // namespace engine
