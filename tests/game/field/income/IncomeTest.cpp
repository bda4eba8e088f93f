// Income feedback: the income loop, the floating income number, the balloon
// cat's outcomes and its waiting behind open popups, the offline popup's away
// line, and the particle steering rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/resources/ResourceStation.h"
#include "content/ui/GUIBase.h"
#include "content/ui/UIStation.h"
#include "content/ui/UISystem.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "game/field/cat/Cat.h"
#include "game/field/income/CatEarnMoney.h"
#include "game/field/income/MoneyEarnGroup.h"
#include "game/field/income/NinjaCat.h"
#include "game/field/income/ParticleAttractorBhv.h"
#include "game/field/income/ParticleMoveTarget.h"
#include "game/field/platform/Platform.h"
#include "game/field/platform/PlatformManager.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/popups/PopupOffline.h"
#include "support/GameFieldFixture.h"

namespace {

// ---- rules without a scene ----

TEST(PopupOfflineRules, HoursAwayToOneDecimalRoundedHalfToEven) {
  // Minutes are divided by 60 and shown to one decimal. A whole result loses its decimal, so 61
  // minutes, about 1.017 hours, reads "1", while a result of zero keeps it and reads "0.0".
  struct Case {
    int minutes;
    const char* text;
  };
  const std::vector<Case> cases = {
      {90, "1.5"}, {120, "2"},   {0, "0.0"}, {3, "0.0"},  // 0.05 h: the half goes to the even 0.0
      {9, "0.2"},                                         // 0.15 h: to the even 0.2
      {33, "0.6"},                                        // 0.55 h: to the even 0.6
      {45, "0.8"},                                        // 0.75 h: to the even 0.8
      {61, "1"},   {1320, "22"},
  };
  for (const Case& c : cases) EXPECT_EQ(PopupOffline::HoursText(c.minutes), c.text) << c.minutes << " min";
}

TEST(PopupOfflineRules, TheAwayLineTurnsRedOnceTheLimitIsReached) {
  // The limit itself counts as reached: 119 of 120 minutes keeps the normal colour and 120 of 120
  // is red. The texts are compared by content, not by pointer.
  EXPECT_STREQ(PopupOffline::AwayColor(90, 120), "#9250CAFF");
  EXPECT_STREQ(PopupOffline::AwayColor(119, 120), "#9250CAFF");
  EXPECT_STREQ(PopupOffline::AwayColor(120, 120), "#FF0000FF");
  EXPECT_STREQ(PopupOffline::AwayColor(5, 0), "#FF0000FF") << "no limit: reached at once";
}

TEST(NinjaCatRules, TheTapDrawPicksMoneyFiveFoldOrGems) {
  using Outcome = NinjaCat::eTapOutcome;
  // The draw is split into three bands, each including its lower end: money below 0.4, the
  // five-fold offer from 0.4 and gems from 0.7. The rows sit on both sides of each border.
  struct Case {
    float r;
    Outcome outcome;
  };
  const std::vector<Case> cases = {{0.0f, Outcome::Money},   {0.399f, Outcome::Money},
                                   {0.4f, Outcome::Free5X},  {0.699f, Outcome::Free5X},
                                   {0.7f, Outcome::FreeGem}, {0.999f, Outcome::FreeGem}};
  for (const Case& c : cases) EXPECT_EQ(NinjaCat::OutcomeOf(c.r), c.outcome) << c.r;
}

TEST(ParticleRules, TheAttractorPullsOnlyParticlesPastTheThreshold) {
  struct Case {
    const char* name;
    float remaining;  // of a 1 s life
    float threshold;
    engine::Vector3 position;
  };
  // From (0, 0, 0) toward (10, 0, 0): f = 1 - remaining; c = (f - t) / (1 - t); moved 10 x c^2.
  const std::vector<Case> cases = {
      {"young: untouched", 0.8f, 0.5f, {0, 0, 0}},
      {"at the threshold: stopped but not moved", 0.5f, 0.5f, {0, 0, 0}},
      {"three quarters: a quarter of the way", 0.25f, 0.5f, {2.5f, 0, 0}},
      {"threshold 0, half its life: a quarter", 0.5f, 0.0f, {2.5f, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Particle p;
    // A life of one second makes the remaining time equal to the remaining fraction of the life.
    p.startLifetime = 1;
    p.remainingLifetime = c.remaining;
    // Starts the particle moving, so that a stop can be told from a particle that was never
    // touched.
    p.velocity = {1, 1, 0};
    ParticleAttractorBhv::Attract(p, {10, 0, 0}, c.threshold);
    EXPECT_NEAR(p.position.x, c.position.x, 1e-4);
    // Stopping includes the threshold itself, though the pull there is still zero. With 0.25 s
    // left and a threshold of 0.5, f is 0.75 and c is 0.5, so the particle has moved 10 x 0.25 =
    // 2.5.
    const bool pulled = 1 - c.remaining >= c.threshold;
    EXPECT_EQ(p.velocity == engine::Vector3{}, pulled);
  }
}

TEST(ParticleRules, TheMoveTargetSteersTheLastQuarterOfALife) {
  engine::Particle old;
  // Exactly a quarter of the life is left, so the border itself already counts as the last
  // quarter. The young particle below has three quarters left and keeps its place and speed.
  old.remainingLifetime = 0.5f;  // of 2 s
  old.velocity = {3, 0, 0};
  ParticleMoveTarget::Steer(old, 2, 0.05f);  // half of the remaining way to (0, 15, 0)
  EXPECT_NEAR(old.position.y, 7.5f, 1e-4);
  EXPECT_EQ(old.velocity, engine::Vector3{});
  engine::Particle young;
  young.remainingLifetime = 1.5f;
  young.velocity = {3, 0, 0};
  ParticleMoveTarget::Steer(young, 2, 0.05f);
  EXPECT_EQ(young.position, engine::Vector3{});
  EXPECT_EQ(young.velocity, (engine::Vector3{3, 0, 0}));
}

// ---- in the main scene ----

class StandInPopup : public GUIBase {};

class IncomeTest : public gamefield_test::GameFieldTest {
 protected:
  // The content is written before the main scene opens, and both happen in the constructor, so
  // each test body starts with the scene in place.
  IncomeTest() {
    WriteContent();
    OpenMain();
  }
  ::Cat* FirstCat() {
    // Adds a cat if there is a free location, then returns the first cat in platform order, which
    // need not be the one just added. The result is null only if no platform holds a cat.
    PlatformManager* manager = PlatformManager::Instance();
    if (!manager->EmptyLoc().empty())
      manager->CloneCat(manager->EmptyLoc().front().x, manager->EmptyLoc().front().y, "Cat1_1");
    for (Platform* platform : PlatformManager::Instance()->AllPlatforms())
      if (::Cat* cat = platform->Cat()) return cat;
    return nullptr;
  }
  NinjaCat* MakeNinjaCat() {
    // The balloon cat is loaded from its template and placed under the canvas that shows the
    // money.
    return ResourceStation::Load<NinjaCat>(eBundle::element, NinjaCat::TemplateName,
                                           UISystem::Instance()->RectTransformCanvasMoneyShow()->transform());
  }
  GUIBase* OpenStandIn() {
    // The popup has to be entered in the station's collection as well as shown; it takes the place
    // of the options popup there.
    auto* popup = engine::GameObject::Create("StandIn", UIStation::Instance()->transform())
                      ->AddComponent<StandInPopup>();
    UIStation::collection[eUI::Option] = popup;
    popup->Show();
    return popup;
  }
};

TEST_F(IncomeTest, ASecondInitLoopDoesNotStartASecondLoop) {
  // With one loop already running, the two calls below are a second and a third start.
  ASSERT_TRUE(CatEarnMoney::IsInit) << "the game system started the loop";
  ::Cat* cat = FirstCat();
  ASSERT_NE(cat, nullptr);
  CatEarnMoney::InitLoop();
  CatEarnMoney::InitLoop();
  // Reset after the extra starts, so the timer measures only the nine frames that follow. A second
  // loop adding its own time would leave 18 frame times instead of 9.
  cat->EarnTimer = 0;
  test::RunFrames(engine, 9);
  // Nine frames of one loop: well under a payout, so the timer holds exactly their time.
  EXPECT_NEAR(cat->EarnTimer, 9 * engine::Time::deltaTime(), 1e-4);
}

TEST_F(IncomeTest, TheFloatingNumberShowsTheShortMoneyTextAndGoesBackToThePool) {
  struct Case {
    std::int64_t profit;
    const char* text;
  };
  // Below a thousand the number is shown in full. 12346 is 12.346 thousand and is rounded to
  // 12.35K, and a profit of zero still shows a number.
  const std::vector<Case> cases = {{999, "999"}, {12346, "12.35K"}, {0, "0"}};
  for (const Case& c : cases) {
    MoneyEarnGroup* group = MoneyEarnGroup::Spawn(0, 0, 0, c.profit, 0.1f);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->ShownText(), c.text);
    EXPECT_TRUE(group->gameObject()->activeSelf());
    // Delay, rise, growth and fade: 0.1 + 0.2 + 0.4 + 0.5 s, and a few frames to spare.
    test::RunFrames(engine, 60);
    // The group is switched off rather than destroyed when it returns to the pool, so its pointer
    // can still be read here.
    EXPECT_FALSE(group->gameObject()->activeSelf()) << c.text << " is back in the pool";
  }
}

TEST_F(IncomeTest, TappedForMoneyTheBalloonCatPaysThirtySecondsOfIncome) {
  NinjaCat* ninja = MakeNinjaCat();
  ASSERT_NE(ninja, nullptr);
  ValueSystem* value = ValueSystem::Instance();
  struct Case {
    std::int64_t perSecond, paid;
  };
  // Thirty seconds at 7 a second is 210, and an income of zero pays nothing. The same balloon cat
  // is tapped for both rows.
  for (const Case& c : std::vector<Case>{{7, 210}, {0, 0}}) {
    value->SetMoneyPer(c.perSecond);
    const std::int64_t before = value->Money();
    // The draw is passed in, not rolled; 0.1 lies in the money band.
    ninja->OnTap(0.1f);
    EXPECT_EQ(value->Money() - before, c.paid) << c.perSecond << " a second";
  }
}

TEST_F(IncomeTest, TappedForAnOfferTheBalloonCatOpensItAndPaysNothing) {
  NinjaCat* ninja = MakeNinjaCat();
  ASSERT_NE(ninja, nullptr);
  int fiveFold = 0, gems = 0;
  // Counters take the place of the two offers, so the test can see which one was opened and how
  // often.
  NinjaCat::ShowFree5XOffer = engine::Delegate<void()>([&fiveFold] { ++fiveFold; });
  NinjaCat::ShowFreeGemOffer = engine::Delegate<void()>([&gems] { ++gems; });
  // With an income of 7, a payout made by mistake would change the money by 210; with no income it
  // would go unnoticed.
  ValueSystem::Instance()->SetMoneyPer(7);
  const std::int64_t before = ValueSystem::Instance()->Money();
  // 0.5 falls in the five-fold band and 0.9, further down, in the gem band. Both counters are
  // checked after each tap, so opening the wrong offer or both would show.
  ninja->OnTap(0.5f);
  EXPECT_EQ(fiveFold, 1);
  EXPECT_EQ(gems, 0);
  ninja->OnTap(0.9f);
  EXPECT_EQ(fiveFold, 1);
  EXPECT_EQ(gems, 1);
  EXPECT_EQ(ValueSystem::Instance()->Money(), before);
}

TEST_F(IncomeTest, TheBalloonCatWaitsForOpenPopupsToClose) {
  NinjaCat* ninja = MakeNinjaCat();
  ASSERT_NE(ninja, nullptr);
  // The waiting time is drawn at random, so only its bounds can be checked, and both ends are
  // allowed.
  EXPECT_GE(ninja->RandomShowTime, NinjaCat::MIN_SHOW_TIME);
  EXPECT_LE(ninja->RandomShowTime, NinjaCat::MAX_SHOW_TIME);
  GUIBase* popup = OpenStandIn();
  // Its waiting time is up while the popup is open.
  ninja->ShowTimer = static_cast<float>(NinjaCat::MAX_SHOW_TIME);
  // The timer was set to the longest possible wait, so it has run out whatever time was drawn.
  // Only the open popup can hold the cat back during these frames.
  test::RunFrames(engine, 20);
  EXPECT_FALSE(ninja->IsFlying());
  EXPECT_EQ(ninja->AnchoredPosition(), NinjaCat::HIDE_POS);
  popup->Hide();
  test::RunFrames(engine, 2);
  EXPECT_TRUE(ninja->IsFlying()) << "it comes as soon as the popup is gone";
  EXPECT_EQ(ninja->ShowTimer, 0);
  // The cat may come from the left or the right, hence the absolute value. The wide tolerance
  // leaves room for the distance it has flown since it set out.
  EXPECT_NEAR(std::abs(ninja->AnchoredPosition().x), NinjaCat::StartX, 50) << "setting out from one side";
}

}  // namespace
