#pragma once
// Fills in a text of the interface from its text id: put it beside an engine
// UI Text on a scene object and set LocalizationID. When it starts it shows
// the id's text in the current language, when there is one (an id without a
// text leaves the text as laid out), and in every case gives the text the
// language's font. It does the same again whenever the language changes
// while it is enabled, or at its next enabling when the change came while it
// was disabled; a language without a text for the id brings back the
// laid-out text.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "framework/prefs/eLanguage.h"

namespace engine::UI {
class Text;
}

class TextLocalization : public engine::Component {
 public:
  TextLocalization() = default;
  explicit TextLocalization(std::string localizationID) : LocalizationID(std::move(localizationID)) {}
  ~TextLocalization() override;

  // The text id; "" shows no text of the table but still sets the font.
  std::string LocalizationID;
  // Kept with the scene data; nothing reads it.
  eLanguage Language = eLanguage::EN;

  // Fills in the text and the font now, in the current language.
  void Refresh();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLanguageChanged(eLanguage language);
  void Listen(bool listen);
  engine::UI::Text* FindText();

  bool started_ = false;
  bool listening_ = false;
  bool reportedNoText_ = false;
  // The text as laid out, taken the first time the component fills it in.
  std::optional<std::string> laidOutText_;
  // The language last filled in; nothing before the first time.
  std::optional<eLanguage> shown_;
};
