/*
 * Checks what an input field accepts, what its label shows and when its listeners are called.
 * SetUp wires a field to a label and a placeholder, and records both callbacks in vectors on the
 * fixture. Text enters through SetText, which works without focus, or through AppendText and
 * Backspace, which stand for typing and follow a focus gained by a tap or by ActivateInputField.
 * An edit ends when the focus goes, and the end callback then carries the final text.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/Text.h"

namespace {

using engine::UI::InputField;

class InputFieldTest : public uitest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    // Focus by tapping goes through the event system, so one must exist before the taps.
    MakeEventSystem();
    engine::Canvas* canvas = MakeCanvas();
    engine::UI::Image* box = MakeImage("Input", canvas->transform(), {160, 40});
    field = box->gameObject()->AddComponent<InputField>();
    label = MakeRect("Text", box->transform())->gameObject()->AddComponent<engine::UI::Text>();
    placeholder = MakeRect("Placeholder", box->transform())->gameObject()->AddComponent<engine::UI::Text>();
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    field->onValueChanged().Add([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit().Add([this](const std::string& s) { ends.push_back(s); });
  }

  InputField* field = nullptr;
  engine::UI::Text* label = nullptr;
  engine::UI::Text* placeholder = nullptr;
  std::vector<std::string> changes, ends;
};

// A limit of 0 means no limit. The integer type keeps the leading minus and drops the later one,
// the decimal type keeps the first point, and a line break vanishes without leaving a space.
TEST_F(InputFieldTest, TextIsCutToTheLimitAndFilteredByTheContentType) {
  struct Case {
    const char* name;
    InputField::ContentType type;
    int limit;
    const char* input;
    const char* expected;
  };
  using Type = InputField::ContentType;
  const std::vector<Case> cases = {
      {"standard", Type::Standard, 0, "hello world", "hello world"},
      {"limit counts characters, not bytes", Type::Standard, 2, "猫猫猫", "猫猫"},
      {"integer", Type::IntegerNumber, 0, "-12a3-4", "-1234"},
      {"decimal", Type::DecimalNumber, 0, "3.14.15", "3.1415"},
      {"letters and digits", Type::Alphanumeric, 0, "ab_c 9!", "abc9"},
      {"one line", Type::Standard, 0, "a\nb", "ab"},
  };
  for (const Case& c : cases) {
    field->SetContentType(c.type);
    field->SetCharacterLimit(c.limit);
    // Type and limit are set first, so the new text is judged by this row's rules and not by those
    // of the row before.
    field->SetText(c.input);
    EXPECT_EQ(field->text(), c.expected) << c.name;
    EXPECT_EQ(label->text(), c.expected) << c.name;
  }
}

TEST_F(InputFieldTest, ListenersHearEachChangeAndNotTheSilentSet) {
  // The second "a" equals the current text and is no change; "b" replaces the text silently, so
  // the listeners hear "a" and "c".
  field->SetText("a");
  field->SetText("a");
  field->SetTextWithoutNotify("b");
  field->SetText("c");
  EXPECT_EQ(changes, (std::vector<std::string>{"a", "c"}));
}

TEST_F(InputFieldTest, PlaceholderShowsOnlyWhileEmptyAndPasswordsShowDots) {
  EXPECT_TRUE(placeholder->enabled());
  field->SetText("暗号1");
  EXPECT_FALSE(placeholder->enabled());
  field->SetContentType(InputField::ContentType::Password);
  // Changing the type alone redraws the label, with one star per character rather than per byte.
  // The stored text stays readable.
  EXPECT_EQ(label->text(), "***");
  EXPECT_EQ(field->text(), "暗号1");
}

TEST_F(InputFieldTest, ClickFocusesTypingEditsAndLeavingEndsTheEdit) {
  field->AppendText("x");  // not focused yet
  EXPECT_EQ(field->text(), "");
  Tap(Window({100, 200}));
  EXPECT_TRUE(field->isFocused());
  field->AppendText("猫a");
  field->Backspace();
  // The second Backspace must remove the whole of 猫, which takes three bytes in UTF-8; a leftover
  // byte would show up in the comparison with "ok".
  field->Backspace();
  field->AppendText("ok");
  EXPECT_EQ(field->text(), "ok");
  EXPECT_TRUE(ends.empty());
  // The box covers y 180 to 220, so this tap lands outside it.
  Tap(Window({100, 350}));  // pressing elsewhere takes the selection away
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"ok"}));
}

TEST_F(InputFieldTest, ReturnEndsTheEdit) {
  field->ActivateInputField();
  field->AppendText("name");
  Frame([] { engine::Input::PressKey(engine::KeyCode::Return); });
  // Key state is kept behind static functions, so the key is let go and not left held for later
  // tests.
  engine::Input::ReleaseKey(engine::KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"name"}));
}

}  // namespace
