#pragma once
// Where the game's texts come from: the one localization table and the
// language it shows. The table is the resource station's
// (ResourceStation::LoadJson<LocalizationTable>), made the first time a text
// is asked for, which is after the start-up has written the "NowLanguage"
// preference; nothing here reads a bundle. A table that cannot be had is an
// empty one (the station logs why), so every text reads "" and screens keep
// their laid-out texts. Tests may hand in a table of their own.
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
  // Gives the table to use; nullptr means there is none (texts read "").
  using TableProvider = engine::Delegate<LocalizationTable*()>;
  // Replaces where the table comes from; an empty provider restores the resource station's table.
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

  // Forgets the provider and every listener (tests, and a restart of the content).
  static void Reset();

 private:
  static inline TableProvider provider_;
  static inline std::unique_ptr<LocalizationTable> empty_;
  static inline engine::Event<void(eLanguage)> languageChanged_;
};
