#pragma once
// The fonts that have the glyphs of each language. A font is asked for by its
// asset name (LocalizationTable::FontName()) from a font provider; the default
// provider reads the asset from the "font" bundle and keeps every font it
// made, and also remembers a name it could not make, so a missing font is
// logged once. The resource station replaces the provider with its own cached
// loading when it comes up.
//
// A font that cannot be had leaves a text's font as laid out. Main thread only.

#include <map>
#include <memory>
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
  static constexpr std::string_view kFontBundle = "font";

  // Gives the font of an asset name; nullptr when there is none.
  using Provider = engine::Delegate<std::shared_ptr<engine::Font>(const std::string& fontName)>;
  // Replaces where fonts come from; an empty provider restores reading the "font" bundle.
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

  // The default provider: the asset of that name in the "font" bundle, made a font once and kept.
  static std::shared_ptr<engine::Font> LoadFromFontBundle(const std::string& fontName);
  // Forgets the fonts the default provider made and the names it could not make.
  static void ClearCache() { cache_.clear(); }

 private:
  static inline Provider provider_;
  // Per asset name the font made, or nullptr when it could not be made.
  static inline std::map<std::string, std::shared_ptr<engine::Font>, std::less<>> cache_;
};
