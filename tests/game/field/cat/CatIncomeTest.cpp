// A cat's income: the payout rhythm (4 s, 2 s under speed-up), the timer's
// random start, the restart when speed-up begins, and the amount with
// decorations and profit x5.

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/time/GameClock.h"
#include "engine/time/TimeSpan.h"
#include "game/field/cat/CatBoxFixture.h"

namespace {

using catbox_test::CatBoxTest;
using catbox_test::PutTable;

// Checks when a cat pays and how much, either by feeding EarnStep exact time steps or by reading
// MathEarn after the record has changed. Speed-up and profit x5 are switched through end times in
// the record, each followed by the GameSystem check that takes them up. One cat and one record
// serve all cases of a test, so every case has to set the boosts, timer or item counts it depends
// on.
class CatIncomeTest : public CatBoxTest {
 protected:
  void SetSpeedUp(bool on) {
    const engine::DateTime now = engine::GameClock().Now();
    Record().SetSpeedUpEndTime(on ? now.AddHours(1) : now.AddHours(-1));
    GameSystem::Instance()->CheckSpeedUp();
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(GameSystem::Instance()->IsRun2X(), on);
  }
  void SetProfit5X(bool on) {
    const engine::DateTime now = engine::GameClock().Now();
    Record().SetProfit5XEndTime(on ? now.AddHours(1) : now.AddHours(-1));
    GameSystem::Instance()->CheckProfit5X();
    ASSERT_EQ(GameSystem::Instance()->IsRunProfit5X(), on);
  }
};

TEST_F(CatIncomeTest, PaysOnItsRhythmAndDropsTheExcess) {
  struct Case {
    const char* name;
    bool speedUp;
    float start;
    std::vector<float> steps;
    int payouts;
    float timerAfter;
  };
  const std::vector<Case> cases = {
      {"just short of 4 s", false, 0, {3.9f}, 0, 3.9f},
      {"4 s pays once", false, 0, {4.0f}, 1, 0},
      {"a long step pays once and keeps nothing", false, 3.5f, {1.5f}, 1, 0},
      {"two rhythms in small steps", false, 0, {1, 1, 1, 1, 1, 1, 1, 1}, 2, 0},
      {"speed-up pays at 2 s", true, 0, {2.0f}, 1, 0},
      {"speed-up: just short of 2 s", true, 0, {1.9f}, 0, 1.9f},
      {"a negative start waits longer", false, -1, {4.0f}, 0, 3.0f},
  };
  ::Cat* cat = PlaceCat(2, 2, "Cat1_4");
  ASSERT_NE(cat, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetSpeedUp(c.speedUp);
    // The timer is set after SetSpeedUp because switching speed-up on can itself restart a timer
    // that is due.
    cat->EarnTimer = c.start;
    const std::int64_t each = cat->MathEarn();
    ASSERT_GT(each, 0);
    const std::int64_t before = ValueSystem::Instance()->Money();
    // Steps go straight to the cat and no engine frame runs, so no other time is added. From 3.5,
    // a step of 1.5 reaches 5.0, pays once and leaves 0, not 1; from -1, a step of 4 only reaches
    // 3.
    for (float step : c.steps) cat->EarnStep(step);
    EXPECT_EQ(ValueSystem::Instance()->Money() - before, each * c.payouts);
    EXPECT_NEAR(cat->EarnTimer, c.timerAfter, 1e-4f);
  }
}

TEST_F(CatIncomeTest, TheTimerStartsAtARandomPointOfTheFirstRhythm) {
  ::Cat* cat = PlaceCat(2, 2, "Cat1_1");
  for (bool speedUp : {false, true}) {
    SCOPED_TRACE(speedUp ? "speed-up" : "normal");
    SetSpeedUp(speedUp);
    // The range is one rhythm below zero, so the first payout takes between one and two rhythms:
    // at normal speed a start of -4 needs 8 s, a start of 0 needs 4 s.
    const float lowest = speedUp ? -2.0f : -4.0f;
    // Each extreme starts at the opposite end of the range, so the draws have to move both.
    float seenMin = 0, seenMax = lowest;
    for (int i = 0; i < 200; ++i) {
      cat->SetEarnTime(3.5f);  // a saved timer is not resumed
      EXPECT_GE(cat->EarnTimer, lowest);
      EXPECT_LE(cat->EarnTimer, 0);
      seenMin = std::min(seenMin, cat->EarnTimer);
      seenMax = std::max(seenMax, cat->EarnTimer);
    }
    // The draws spread over the range rather than sitting on one value.
    EXPECT_LT(seenMin, lowest * 0.8f);
    // At normal speed the draws must reach below -3.2 and above -0.8. For even draws, 200 tries
    // missing either outer fifth is practically impossible.
    EXPECT_GT(seenMax, lowest * 0.2f);
  }
}

TEST_F(CatIncomeTest, SpeedUpRestartsATimerThatWouldAlreadyPay) {
  ::Cat* cat = PlaceCat(2, 2, "Cat1_1");
  struct Case {
    float timer;
    bool restarted;
  };
  // 2.0 is the edge: it already equals the speed-up rhythm and is restarted, while 1.5 is kept and
  // has half a second to go.
  for (const Case& c : std::vector<Case>{{3.0f, true}, {2.0f, true}, {1.5f, false}}) {
    SCOPED_TRACE(c.timer);
    // The round before ended with speed-up on; switching it off first makes the later call a real
    // start of speed-up.
    SetSpeedUp(false);
    cat->EarnTimer = c.timer;
    SetSpeedUp(true);
    if (c.restarted) {
      EXPECT_GE(cat->EarnTimer, -2);
      EXPECT_LE(cat->EarnTimer, 0);
    } else {
      EXPECT_FLOAT_EQ(cat->EarnTimer, c.timer);
    }
    EXPECT_EQ(cat->CatAnimation()->AnimationName(), "Speedup");
  }
  SetSpeedUp(false);
  EXPECT_EQ(cat->CatAnimation()->AnimationName(), "Idle");
}

TEST_F(CatIncomeTest, DecorationsRaiseTheIncomeByRankAndLevel) {
  // Cat1_1 wears 11011..11013 and Cat1_10 wears 11101..11103; the shipped ranks of the latter are
  // N, R and SR. Here the first three are all SR, and Cat1_3's 11031..11033 are left out of the table.
  PutTable<ItemTable>(R"({
    "11011": {"Rank": 2}, "11012": {"Rank": 2}, "11013": {"Rank": 2},
    "11101": {"Rank": 0}, "11102": {"Rank": 1}, "11103": {"Rank": 2}, "11201": {"Rank": 3}})");
  struct Case {
    const char* name;
    std::string cat;
    std::vector<std::pair<std::string, int>> counts;  // item counts (levels at 1, 3, 8, 28, 128)
    bool profit5X;
    std::int64_t earn;
  };
  // The percentages add up and the fraction is dropped last. At level 5, N, R and SR give 2.5, 5
  // and 15 %, so all three make 4830 x 1.225 = 5916.75, paid as 5916. Profit x5 multiplies before
  // the cut: 4830 x 1.15 x 5 = 27772.5 gives 27772, whereas five times 5554 would be 27770.
  const std::vector<Case> cases = {
      {"no decoration: the row's profit", "Cat1_10", {}, false, 4830},
      {"N at level 1: +0.5 %", "Cat1_10", {{"11101", 1}}, false, 4854},
      {"R at level 3: +3 %", "Cat1_10", {{"11102", 8}}, false, 4974},
      {"SR at level 5: +15 %", "Cat1_10", {{"11103", 128}}, false, 5554},
      {"all three at level 5", "Cat1_10", {{"11101", 128}, {"11102", 128}, {"11103", 128}}, false, 5916},
      {"profit x5", "Cat1_10", {{"11103", 128}}, true, 27772},
      {"three SR at level 5 pay 1.45 x profit",
       "Cat1_1",
       {{"11011", 128}, {"11012", 128}, {"11013", 128}},
       false,
       5},
      {"... and x5 under profit x5", "Cat1_1", {{"11011", 128}, {"11012", 128}, {"11013", 128}}, true, 29},
      {"items missing from the table count as N",
       "Cat1_3",
       {{"11031", 128}, {"11032", 128}, {"11033", 128}},
       false,
       20},
      {"an unknown rank adds nothing",
       "Cat1_20",
       {{"11201", 128}},
       false,
       ResourceStation::LoadJson<CatTable>()->Profit("Cat1_20")},
  };
  ::Cat* cat = PlaceCat(2, 2, "Cat1_1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [item, count] : c.counts) Record().SetItemCount(item, count);
    SetProfit5X(c.profit5X);
    // The same cat is turned into the kind the case needs, so no new one has to be placed.
    cat->SetData(c.cat);
    EXPECT_EQ(cat->MathEarn(), c.earn);
    // Several rows use the same items, so a count left behind would raise the next row's income.
    for (const auto& [item, count] : c.counts) Record().SetItemCount(item, 0);
  }
}

TEST_F(CatIncomeTest, DecorationChildrenShowOnlyWhatThePlayerHolds) {
  Record().SetItemCount("11012", 1);
  ::Cat* cat = PlaceCat(2, 2, "Cat1_1");
  engine::Transform* figure = cat->TransformCatAnimation();
  ASSERT_NE(figure, nullptr);
  EXPECT_FALSE(figure->Find("Hat_i_1")->gameObject()->activeSelf());
  EXPECT_TRUE(figure->Find("Scarf_i_2")->gameObject()->activeSelf());
  EXPECT_FALSE(figure->Find("Bell_i_3")->gameObject()->activeSelf());

  Record().SetItemCount("11013", 1);
  // The figure already stands when the count changes, so the new item is announced by hand for its
  // Bell child to appear.
  GameSystem::Instance()->NotifyDecoration("11013");
  EXPECT_TRUE(figure->Find("Bell_i_3")->gameObject()->activeSelf());
}

}  // namespace
