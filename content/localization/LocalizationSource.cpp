/*
 * Hands out the localization table and switches its language, keeping its state in static members.
 * Table() asks the provider when one is set, otherwise uses the table read once from the bundle,
 * and falls back to an empty table, so callers get a reference without a null check.
 * ChangeLanguage writes the language into that same table, stores the preference and then raises
 * the event.
 */
#include "content/localization/LocalizationSource.h"

#include "content/tables/TableLoadError.h"
#include "engine/assets/AssetBundle.h"
#include "engine/platform/AppPaths.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"

using Orvane::Framework::OVLog;

LocalizationTable& LocalizationSource::Table() {
  if (provider_) {
    // A provider that returns nullptr leads to the empty table below, not to the bundle; it is
    // asked again at the next call, so a table that arrives later is picked up.
    if (LocalizationTable* table = provider_()) return *table;
  } else {
    if (!loaded_) {
      loaded_ = LoadFromTableBundle();
      // Not trying again: the bundle does not change while the game runs, and one line says it all.
      if (!loaded_) loaded_ = std::make_unique<LocalizationTable>();
    }
    return *loaded_;
  }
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
  // The table is changed before the event, because listeners such as TextLocalization read the
  // language from the table and ignore the argument.
  table.language = language;
  PlayerPrefsSystem::SetNowLanguage(language);
  OVLog::InfoFormat("Language changed to {0}", ToName(language));
  languageChanged_.Invoke(language);
}

std::unique_ptr<LocalizationTable> LocalizationSource::LoadFromTableBundle() {
  const auto path = engine::AppPaths::StreamingAssetsPath() / std::string(kTableBundle);
  const auto bundle = engine::AssetBundle::LoadFromFile(path);
  if (!bundle) {
    OVLog::ErrorFormat("LocalizationTable: the bundle {0} cannot be opened; every text reads empty",
                       path.string());
    return nullptr;
  }
  const auto asset = bundle->LoadAsset(kTableAsset);
  if (!asset) {
    OVLog::ErrorFormat("LocalizationTable: {0} is not in the bundle {1}; every text reads empty", kTableAsset,
                       path.string());
    return nullptr;
  }
  try {
    return std::make_unique<LocalizationTable>(asset->Text());
  } catch (const TableLoadError& error) {
    OVLog::ErrorFormat(
        "LocalizationTable: {0} in the bundle {1} is not a table ({2}); every text reads empty",
        asset->Path(), path.string(), error.ParserMessage());
    return nullptr;
  }
}

void LocalizationSource::Reset() {
  provider_ = {};
  loaded_.reset();
  empty_.reset();
  languageChanged_.Clear();
}
