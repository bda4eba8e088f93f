/*
 * Drives one button with a simulated pointer and compares the colour on its image's canvas
 * renderer with the ColorBlock entry expected for the current state. SetUp gives the five entries
 * different colours and a fade of zero, so a comparison right after a pointer step tells which
 * state was applied. Tests that need another fade or multiplier change the shared block and pass
 * it to SetColors again.
 */
#include "engine/ui/Selectable.h"

#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/Button.h"

namespace {

using engine::Color;
using engine::UI::Button;
using engine::UI::ColorBlock;

// A 60 x 40 button at the screen's centre whose colours change at once.
class SelectableTest : public uitest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeEventSystem();
    canvas = MakeCanvas();
    image = MakeImage("Button", canvas->transform(), {60, 40});
    button = image->gameObject()->AddComponent<Button>();
    colors.normalColor = {1, 1, 1, 1};
    colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.selectedColor = {0.8f, 0.8f, 0.8f, 1};
    colors.disabledColor = {0.3f, 0.3f, 0.3f, 0.5f};
    colors.fadeDuration = 0;
    button->SetColors(colors);
  }

  Color Tint() const { return image->canvasRendererColor(); }

  engine::Canvas* canvas = nullptr;
  engine::UI::Image* image = nullptr;
  Button* button = nullptr;
  ColorBlock colors;
  // Window flips y: over becomes (100, 200), the button's centre, and away becomes (100, 70), 110
  // pixels above the button's top edge.
  const engine::Vector2 over = Window({100, 200});
  const engine::Vector2 away = Window({100, 330});
};

TEST_F(SelectableTest, TintFollowsTheState) {
  using State = engine::UI::Selectable::SelectionState;
  EXPECT_EQ(Tint(), colors.normalColor);

  Press(away);
  Move(over);  // entering while held elsewhere only highlights it
  EXPECT_EQ(button->currentSelectionState(), State::Highlighted);
  EXPECT_EQ(Tint(), colors.highlightedColor);
  Release(over);
  EXPECT_EQ(Tint(), colors.normalColor);

  Press(over);
  EXPECT_EQ(button->currentSelectionState(), State::Pressed);
  EXPECT_EQ(Tint(), colors.pressedColor);
  Release(over);
  // Pressing selects it; it stays selected until something else is pressed.
  EXPECT_EQ(Tint(), colors.selectedColor);
  Tap(away);
  EXPECT_EQ(Tint(), colors.normalColor);

  button->SetInteractable(false);
  EXPECT_EQ(button->currentSelectionState(), State::Disabled);
  EXPECT_EQ(Tint(), colors.disabledColor);
}

// The multiplier scales alpha along with the colour, so the pressed alpha of 1 becomes 0.5.
TEST_F(SelectableTest, ColourMultiplierScalesTheTint) {
  colors.colorMultiplier = 0.5f;
  button->SetColors(colors);
  Press(over);
  EXPECT_EQ(Tint(), (Color{0.25f, 0.25f, 0.25f, 0.5f}));
}

// IsInteractable answers at once, but the tint is checked after a full engine frame; pointer
// frames run only the event system.
TEST_F(SelectableTest, ACanvasGroupTurningInteractionOffGreysItOutOnTheNextFrame) {
  canvas->gameObject()->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
  EXPECT_FALSE(button->IsInteractable());
  engine.RunFrame();
  EXPECT_EQ(Tint(), colors.disabledColor);
}

// After 4 frames (0.089 s of 0.2 s) a straight-line fade has red near 0.78, still above the
// halfway 0.75. After 10 frames (0.222 s) it has ended.
TEST_F(SelectableTest, TintFadesOverTheFadeDuration) {
  colors.fadeDuration = 0.2f;
  button->SetColors(colors);
  Press(over);
  EXPECT_EQ(Tint(), colors.normalColor);
  // Headless frames last 1/45 s: 4 frames are under half way there, 10 are past the end.
  test::RunFrames(engine, 4);
  EXPECT_GT(Tint().r, 0.75f);
  EXPECT_LT(Tint().r, 1);
  test::RunFrames(engine, 6);
  EXPECT_EQ(Tint(), colors.pressedColor);
}

TEST_F(SelectableTest, TheTintMultipliesTheGraphicsOwnColour) {
  image->SetColor({1, 0, 0, 1});
  Press(over);
  EXPECT_EQ(image->DrawColor(1), (Color{0.5f, 0, 0, 1}));
  EXPECT_EQ(image->color(), (Color{1, 0, 0, 1}));
}

}  // namespace
