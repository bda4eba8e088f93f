#pragma once
// The device's system language. On the desktop it comes from the locale
// variables (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); a run may override it.

#include <optional>
#include <string_view>

namespace engine {

enum class SystemLanguage { English, Chinese, ChineseSimplified, ChineseTraditional, Japanese, Unknown };

class SystemLanguageInfo {
 public:
  static SystemLanguage Get();
  // Maps a locale name such as "zh_CN.UTF-8", "zh-Hant" or "ja_JP" to a language.
  static SystemLanguage FromLocale(std::string_view locale);
  static void SetOverride(std::optional<SystemLanguage> language) { override_ = language; }

 private:
  static inline std::optional<SystemLanguage> override_;
};

}  // namespace engine
