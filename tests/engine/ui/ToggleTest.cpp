/*
 * Taps toggles on a headless screen and checks their on state, their check marks and the rules of
 * a group. MakeToggle places a box by its screen x, so a test taps a toggle by using the same x,
 * and SetGroup ties toggles to the group made in SetUp. Taps run just the event system, so what a
 * group does when it starts needs an engine frame.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using engine::UI::Toggle;
using engine::UI::ToggleGroup;

class ToggleTest : public uitest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    MakeEventSystem();
    canvas = MakeCanvas();
    group = engine::GameObject::Create("Group")->AddComponent<ToggleGroup>();
  }

  // A 40 x 40 toggle with a check mark, at a screen x on the middle row.
  Toggle* MakeToggle(const std::string& name, float x) {
    // The anchored position counts from the canvas centre at x 100, so x 40 becomes -60. Boxes at
    // 40, 100 and 160 cover 20..60, 80..120 and 140..180 and do not overlap.
    engine::UI::Image* box = MakeImage(name, canvas->transform(), {40, 40}, {x - 100, 0});
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    toggle->SetGraphic(MakeImage(name + "/Check", box->transform(), {20, 20}));
    // Without a transition the check mark's alpha can be read as 0 or 1 right after a tap.
    toggle->SetToggleTransition(Toggle::ToggleTransition::None);
    return toggle;
  }

  engine::Canvas* canvas = nullptr;
  ToggleGroup* group = nullptr;
};

TEST_F(ToggleTest, AClickFlipsItAndTheCheckMarkFollows) {
  Toggle* t = MakeToggle("Sound", 100);
  std::vector<bool> heard;
  t->onValueChanged().Add([&](bool on) { heard.push_back(on); });
  Tap(Window({100, 200}));
  EXPECT_TRUE(t->isOn());
  EXPECT_FLOAT_EQ(t->graphic()->canvasRendererColor().a, 1);
  Tap(Window({100, 200}));
  EXPECT_FALSE(t->isOn());
  EXPECT_FLOAT_EQ(t->graphic()->canvasRendererColor().a, 0);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, InAGroupOnlyOneIsOn) {
  Toggle* a = MakeToggle("A", 40);
  Toggle* b = MakeToggle("B", 100);
  Toggle* c = MakeToggle("C", 160);
  for (Toggle* t : {a, b, c}) t->SetGroup(group);
  a->SetIsOn(true);
  // This hits b, and turning b on has to switch a off.
  Tap(Window({100, 200}));
  EXPECT_FALSE(a->isOn());
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(c->isOn());
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{b}));

  // The one that is on stays on when clicked, unless the group allows switching off.
  Tap(Window({100, 200}));
  EXPECT_TRUE(b->isOn());
  group->SetAllowSwitchOff(true);
  Tap(Window({100, 200}));
  EXPECT_FALSE(b->isOn());
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, AGroupWithNoneOnTurnsTheFirstOnWhenItStarts) {
  Toggle* a = MakeToggle("A", 40);
  Toggle* b = MakeToggle("B", 100);
  a->SetGroup(group);
  b->SetGroup(group);
  engine.RunFrame();
  EXPECT_TRUE(a->isOn());
  EXPECT_FALSE(b->isOn());
}

TEST_F(ToggleTest, SetAllTogglesOffWorksEvenWhenSwitchingOffIsNotAllowed) {
  Toggle* a = MakeToggle("A", 40);
  a->SetGroup(group);
  a->SetIsOn(true);
  // A tap would leave the last toggle of this group on; this call overrides that and leaves the
  // setting itself unchanged.
  group->SetAllTogglesOff();
  EXPECT_FALSE(a->isOn());
  EXPECT_FALSE(group->allowSwitchOff());
}

}  // namespace
