#pragma once
// Texts of the daily popups: a localized text by id, and the language's font
// for texts the popups write in code (only the two Chinese languages switch
// font; the others keep the template's).

#include <string>

namespace engine::UI {
class Text;
}

class DailyTexts {
 public:
  static std::string Text(const std::string& id);
  // Writes content into text and gives it the language's font in Chinese languages; nothing without a text.
  static void Set(engine::UI::Text* text, const std::string& content);
};
