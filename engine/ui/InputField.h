#pragma once
// A text the player can edit: the text shown through a Text component (as
// dots when it is a password), a placeholder graphic shown while it is
// empty, a limit on its length in characters and an optional restriction
// to digits, numbers or letters and digits. A click focuses it; typed text
// arrives through AppendText and Backspace, or is set whole by the game;
// onValueChanged hears each change, onEndEdit the text when the editing
// ends (focus lost, Return pressed, DeactivateInputField).

#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine::UI {

class Text;

class InputField : public Selectable,
                   public EventSystems::IPointerClickHandler,
                   public EventSystems::IUpdateSelectedHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

  const std::string& text() const { return text_; }
  // Applies the limit and the content type; tells listeners when it changed.
  void SetText(std::string_view text) { Set(text, true); }
  void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
  // Characters (not bytes); 0 = no limit.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType type);
  bool readOnly() const { return readOnly_; }
  void SetReadOnly(bool value) { readOnly_ = value; }
  Text* textComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* text);
  Graphic* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* graphic);
  Event<void(const std::string&)>& onValueChanged() { return onValueChanged_; }
  Event<void(const std::string&)>& onEndEdit() { return onEndEdit_; }

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // Typing while focused: what fits the limit and the content type is added.
  void AppendText(std::string_view typed);
  // Removes the last character while focused.
  void Backspace();

  void OnPointerClick(EventSystems::PointerEventData& eventData) override;
  void OnUpdateSelected(EventSystems::BaseEventData& eventData) override;
  void OnDeselect(EventSystems::BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(std::string_view text, bool sendCallback);
  // The part of the text that passes the content type and the limit.
  std::string Validate(std::string_view text) const;
  void UpdateLabel();

  std::string text_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  bool readOnly_ = false;
  bool focused_ = false;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  Event<void(const std::string&)> onValueChanged_;
  Event<void(const std::string&)> onEndEdit_;
};

}  // namespace engine::UI
