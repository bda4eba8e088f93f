/*
 * Finds the font for a language table and puts it on UI texts. A table's font name goes through
 * Load to the installed provider or, when there is none, to a cached read of the font bundle.
 * ApplyTo ends that path and touches the text only when a font came back. Provider and cache are
 * static, so all callers share them, and Load does not cache what an installed provider returns.
 */
#include "content/localization/LocalizationFonts.h"

#include "content/localization/LocalizationSource.h"
#include "content/tables/LocalizationTable.h"
#include "engine/assets/AssetBundle.h"
#include "engine/platform/AppPaths.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

namespace {

std::shared_ptr<engine::Font> MakeFont(const std::string& fontName) {
  const auto path = engine::AppPaths::StreamingAssetsPath() / std::string(LocalizationFonts::kFontBundle);
  const auto bundle = engine::AssetBundle::LoadFromFile(path);
  if (!bundle) {
    OVLog::ErrorFormat("Font {0}: the bundle {1} cannot be opened; texts keep their font", fontName,
                       path.string());
    return nullptr;
  }
  const auto asset = bundle->LoadAsset(fontName);
  if (!asset) {
    OVLog::ErrorFormat("Font {0} is not in the bundle {1}; texts keep their font", fontName, path.string());
    return nullptr;
  }
  // The font copies the bytes, so the bundle may close when this returns.
  auto font = engine::Font::FromBytes(asset->Text(), fontName);
  // Unlike the two failures above, this one needs no return of its own: font is already null and
  // is passed on below.
  if (!font) {
    OVLog::ErrorFormat("Font {0} in the bundle {1} ({2}) is not a usable font; texts keep their font",
                       fontName, path.string(), asset->Path());
  }
  return font;
}

}  // namespace

std::shared_ptr<engine::Font> LocalizationFonts::Load(const std::string& fontName) {
  // An installed provider has the last word: if it returns nullptr, the bundle is not tried.
  return provider_ ? provider_(fontName) : LoadFromFontBundle(fontName);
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

std::shared_ptr<engine::Font> LocalizationFonts::LoadFromFontBundle(const std::string& fontName) {
  // The test is for an entry, not for a usable font, so a name stored with nullptr returns here
  // without opening the bundle again until ClearCache.
  if (const auto it = cache_.find(fontName); it != cache_.end()) return it->second;
  auto font = MakeFont(fontName);
  cache_.emplace(fontName, font);
  return font;
}
