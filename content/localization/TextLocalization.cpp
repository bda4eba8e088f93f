/*
 * Keeps one Text in step with the table's language. Start and language events lead to Refresh,
 * which finds the Text, remembers its laid-out text once, sets the localized text and applies the
 * font; enabling and disabling add and remove the listener.
 */
#include "content/localization/TextLocalization.h"

#include "content/localization/LocalizationFonts.h"
#include "content/localization/LocalizationSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

// The event is static and can outlive the component, so a handler left in it would call a
// destroyed object.
TextLocalization::~TextLocalization() { Listen(false); }

void TextLocalization::Start() {
  started_ = true;
  Refresh();
}

void TextLocalization::OnEnable() {
  Listen(true);
  // While disabled no event arrives, so shown_ is compared to catch a missed change; before Start,
  // the filling is left to Start.
  if (started_ && shown_ != LocalizationSource::Language()) Refresh();
}

void TextLocalization::OnDisable() { Listen(false); }

void TextLocalization::OnLanguageChanged(eLanguage /*language*/) {
  if (started_) Refresh();
}

void TextLocalization::Listen(bool listen) {
  // Keeps the handler from being added twice, and lets the destructor call this after OnDisable
  // has already removed it.
  if (listen == listening_) return;
  listening_ = listen;
  const auto handler = ENGINE_BIND(void(eLanguage), this, TextLocalization, OnLanguageChanged);
  if (listen) {
    LocalizationSource::LanguageChanged().Add(handler);
  } else {
    LocalizationSource::LanguageChanged().Remove(handler);
  }
}

engine::UI::Text* TextLocalization::FindText() {
  auto* text = gameObject() ? gameObject()->GetComponent<engine::UI::Text>() : nullptr;
  if (!text && !reportedNoText_) {
    reportedNoText_ = true;
    OVLog::WarnFormat("TextLocalization on {0} has no Text beside it; nothing to fill in",
                      gameObject() ? gameObject()->Name() : std::string("(no object)"));
  }
  return text;
}

void TextLocalization::Refresh() {
  engine::UI::Text* text = FindText();
  if (!text) return;
  // Taken only once, since later the Text may hold a translation, which must not become the
  // fallback.
  if (!laidOutText_) laidOutText_ = text->text();
  const LocalizationTable& table = LocalizationSource::Table();
  shown_ = table.language;
  if (!LocalizationID.empty()) {
    std::string localized = table.LocalizationText(LocalizationID);
    if (localized.empty()) {
      OVLog::WarnFormat("TextLocalization on {0}: the text id {1} has no {2} text; the laid-out text stays",
                        gameObject()->Name(), LocalizationID, ToName(table.language));
      text->SetText(*laidOutText_);
    } else {
      text->SetText(std::move(localized));
    }
  }
  LocalizationFonts::ApplyTo(*text, table);
}
