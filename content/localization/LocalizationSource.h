#pragma once
// Where the game's texts come from: the one localization table and the
// language it shows. Until the resource station hands over its table (through
// SetTableProvider), the table is read from the "table" bundle the first time
// a text is asked for, which is after the start-up has written the
// "NowLanguage" preference. A table that cannot be had is replaced by an empty
// one, so every text reads "" and screens keep their laid-out texts.
//
// The language normally stays as the start-up chose it. ChangeLanguage
// switches it while the game runs and tells every listener, so the texts on
// screen (TextLocalization) fill themselves in again. Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "content/tables/LocalizationTable.h"
#include "engine/core/Delegate.h"
#include "framework/prefs/eLanguage.h"

class LocalizationSource {
 public:
  static constexpr std::string_view kTableBundle = "table";
  static constexpr std::string_view kTableAsset = "LocalizationTable";

  // Gives the table to use; nullptr means there is none (texts read "").
  using TableProvider = engine::Delegate<LocalizationTable*()>;
  // Replaces where the table comes from; an empty provider restores reading the "table" bundle.
  static void SetTableProvider(TableProvider provider) { provider_ = std::move(provider); }

  // The table every text is asked of (an empty table when there is none).
  static LocalizationTable& Table();
  // The text of id in the current language ("[r]" made line breaks); "" when there is none.
  static std::string Text(const std::string& id) { return Table().LocalizationText(id); }
  static eLanguage Language() { return Table().language; }

  // Shows every text in another language from now on and stores it as "NowLanguage"; a value outside
  // eLanguage is logged and ignored, the language already shown changes nothing.
  static void ChangeLanguage(eLanguage language);
  // Raised after the language changed, with the new language.
  static engine::Event<void(eLanguage)>& LanguageChanged() { return languageChanged_; }

  // Reads the table from the "table" bundle; nullptr (logged) when the bundle, the asset or its text is
  // unusable.
  static std::unique_ptr<LocalizationTable> LoadFromTableBundle();
  // Forgets the provider, the table read so far and every listener (tests, and a restart of the content).
  static void Reset();

 private:
  static inline TableProvider provider_;
  static inline std::unique_ptr<LocalizationTable> loaded_;
  static inline std::unique_ptr<LocalizationTable> empty_;
  static inline engine::Event<void(eLanguage)> languageChanged_;
};
