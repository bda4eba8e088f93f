#pragma once
// Where templates get the assets their fields name: sprites, fonts and JSON
// texts (templates themselves) by bundle and asset name. Implementations
// cache what they load, so instantiating a template again costs a lookup,
// and say in their own log line why an asset is missing; a missing asset
// is nullptr (or nothing) and the field keeps its default. The default
// resolver reads the built bundles (BundleTemplateAssets); the content
// layer's resource station installs its own with Template::SetAssets.

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Font;
class Sprite;

class TemplateAssets {
 public:
  virtual ~TemplateAssets() = default;

  virtual std::shared_ptr<const ::engine::Sprite> Sprite(const std::string& bundle,
                                                         const std::string& asset) = 0;
  virtual std::shared_ptr<::engine::Font> Font(const std::string& bundle, const std::string& asset) = 0;
  // The text of a JSON asset.
  virtual std::optional<std::string> Json(const std::string& bundle, const std::string& asset) = 0;
};

}  // namespace engine
