// The interface hub: raising the top-bar groups, the gems' aim point and the
// tip markers it forwards to the main canvas and the cat hand menu.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/ui/UISystem.h"
#include "engine/core/GameObject.h"
#include "support/HeadlessEngine.h"

namespace {

// Each override only appends a line to calls, so a test can compare which marker was reached and
// with which flag. std::to_string turns the bool into an int first, so ShowTipsNewCat(true) is
// recorded as "NewCat 1" and false ends in "0".
class RecordingCanvasMain : public CanvasMainSeam {
 public:
  std::vector<std::string> calls;
  void Initialize() override { calls.push_back("Initialize"); }
  void ShowTipsNewCat(bool show) override { calls.push_back("NewCat " + std::to_string(show)); }
  void ShowTipsFreeGacha(bool show) override { calls.push_back("FreeGacha " + std::to_string(show)); }
  void ShowTipsNewDecoration(bool show) override { calls.push_back("NewDecoration " + std::to_string(show)); }
  void ShowTipsLevelUpPowerUpItem(bool show) override { calls.push_back("PowerUp " + std::to_string(show)); }
};

// Keeps a list apart from that of the main canvas, so a tip forwarded to the wrong target shows as
// an extra line in one list and a missing line in the other.
class RecordingCatHandMenu : public CatHandMenuSeam {
 public:
  std::vector<std::string> calls;
  void Initialize() override { calls.push_back("Initialize"); }
  void ShowTipsNewPlateItem(bool show) override { calls.push_back("NewPlateItem " + std::to_string(show)); }
  void ShowTipsDailyWheel(bool show) override { calls.push_back("DailyWheel " + std::to_string(show)); }
  void ShowTipDaily(bool show) override { calls.push_back("Daily " + std::to_string(show)); }
  void SwitchButton() override { calls.push_back("Switch"); }
};

// Wires the three groups and the gem ray-caster into the hub but leaves canvasMain and catHandMenu
// unset, so each test decides when the hub has somewhere to forward to.
class UISystemTest : public ::testing::Test {
 protected:
  UISystemTest() {
    hub = engine::GameObject::Create("UISystem")->AddComponent<UISystem>();
    level = MakeGroup("CanvasLevelGroup");
    money = MakeGroup("CanvasMoneyGroup");
    gem = MakeGroup("CanvasGemGroup");
    // The ray-caster sits on the gem group's own object, yet the hub is given it through a
    // separate field.
    gemRaycaster = gem->gameObject()->AddComponent<engine::UI::GraphicRaycaster>();
    hub->CanvasLevelGroup = level;
    hub->CanvasMoneyGroup = money;
    hub->CanvasGemGroup = gem;
    hub->GraphicRaycasterGemGroup = gemRaycaster;
    main = engine::GameObject::Create("CanvasMain")->AddComponent<RecordingCanvasMain>();
    menu = engine::GameObject::Create("CatHandMenu")->AddComponent<RecordingCatHandMenu>();
  }
  static engine::Canvas* MakeGroup(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<engine::Canvas>();
  }

  // Declared before the pointers and built before the constructor body runs, because that body
  // already creates game objects. The pointers below are plain observers and the fixture deletes
  // none of them.
  engine::Engine engine{test::HeadlessConfig()};
  UISystem* hub = nullptr;
  engine::Canvas* level = nullptr;
  engine::Canvas* money = nullptr;
  engine::Canvas* gem = nullptr;
  engine::UI::GraphicRaycaster* gemRaycaster = nullptr;
  RecordingCanvasMain* main = nullptr;
  RecordingCatHandMenu* menu = nullptr;
};

TEST_F(UISystemTest, RaisingAGroupOverridesItsSortingAndTheGemGroupThenTakesNoTouches) {
  hub->OverrideCanvasLevelGroup(true);
  hub->OverrideCanvasMoneyGroup(true);
  hub->OverrideCanvasGemGroup(true);
  EXPECT_TRUE(level->overrideSorting());
  EXPECT_TRUE(money->overrideSorting());
  EXPECT_TRUE(gem->overrideSorting());
  EXPECT_FALSE(gemRaycaster->enabled());

  // Both targets must be set before Initialize, which passes the call on to each of them once. The
  // same call lowers the groups raised above and lets the gem group take touches again.
  hub->canvasMain = main;
  hub->catHandMenu = menu;
  hub->Initialize();
  EXPECT_FALSE(level->overrideSorting());
  EXPECT_FALSE(money->overrideSorting());
  EXPECT_FALSE(gem->overrideSorting());
  EXPECT_TRUE(gemRaycaster->enabled());
  EXPECT_EQ(main->calls, std::vector<std::string>{"Initialize"});
  EXPECT_EQ(menu->calls, std::vector<std::string>{"Initialize"});
}

TEST_F(UISystemTest, TipMarkersReachTheCanvasThatShowsThem) {
  struct Case {
    std::string label;
    std::function<void()> call;
    std::vector<std::string> mainCalls;
    std::vector<std::string> menuCalls;
  };
  // Every case lists what both targets should record. The empty list matters as much as the filled
  // one, since it proves that the other target was left alone.
  const std::vector<Case> cases = {
      {"new cat", [&] { hub->ShowTipsNewCat(true); }, {"NewCat 1"}, {}},
      {"free gift shares the new-cat marker", [&] { hub->ShowHaveFreeGift(false); }, {"NewCat 0"}, {}},
      {"free gacha", [&] { hub->ShowTipsFreeGacha(true); }, {"FreeGacha 1"}, {}},
      {"new decoration", [&] { hub->ShowTipsNewDecoration(true); }, {"NewDecoration 1"}, {}},
      {"power-up", [&] { hub->ShowTipsLevelUpPowerUpItem(false); }, {"PowerUp 0"}, {}},
      {"new plate item", [&] { hub->ShowTipsNewPlateItem(true); }, {}, {"NewPlateItem 1"}},
      {"daily wheel", [&] { hub->ShowTipsDailyWheel(true); }, {}, {"DailyWheel 1"}},
      {"next day shares the wheel marker", [&] { hub->NextDayTip(true); }, {}, {"DailyWheel 1"}},
      {"daily", [&] { hub->ShowTipDaily(false); }, {}, {"Daily 0"}},
      {"switch", [&] { hub->SwitchButton(); }, {}, {"Switch"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Without targets a forward does nothing.
    hub->canvasMain.Reset();
    hub->catHandMenu.Reset();
    c.call();
    hub->canvasMain = main;
    hub->catHandMenu = menu;
    // Drops what earlier cases recorded, so the comparison sees only the call made with both
    // targets set.
    main->calls.clear();
    menu->calls.clear();
    c.call();
    EXPECT_EQ(main->calls, c.mainCalls);
    EXPECT_EQ(menu->calls, c.menuCalls);
  }
}

// With fewer than three children the hub answers the zero vector instead of reading a child that
// is not there.
TEST_F(UISystemTest, GemsAimAtTheThirdChildOfTheGemGroup) {
  EXPECT_EQ(hub->GemGroupPosition(), engine::Vector3{}) << "no third child yet";
  // The children get local x 0, 10 and 20, all with y 5, so picking the wrong index gives a
  // different position.
  for (int i = 0; i < 3; ++i) {
    auto* child = engine::GameObject::Create("Child" + std::to_string(i), gem->transform());
    child->transform()->SetLocalPosition({10.0f * static_cast<float>(i), 5, 0});
  }
  const engine::Vector3 expected = gem->transform()->GetChild(2)->position();
  EXPECT_EQ(hub->GemGroupPosition(), expected);
  // Rules out a false pass: if the third child lay at the origin, the fallback for a missing child
  // would look like the right answer.
  EXPECT_NE(expected, engine::Vector3{});
}

}  // namespace
