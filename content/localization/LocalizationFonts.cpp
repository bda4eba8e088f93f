/*
 * Resolves a font name to a font and puts it on a text: both ApplyTo overloads go through ForTable
 * to Load, which asks the installed provider or else the station.
 */
#include "content/localization/LocalizationFonts.h"

#include "content/localization/LocalizationSource.h"
#include "content/resources/ResourceStation.h"
#include "content/tables/LocalizationTable.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

std::shared_ptr<engine::Font> LocalizationFonts::Load(const std::string& fontName) {
  // A provider's nullptr is not recorded in missing_, so the provider is asked again on every
  // call.
  return provider_ ? provider_(fontName) : LoadFromStation(fontName);
}

std::shared_ptr<engine::Font> LocalizationFonts::ForTable(const LocalizationTable& table) {
  return Load(table.FontName());
}

bool LocalizationFonts::ApplyTo(engine::UI::Text& text, const LocalizationTable& table) {
  auto font = ForTable(table);
  if (!font) return false;
  text.SetFont(std::move(font));
  return true;
}

bool LocalizationFonts::ApplyTo(engine::UI::Text& text) { return ApplyTo(text, LocalizationSource::Table()); }

std::shared_ptr<engine::Font> LocalizationFonts::LoadFromStation(const std::string& fontName) {
  // One failed load makes the name give nullptr until ClearCache, even if the bundle could supply
  // it later.
  if (missing_.contains(fontName)) return nullptr;
  auto font = ResourceStation::LoadAsset<FontPtr>(eBundle::font, fontName);
  if (!font) {
    missing_.insert(fontName);
    OVLog::ErrorFormat("Font {0} cannot be had from the bundle {1}; texts keep their font", fontName,
                       ToName(eBundle::font));
  }
  return font;
}
