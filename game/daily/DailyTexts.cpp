/*
 * Looks up localized strings and fills text components. Set reads the localization table on each
 * call that has a text, so no language is cached here.
 */
#include "game/daily/DailyTexts.h"

#include "content/localization/LocalizationFonts.h"
#include "content/localization/LocalizationSource.h"
#include "engine/ui/Text.h"

std::string DailyTexts::Text(const std::string& id) { return LocalizationSource::Text(id); }

void DailyTexts::Set(engine::UI::Text* text, const std::string& content) {
  if (!text) return;
  text->SetText(content);
  const LocalizationTable& table = LocalizationSource::Table();
  if (LocalizationFonts::IsChinese(table.language)) LocalizationFonts::ApplyTo(*text, table);
}
