/*
 * Answers a template's request for a sprite, font or JSON text by turning the bundle name into an
 * eBundle member and passing it on to ResourceStation::LoadAsset. An unknown bundle stops at
 * Known, before any cache or archive is touched.
 */
#include "content/resources/StationTemplateAssets.h"

#include "content/resources/ResourceStation.h"
#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

namespace {

std::optional<eBundle> Known(const std::string& bundle, const std::string& asset) {
  const auto member = BundleFromName(bundle);
  // BundleFromName finds "None" as a member, so it is refused here by hand.
  if (!member || *member == eBundle::None) {
    OVLog::WarnFormat("Template asset {0}/{1}: {0} is not a bundle of the game", bundle, asset);
    return std::nullopt;
  }
  return member;
}

}  // namespace

std::shared_ptr<const engine::Sprite> StationTemplateAssets::Sprite(const std::string& bundle,
                                                                    const std::string& asset) {
  const auto member = Known(bundle, asset);
  return member ? ResourceStation::LoadAsset<SpritePtr>(*member, asset) : nullptr;
}

std::shared_ptr<engine::Font> StationTemplateAssets::Font(const std::string& bundle,
                                                          const std::string& asset) {
  const auto member = Known(bundle, asset);
  return member ? ResourceStation::LoadAsset<FontPtr>(*member, asset) : nullptr;
}

std::optional<std::string> StationTemplateAssets::Json(const std::string& bundle, const std::string& asset) {
  const auto member = Known(bundle, asset);
  if (!member) return std::nullopt;
  const TextAssetPtr text = ResourceStation::LoadAsset<TextAssetPtr>(*member, asset);
  // Null when the asset is missing or is filed under its key as another type.
  if (!text) return std::nullopt;
  return text->text();
}
