#pragma once
// The asset resolver templates use once the resource station is initialised:
// a sprite, font or JSON text a template names by bundle and asset comes
// from the station's caches, loaded and filed on first use, so a template
// and the code around it share one copy of every asset. A bundle name that
// is no bundle of the game resolves to nothing, with a line.

#include <memory>
#include <optional>
#include <string>

#include "engine/template/TemplateAssets.h"

class StationTemplateAssets : public engine::TemplateAssets {
 public:
  std::shared_ptr<const engine::Sprite> Sprite(const std::string& bundle, const std::string& asset) override;
  std::shared_ptr<engine::Font> Font(const std::string& bundle, const std::string& asset) override;
  std::optional<std::string> Json(const std::string& bundle, const std::string& asset) override;
};
