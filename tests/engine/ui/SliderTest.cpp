/*
 * Checks how a slider turns numbers and pointer positions into a value, and how that value reaches
 * the fill and the listeners. SetUp puts the fill inside a full-size area and sets the maximum to
 * 10 before it adds the listener that appends to heard, so setup changes are not recorded. The
 * track is 100 pixels wide from x 50, so a screen x stands for the value (x - 50) / 10.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "UITestSupport.h"

namespace {

using engine::Vector2;
using engine::UI::Slider;

// A 100 x 20 slider at the screen's centre (x 50..150) whose fill area is its whole rectangle.
class SliderTest : public uitest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeEventSystem();
    engine::Canvas* canvas = MakeCanvas();
    engine::UI::Image* back = MakeImage("Slider", canvas->transform(), {100, 20});
    slider = back->gameObject()->AddComponent<Slider>();
    engine::RectTransform* area = MakeRect("Fill Area", back->transform());
    area->SetAnchorMin({0, 0});
    area->SetAnchorMax({1, 1});
    area->SetSizeDelta({0, 0});
    fill = MakeImage("Fill", area->transform(), {0, 0})->rectTransform();
    slider->SetFillRect(fill);
    slider->SetMaxValue(10);
    slider->onValueChanged().Add([this](float v) { heard.push_back(v); });
  }

  Slider* slider = nullptr;
  engine::RectTransform* fill = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderTest, ValueIsClampedAndWholeNumbersRound) {
  struct Case {
    float set;
    bool whole;
    float expected;
  };
  // NaN fails every ordered comparison, so a plain clamp could let it through; here it has to end
  // as 0.
  const std::vector<Case> cases = {{4.5f, false, 4.5f}, {-3, false, 0},  {25, false, 10},
                                   {4.4f, true, 4},     {4.6f, true, 5}, {NAN, false, 0}};
  for (const Case& c : cases) {
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set;
  }
}

TEST_F(SliderTest, ListenersHearChangesOnlyAndNotTheSilentSet) {
  slider->SetValue(3);
  slider->SetValue(3);
  slider->SetValueWithoutNotify(7);
  // 20 is clamped to 10, which differs from the silent 7, so listeners hear 10.
  slider->SetValue(20);
  EXPECT_EQ(heard, (std::vector<float>{3, 10}));
  // Raising the minimum above the value moves the value, and says so.
  slider->SetMaxValue(30);
  slider->SetMinValue(15);
  EXPECT_FLOAT_EQ(slider->value(), 15);
  EXPECT_EQ(heard.back(), 15);
}

TEST_F(SliderTest, FillSpansTheValuesFractionOfItsArea) {
  slider->SetValue(2.5f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(fill->anchorMin().x, 0);
  const auto corners = fill->GetWorldCorners();
  EXPECT_NEAR(corners[0].x, 50, 1e-3);
  EXPECT_NEAR(corners[2].x, 75, 1e-3);

  // Changing the direction lays the fill out again without a new value: the same fraction 0.25 now
  // runs from 1 - 0.25 = 0.75 to 1.
  slider->SetDirection(Slider::Direction::RightToLeft);
  EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.75f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 1);

  // A filled fill image shows the fraction as its fill amount instead.
  auto* image = fill->gameObject()->GetComponent<engine::UI::Image>();
  image->SetType(engine::UI::Image::Type::Filled);
  slider->SetValue(6);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.6f);
}

TEST_F(SliderTest, NormalizedValueOfAnEmptyRangeIsZero) {
  // Minimum and maximum are now both 0, where dividing by the range would be 0 / 0.
  slider->SetMaxValue(0);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
  EXPECT_FLOAT_EQ(slider->value(), 0);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueUnlessItIsAProgressBar) {
  Press(Window({75, 200}));
  EXPECT_FLOAT_EQ(slider->value(), 2.5f);
  Move(Window({130, 200}));
  EXPECT_FLOAT_EQ(slider->value(), 8);
  // x 190 is 40 pixels past the right end; the 14 it stands for is clamped to 10.
  Move(Window({190, 200}));
  EXPECT_FLOAT_EQ(slider->value(), 10);
  Release(Window({190, 200}));

  slider->SetInteractable(false);
  // x 60 would set an interactable slider to 1, so a value still at 10 shows the tap was ignored.
  Tap(Window({60, 200}));
  EXPECT_FLOAT_EQ(slider->value(), 10);
}

}  // namespace
