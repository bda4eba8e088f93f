// The counters of the main canvas: texts, their nudges from the laid-out
// place, counting up over 0.1 s (gems only after 0.8 s) and showing a lower
// value at once; the level text and the experience bar.

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/game/screen/CanvasMainTestSupport.h"

namespace canvasmaintest {
namespace {

// Sets values on the canvas, runs frames and compares texts, positions and bar values with what a
// player should see. What must show at once is read in the same call; what is animated is read
// once partway and again after enough frames. Money and gems animate only upwards, while
// experience moves the bar in both directions. The timing checks count on 45 frames a second, and
// Run adds two frames to the time asked for.
TEST_F(CanvasMainTest, TheShippedTemplateSetsEveryReferenceAndStartsWithTheFeaturesHidden) {
  // The fixture leaves the pointer null if the template cannot be built, and everything below
  // dereferences it.
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->CanvasScaler && canvas->TextLevel && canvas->SliderExp && canvas->TextMoney &&
              canvas->RectTransformTextMoney && canvas->TextMoneyPer && canvas->RectTransformTextMoneyPer &&
              canvas->TextGem && canvas->RectTransformTextGem && canvas->AnimatorBallAnimateGroup &&
              canvas->TextSpeedUpTime && canvas->Animator2XGroup && canvas->Rect2XGroup && canvas->Button2X &&
              canvas->HairBall && canvas->AnimatorLaternGroup && canvas->ParticleTipsSpeedUp &&
              canvas->ParticleProfit5X && canvas->Image5XTips && canvas->OnTop &&
              canvas->RectTransMenuGroup && canvas->RectTransMenuContainer && canvas->RectAlbum &&
              canvas->RectGacha && canvas->ButtonGacha && canvas->RectShop && canvas->ImageTipsNewCat &&
              canvas->ImageTipsFreeGacha && canvas->ImageTipsAlbum && canvas->ImageTipsPowerUp &&
              canvas->NoobPackGroup && canvas->ButtonNoobPack && canvas->TextNoobPackTimeNum &&
              canvas->TextNoobPackTime && canvas->OpenIAP && canvas->ButtonState);
  // The groups that are revealed later wait where their reveal starts from.
  struct Hidden {
    const char* name;
    engine::RectTransform* rect;
    // The anchored height from which the later slide or drop begins.
    float y;
  };
  const std::vector<Hidden> hidden = {
      {"top bar", canvas->OnTop.Get(), CanvasMain::HIDE_ONTOP_POS_Y},
      {"album", canvas->RectAlbum.Get(), CanvasMain::HIDE_ALBUM_POS_Y},
      {"gacha", canvas->RectGacha.Get(), CanvasMain::HIDE_GACHA_POS_Y},
      {"shop", canvas->RectShop.Get(), CanvasMain::HIDE_SHOP_POS_Y},
  };
  for (const auto& h : hidden) {
    SCOPED_TRACE(h.name);
    EXPECT_FALSE(Active(h.rect));
    EXPECT_FLOAT_EQ(Pos(h.rect).y, h.y);
  }
  EXPECT_FALSE(Active(canvas->Rect2XGroup.Get()));
  EXPECT_FALSE(Active(canvas->HairBall.Get()));
  EXPECT_FLOAT_EQ(Pos(canvas->HairBall.Get()).x, CanvasMain::HAIRBALL_HIDE_X);
  // The ball stands level with the offer, so the roll only has to move it sideways.
  EXPECT_FLOAT_EQ(Pos(canvas->HairBall.Get()).y, Pos(canvas->Rect2XGroup.Get()).y);
  EXPECT_FALSE(Active(canvas->OpenIAP.Get()));
  EXPECT_FALSE(Active(canvas->ButtonState.Get()));
  EXPECT_FALSE(canvas->NoobPackGroup->activeSelf());
}

// The nudge to the left depends on the value: 10 below 100, 5 from 100 to 999, none from 1000 on.
// The steps lie exactly between 99 and 100 and between 999 and 1000. Large values are shortened
// and rounded, so 12346 reads 12.35K.
TEST_F(CanvasMainTest, CoinAndGemTextsSitLeftOfTheirPlaceByTheSizeOfTheValue) {
  struct Case {
    std::int64_t value;
    const char* text;
    float nudge;
  };
  const std::vector<Case> cases = {
      {5, "5", 10},    {99, "99", 10},     {100, "100", 5},    {500, "500", 5},
      {999, "999", 5}, {1000, "1,000", 0}, {5000, "5,000", 0}, {12346, "12.35K", 0},
  };
  // The nudge is measured from the laid-out place, not from the current one; otherwise it would
  // add up from row to row.
  const engine::Vector2 money = canvas->DefaultTextMoneyPos;
  const engine::Vector2 gem = canvas->DefaultTextGemPos;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Going to zero is a fall and shows at once, so each row then counts up from 0 and does not
    // depend on the row before.
    canvas->SetMoney(0);
    canvas->SetGem(0);
    canvas->SetMoney(c.value);
    canvas->SetGem(c.value);
    // One second covers the gems' wait of 0.8 s and their count of 0.1 s.
    Run(0.9f + 0.1f);
    EXPECT_EQ(canvas->TextMoney->text(), c.text);
    EXPECT_FLOAT_EQ(Pos(canvas->RectTransformTextMoney.Get()).x, money.x - c.nudge);
    EXPECT_FLOAT_EQ(Pos(canvas->RectTransformTextMoney.Get()).y, money.y);
    EXPECT_EQ(canvas->TextGem->text(), c.text);
    EXPECT_FLOAT_EQ(Pos(canvas->RectTransformTextGem.Get()).x, gem.x - c.nudge);
    EXPECT_EQ(canvas->UI_Money(), c.value);
    EXPECT_EQ(canvas->UI_Gem(), c.value);
  }
}

// Income below 1, negative values included, reads as 1/s. The nudge has one step only: 13 below
// 1000, none from there on.
TEST_F(CanvasMainTest, IncomeTextNeverReadsNothingAndSitsLeftBelowAThousand) {
  struct Case {
    std::int64_t moneyPer;
    const char* text;
    float nudge;
  };
  const std::vector<Case> cases = {
      {0, "1/s", 13},     {-4, "1/s", 13},      {1, "1/s", 13},
      {999, "999/s", 13}, {1000, "1,000/s", 0}, {2000000, "2M/s", 0},
  };
  const engine::Vector2 laidOut = canvas->DefaultTextMoneyPerPos;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moneyPer);
    canvas->SetMoneyPer(c.moneyPer);
    // No frame runs after the setter, so the income text has to change at once instead of
    // counting.
    EXPECT_EQ(canvas->TextMoneyPer->text(), c.text);
    EXPECT_EQ(CanvasMain::MoneyPerText(c.moneyPer), c.text);
    EXPECT_FLOAT_EQ(Pos(canvas->RectTransformTextMoneyPer.Get()).x, laidOut.x - c.nudge);
  }
}

TEST_F(CanvasMainTest, MoneyCountsUpToAHigherValueButShowsALowerOneAtOnce) {
  canvas->SetMoney(800);
  EXPECT_EQ(canvas->TextMoney->text(), "0") << "a rise is counted, not jumped";
  // Three frames are 3/45 = 0.067 s, inside the 0.1 s count, so the shown value must lie strictly
  // between 0 and 800.
  engine.RunFrame();
  engine.RunFrame();
  engine.RunFrame();
  EXPECT_GT(canvas->UI_Money(), 0);
  EXPECT_LT(canvas->UI_Money(), 800);
  Run(0.1f);
  EXPECT_EQ(canvas->TextMoney->text(), "800");

  canvas->SetMoney(300);
  EXPECT_EQ(canvas->TextMoney->text(), "300") << "a fall shows in the same call";
  EXPECT_EQ(canvas->UI_Money(), 300);
  // Runs for twice the length of a count, so one that was still alive would have overwritten the
  // 300.
  Run(0.2f);
  EXPECT_EQ(canvas->TextMoney->text(), "300") << "and nothing counts it back";
}

TEST_F(CanvasMainTest, ALowerValueDuringACountStopsTheCount) {
  canvas->SetMoney(5000);
  engine.RunFrame();
  engine.RunFrame();
  // Arrives two frames into the count to 5000. The 0.2 s below is longer than the rest of that
  // count, so if it were not stopped the text would end at 5000.
  canvas->SetMoney(20);
  Run(0.2f);
  EXPECT_EQ(canvas->TextMoney->text(), "20");
  EXPECT_EQ(canvas->UI_Money(), 20);
}

TEST_F(CanvasMainTest, GemsCountUpOnlyAfterTheFlyingGemsArrive) {
  canvas->SetGem(40);
  // Frames are counted by hand because Run would add two. 0.75 * 45 is cut to 33 frames, or 0.73
  // s, safely inside the wait; Run would make it 36 frames, exactly 0.8 s.
  test::RunFrames(engine, static_cast<int>(0.75f * kFramesPerSecond));
  EXPECT_EQ(canvas->TextGem->text(), "0") << "still waiting for the gems to land";
  Run(0.05f + 0.1f + 0.1f);
  EXPECT_EQ(canvas->TextGem->text(), "40");

  canvas->SetGem(15);
  EXPECT_EQ(canvas->TextGem->text(), "15") << "spending shows at once";
}

TEST_F(CanvasMainTest, LevelSetsTheTextAndTheBarsRangeFromTheExperienceTable) {
  struct Case {
    int level;
    float max;
  };
  // The maximum comes from the fixture's small table: 2, 4 and 8 for levels 1 to 3. Level 40 has
  // no row and gives 0. Going from 3 back to 2 shows that the range can also shrink.
  const std::vector<Case> cases = {{1, 2}, {3, 8}, {2, 4}, {40, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    canvas->SetLevel(c.level);
    EXPECT_EQ(canvas->TextLevel->text(), std::to_string(c.level));
    EXPECT_FLOAT_EQ(canvas->SliderExp->maxValue(), c.max);
  }
}

TEST_F(CanvasMainTest, ExperienceMovesTheBarOverATenthOfASecond) {
  // Level 3 gives the bar a range of 8, so the 6 set next lies inside it.
  canvas->SetLevel(3);
  canvas->SetExp(6);
  // Two frames are 0.044 s, less than half of the animation, so the bar must be caught on its way.
  engine.RunFrame();
  engine.RunFrame();
  EXPECT_GT(canvas->UI_Exp(), 0);
  EXPECT_LT(canvas->UI_Exp(), 6);
  Run(0.1f);
  EXPECT_FLOAT_EQ(canvas->UI_Exp(), 6);
  EXPECT_FLOAT_EQ(canvas->SliderExp->value(), 6);
  canvas->SetExp(1);
  Run(0.1f);
  EXPECT_FLOAT_EQ(canvas->SliderExp->value(), 1) << "the bar also goes down, by the same animation";
}

TEST_F(CanvasMainTest, TextsOfTheBoostAndTheStarterPackAreShownAsGiven) {
  canvas->SetTimeString("12:34");
  canvas->UpdateTextNoobPackTimeNum("23");
  canvas->UpdateTextNoobPackTime("h");
  EXPECT_EQ(canvas->TextSpeedUpTime->text(), "12:34");
  EXPECT_EQ(canvas->TextNoobPackTimeNum->text(), "23");
  EXPECT_EQ(canvas->TextNoobPackTime->text(), "h");
  // An empty string has to clear the earlier time, not be ignored.
  canvas->SetTimeString("");
  EXPECT_EQ(canvas->TextSpeedUpTime->text(), "");
}

TEST_F(CanvasMainTest, TheBoostTimesPlateShowsOnlyWithATime) {
  ASSERT_NE(canvas->SpeedUpTimePlate.Get(), nullptr);
  EXPECT_FALSE(canvas->SpeedUpTimePlate->activeSelf()) << "no boost runs at the start";
  canvas->SetTimeString("04:59");
  EXPECT_TRUE(canvas->SpeedUpTimePlate->activeSelf());
  // Hiding the plate is tied to the empty text alone; no frame and no stored time is involved.
  canvas->SetTimeString("");
  EXPECT_FALSE(canvas->SpeedUpTimePlate->activeSelf());
}

}  // namespace
}  // namespace canvasmaintest
