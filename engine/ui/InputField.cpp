/*
 * Filters, stores and shows one UTF-8 string. SetText, typing, Backspace and changes of limit or
 * content type all go through Set, which runs Validate, stores the result, refreshes the label and
 * only then tells listeners. Focus is a separate flag that gates typing and Backspace but not
 * SetText. A left click sets it; Return, deselection and disabling clear it through
 * DeactivateInputField, which reports the final text.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine::UI {

namespace {
// Byte length of the UTF-8 sequence a lead byte starts (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// Where the last character of a UTF-8 text starts.
std::size_t LastCharacterStart(std::string_view s) {
  std::size_t i = s.size();
  while (i > 0) {
    --i;
    // Continuation bytes look like 10xxxxxx, so the walk back stops at the first byte that isn't
    // one. For the three bytes 61 C3 A9 it passes A9 and returns 1.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return i;
  }
  return 0;
}
}  // namespace

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  // Text already held may be too long for the new limit, so it is filtered again, and listeners
  // hear of it if it gets shorter.
  Set(text_, true);
}

void InputField::SetContentType(ContentType type) {
  contentType_ = type;
  Set(text_, true);
  UpdateLabel();
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* graphic) {
  placeholder_ = graphic;
  UpdateLabel();
}

std::string InputField::Validate(std::string_view text) const {
  std::string out;
  int count = 0;
  bool dot = false;
  for (std::size_t i = 0; i < text.size();) {
    // A sequence cut short by the end of the text is clamped to the bytes that are left.
    const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    const std::string_view ch = text.substr(i, length);
    i += length;
    // Only accepted characters count towards the limit: with IntegerNumber and a limit of 3,
    // "-1a23" drops the letter and becomes "-12".
    if (characterLimit_ > 0 && count >= characterLimit_) break;
    const bool ascii = length == 1;
    const char c = ch[0];
    bool ok = true;
    switch (contentType_) {
      case ContentType::IntegerNumber:
        // A minus passes only while nothing has been accepted yet, so it can only come first in
        // the result.
        ok = ascii && (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && out.empty()));
        break;
      case ContentType::DecimalNumber:
        ok = ascii &&
             (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && out.empty()) || (c == '.' && !dot));
        dot = dot || (ok && c == '.');
        break;
      case ContentType::Alphanumeric:
        ok = ascii && std::isalnum(static_cast<unsigned char>(c));
        break;
      case ContentType::Standard:
      case ContentType::Password:
        ok = !(ascii && (c == '\n' || c == '\r'));
        break;
    }
    if (!ok) continue;
    out += ch;
    ++count;
  }
  return out;
}

void InputField::Set(std::string_view text, bool sendCallback) {
  std::string next = Validate(text);
  if (next == text_) {
    UpdateLabel();
    return;
  }
  // Stored before the callback, so a listener that reads text() sees the new value.
  text_ = std::move(next);
  UpdateLabel();
  if (sendCallback) onValueChanged_.Invoke(text_);
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent_.Get()) {
    if (contentType_ == ContentType::Password) {
      std::string dots;
      for (std::size_t i = 0; i < text_.size(); i += SequenceLength(static_cast<unsigned char>(text_[i])))
        dots += '*';
      label->SetText(dots);
    } else {
      label->SetText(text_);
    }
  }
  if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable() || readOnly_) return;
  focused_ = true;
  Select();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a second call, such as a deselection after Return, finds no focus
  // and onEndEdit fires once per edit.
  focused_ = false;
  onEndEdit_.Invoke(text_);
}

void InputField::AppendText(std::string_view typed) {
  if (!focused_ || readOnly_) return;
  SetText(text_ + std::string(typed));
}

void InputField::Backspace() {
  if (!focused_ || readOnly_ || text_.empty()) return;
  // The view points into text_ itself; Validate builds a separate string from it before text_ is
  // replaced.
  SetText(std::string_view(text_).substr(0, LastCharacterStart(text_)));
}

void InputField::OnPointerClick(EventSystems::PointerEventData& eventData) {
  if (eventData.button() != EventSystems::PointerEventData::InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnUpdateSelected(EventSystems::BaseEventData&) {
  if (focused_ && Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::OnDeselect(EventSystems::BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

}  // namespace engine::UI
