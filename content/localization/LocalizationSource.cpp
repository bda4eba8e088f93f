/*
 * Chooses the table that answers for texts and switches its language. The current language lives
 * only in that table, so a provider that returns another table also brings its own language.
 */
#include "content/localization/LocalizationSource.h"

#include "content/resources/ResourceStation.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"

using Orvane::Framework::OVLog;

LocalizationTable& LocalizationSource::Table() {
  if (!provider_) return *ResourceStation::LoadJson<LocalizationTable>();
  if (LocalizationTable* table = provider_()) return *table;
  if (!empty_) empty_ = std::make_unique<LocalizationTable>();
  return *empty_;
}

void LocalizationSource::ChangeLanguage(eLanguage language) {
  if (ToName(language).empty()) {
    OVLog::WarnFormat("ChangeLanguage: {0} is not a language of the game; the language stays",
                      static_cast<int>(language));
    return;
  }
  LocalizationTable& table = Table();
  if (table.language == language) return;
  // The table and the preference change before Invoke, so a listener asking for its text again
  // already gets the new language.
  table.language = language;
  PlayerPrefsSystem::SetNowLanguage(language);
  OVLog::InfoFormat("Language changed to {0}", ToName(language));
  languageChanged_.Invoke(language);
}

void LocalizationSource::Reset() {
  provider_ = {};
  empty_.reset();
  languageChanged_.Clear();
}
