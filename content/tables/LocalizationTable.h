#pragma once
// Every text of the game in its four languages, one row per text id. The
// language is read from the "NowLanguage" preference when the table is created
// and stays fixed for the run (the start-up writes the preference before the
// table is first loaded). Texts write a line break as "[r]".

#include <string>
#include <string_view>

#include "content/tables/LocalizationData.h"
#include "content/tables/TableBase.h"
#include "framework/prefs/eLanguage.h"

class LocalizationTable : public TableBase<LocalizationData> {
 public:
  static constexpr std::string_view RETURN = "[r]";
  static constexpr std::string_view NEWLINE = "\n";

  LocalizationTable();
  explicit LocalizationTable(std::string_view content);

  // The text in the table's language with every "[r]" made a line break;
  // "" for an absent id or a row without text in that language.
  std::string LocalizationText(const std::string& id) const;

  // The raw text of one column; "" for an absent id, without a log line.
  std::string TextEN(const std::string& id) const { return Field(id, &LocalizationData::EN); }
  std::string TextZH_TW(const std::string& id) const { return Field(id, &LocalizationData::ZH_TW); }
  std::string TextZH_CH(const std::string& id) const { return Field(id, &LocalizationData::ZH_CH); }
  std::string TextJA(const std::string& id) const { return Field(id, &LocalizationData::JA); }

  // The font asset that has the glyphs of the table's language.
  std::string FontName() const;
  // The font asset of a language.
  static std::string FontNameOf(eLanguage language);

  eLanguage language;
};
