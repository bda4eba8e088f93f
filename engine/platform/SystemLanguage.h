#pragma once
// The device's system language. It is read from the user's preferred locales
// as SDL reports them (the operating system's own list, most preferred first);
// when SDL has no list, from the locale variables (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG). A run may override it. Where the preferred locales come
// from can be replaced, so tests can stand in for the operating system.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

enum class SystemLanguage { English, Chinese, ChineseSimplified, ChineseTraditional, Japanese, Unknown };

class SystemLanguageInfo {
 public:
  // Gives the preferred locales, most preferred first ("zh_TW", "ja", "en_US"); empty when unknown.
  using LocalesSource = Delegate<std::vector<std::string>()>;

  // The override when set; else the first preferred locale; else the first locale variable that is set;
  // else English.
  static SystemLanguage Get();
  // Maps a locale name such as "zh_CN.UTF-8", "zh-Hant" or "ja_JP" to a language.
  static SystemLanguage FromLocale(std::string_view locale);
  static void SetOverride(std::optional<SystemLanguage> language) { override_ = language; }

  // The preferred locales from the current source (SDL's list unless replaced).
  static std::vector<std::string> PreferredLocales();
  // Replaces the source of the preferred locales; an empty source restores SDL's.
  static void SetPreferredLocalesSource(LocalesSource source) { localesSource_ = std::move(source); }
  // SDL's list as "language" or "language_COUNTRY"; empty when this SDL cannot tell (before 2.0.14) or the
  // platform gives nothing.
  static std::vector<std::string> SdlPreferredLocales();

 private:
  static inline std::optional<SystemLanguage> override_;
  static inline LocalesSource localesSource_;
};

}  // namespace engine
