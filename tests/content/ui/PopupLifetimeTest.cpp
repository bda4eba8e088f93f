// What the popup kit guarantees about a popup's lifetime: a value tween it
// started, an event-bus listener it added and any hook it registered for its
// end are all gone once the popup is destroyed, so nothing calls into it.

#include <gtest/gtest.h>

#include "tests/content/ui/UIStationTestSupport.h"

namespace uistationtest {
namespace {

// Reports into counters the test owns, so they can be read after the popup is gone.
struct Counters {
  float counted = 0;
  int heard = 0;
  int undone = 0;
};

class HookedPopup : public TestPopup {
 public:
  void Hook(int eventType, Counters* out) {
    TweenValue([out] { return out->counted; }, [out](float value) { out->counted = value; }, 100.0f, 1.0f);
    ListenUntilDestroyed(
        eventType, Orvane::Framework::Event::UIEventManager::Listener([out](std::any) { ++out->heard; }));
    UndoWhenDestroyed([out] { ++out->undone; });
  }
};

TEST_F(UIStationTest, APopupsTweensListenersAndHooksEndWithIt) {
  constexpr int kEvent = 1003;
  auto* bus = Orvane::Framework::Event::UIEventManager::Instance();
  Counters counters;
  engine::GameObject* object = engine::GameObject::Create("Hooked", station_->transform());
  object->AddComponent<HookedPopup>()->Hook(kEvent, &counters);

  bus->RaiseUIEvent(kEvent);
  test::RunFrames(engine, 5);
  EXPECT_EQ(counters.heard, 1);
  EXPECT_GT(counters.counted, 0) << "the tween runs while the popup lives";
  EXPECT_LT(counters.counted, 100);
  EXPECT_EQ(counters.undone, 0);

  engine::GameObject::Destroy(object);
  test::RunFrames(engine, 2);  // destroyed at the end of the frame
  EXPECT_EQ(counters.undone, 1) << "the hook ran once";
  const float stoppedAt = counters.counted;
  bus->RaiseUIEvent(kEvent);
  test::RunFrames(engine, 60);
  EXPECT_EQ(counters.heard, 1) << "the listener left with the popup";
  EXPECT_EQ(counters.counted, stoppedAt) << "the tween stopped with the popup";
  EXPECT_EQ(counters.undone, 1);
}

}  // namespace
}  // namespace uistationtest
