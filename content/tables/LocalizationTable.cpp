/*
 * Reads one row per text id and answers with the column of the table's language, which both
 * constructors take from the stored preference. Each text has its RETURN marks turned into NEWLINE
 * on every lookup, so the rows stay as read.
 */
#include "content/tables/LocalizationTable.h"

#include "content/tables/RowField.h"
#include "content/tables/TableReader.h"
#include "framework/prefs/PlayerPrefsSystem.h"

namespace {

constexpr RowField<LocalizationData> kFields[] = {
    {"EN", &LocalizationData::EN},
    {"ZH_TW", &LocalizationData::ZH_TW},
    {"ZH_CH", &LocalizationData::ZH_CH},
    {"JA", &LocalizationData::JA},
};

// The search resumes behind the inserted text, so a replacement containing `from` is not replaced
// again; `from` must not be empty, or the loop would never end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

void ReadRow(const TableReader& reader, LocalizationData& row) { reader.ReadFields(row, kFields); }

LocalizationTable::LocalizationTable() : language(PlayerPrefsSystem::NowLanguage()) {}

LocalizationTable::LocalizationTable(std::string_view content)
    : TableBase(content, "LocalizationTable"), language(PlayerPrefsSystem::NowLanguage()) {}

std::string LocalizationTable::LocalizationText(const std::string& id) const {
  const LocalizationData* row = Find(id);
  if (row == nullptr) return {};
  switch (language) {
    case eLanguage::ZH_TW:
      return ReplaceAll(row->ZH_TW, RETURN, NEWLINE);
    case eLanguage::ZH_CH:
      return ReplaceAll(row->ZH_CH, RETURN, NEWLINE);
    case eLanguage::JA:
      return ReplaceAll(row->JA, RETURN, NEWLINE);
    case eLanguage::EN:
      // Leaves the switch so that English also serves a language value outside the enumeration; an
      // empty translation stays empty.
      break;
  }
  return ReplaceAll(row->EN, RETURN, NEWLINE);
}

std::string LocalizationTable::FontName() const { return FontNameOf(language); }

std::string LocalizationTable::FontNameOf(eLanguage language) {
  return language == eLanguage::ZH_CH ? "ZCOOLKuaiLe-Regular" : "sjis_sp_setofont";
}
