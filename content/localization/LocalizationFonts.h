#pragma once
// The fonts that have the glyphs of each language. A font is asked for by its
// asset name (LocalizationTable::FontName()). By default it is the resource
// station's font of the "font" bundle (ResourceStation::LoadAsset, cached
// under font_<name>), so the font preloaded at start-up is the very one every
// text draws with; a name that cannot be had is remembered, so a missing font
// is logged once and its bundle not opened again. Tests may install a
// provider of their own.
//
// A font that cannot be had leaves a text's font as laid out. Main thread only.

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "framework/prefs/eLanguage.h"

namespace engine {
class Font;
namespace UI {
class Text;
}
}  // namespace engine

class LocalizationTable;

class LocalizationFonts {
 public:
  // Gives the font of an asset name; nullptr when there is none.
  using Provider = engine::Delegate<std::shared_ptr<engine::Font>(const std::string& fontName)>;
  // Replaces where fonts come from; an empty provider restores the resource station's fonts.
  static void SetProvider(Provider provider) { provider_ = std::move(provider); }

  // The font of that asset name, or nullptr.
  static std::shared_ptr<engine::Font> Load(const std::string& fontName);
  // The font of the table's language, or nullptr.
  static std::shared_ptr<engine::Font> ForTable(const LocalizationTable& table);

  // Gives the text the font of the table's language; false (the font left as it is) when there is none.
  static bool ApplyTo(engine::UI::Text& text, const LocalizationTable& table);
  // The same with the game's table (LocalizationSource).
  static bool ApplyTo(engine::UI::Text& text);

  // True for the two Chinese languages, whose texts built in code switch to the language's font.
  static bool IsChinese(eLanguage language) {
    return language == eLanguage::ZH_TW || language == eLanguage::ZH_CH;
  }

  // The default: the resource station's font of that name from the "font" bundle.
  static std::shared_ptr<engine::Font> LoadFromStation(const std::string& fontName);
  // Forgets the names that could not be had (tests, and a restart of the content).
  static void ClearCache() { missing_.clear(); }

 private:
  static inline Provider provider_;
  // Names the station had no font for; asked again, they give nullptr at once.
  static inline std::set<std::string, std::less<>> missing_;
};
