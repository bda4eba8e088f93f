/*
 * Finds the system language by trying sources in a fixed order and mapping the first usable locale
 * name to an enum value. An override ends the search at once, then come the preferred locales,
 * then the environment variables. All names pass through FromLocale, which brings them into one
 * spelling before matching prefixes.
 */
#include "engine/platform/SystemLanguage.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#if SDL_VERSION_ATLEAST(2, 0, 14)
#include <SDL_locale.h>
#endif

namespace engine {

SystemLanguage SystemLanguageInfo::FromLocale(std::string_view locale) {
  std::string name(locale);
  // The parameter is unsigned char because tolower is undefined for negative values, which bytes
  // above 127 can be in a plain char.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  std::replace(name.begin(), name.end(), '-', '_');
  if (name.empty() || name == "c" || name == "posix") return SystemLanguage::English;
  if (name.starts_with("ja")) return SystemLanguage::Japanese;
  if (name.starts_with("zh")) {
    // Script tags win over regions: zh_Hant_HK is traditional, zh_Hans_SG simplified.
    if (name.find("hant") != std::string::npos) return SystemLanguage::ChineseTraditional;
    if (name.find("hans") != std::string::npos) return SystemLanguage::ChineseSimplified;
    // Prefix matching ignores whatever follows the region: "zh_CN.UTF-8" becomes "zh_cn.utf_8" and
    // still matches "zh_cn" below.
    if (name.starts_with("zh_tw") || name.starts_with("zh_hk") || name.starts_with("zh_mo"))
      return SystemLanguage::ChineseTraditional;
    if (name.starts_with("zh_cn") || name.starts_with("zh_sg")) return SystemLanguage::ChineseSimplified;
    // Reached by a bare "zh" or by a region not listed above.
    return SystemLanguage::Chinese;
  }
  if (name.starts_with("en")) return SystemLanguage::English;
  return SystemLanguage::Unknown;
}

std::vector<std::string> SystemLanguageInfo::SdlPreferredLocales() {
  std::vector<std::string> locales;
#if SDL_VERSION_ATLEAST(2, 0, 14)
  // SDL asks the operating system directly; it needs no SDL_Init.
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (list == nullptr) return locales;
  // SDL ends the list with an entry whose language is null.
  for (const SDL_Locale* entry = list; entry->language != nullptr; ++entry) {
    std::string locale = entry->language;
    if (entry->country != nullptr && *entry->country != '\0') locale += std::string("_") + entry->country;
    if (!locale.empty()) locales.push_back(std::move(locale));
  }
  // The strings were copied above, and this one call frees the list together with its entries.
  SDL_free(list);
#endif
  return locales;
}

std::vector<std::string> SystemLanguageInfo::PreferredLocales() {
  return localesSource_ ? localesSource_() : SdlPreferredLocales();
}

SystemLanguage SystemLanguageInfo::Get() {
  if (override_) return *override_;
  // The device language is the user's first choice, whatever comes after it.
  for (const std::string& locale : PreferredLocales()) {
    // The first non-empty name decides even when it maps to Unknown: "fr_FR" followed by "ja_JP"
    // gives Unknown, not Japanese.
    if (!locale.empty()) return FromLocale(locale);
  }
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) {
      std::string_view first(value);
      // "ja:en" is cut to "ja". Without a colon find returns npos, and substr then keeps the whole
      // text.
      first = first.substr(0, first.find(':'));  // LANGUAGE may list several
      return FromLocale(first);
    }
  }
  return SystemLanguage::English;
}

}  // namespace engine
