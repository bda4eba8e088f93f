/*
 * Drives presses, moves and releases through the event system and checks which
 * EventTriggerListener slots run, for which object and in what order. Listen fills the slots of an
 * object with callbacks that append "object:slot" to the shared log. Tests compare the whole log,
 * so a missing, extra or misplaced event fails them. The tests about replacing or emptying a slot
 * set onClick themselves and use local counters or a local list instead.
 */
#include "engine/input/EventTriggerListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTouchFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::EventTriggerListener;
using engine::GameObject;
using Log = std::vector<std::string>;

class EventTriggerListenerTest : public worldtouch::WorldTouchFixture {
 protected:
  // Fills every slot with a callback that writes down the object it was given and the slot's name.
  void Listen(GameObject* go) {
    EventTriggerListener* l = EventTriggerListener::Get(go);
    // The callback keeps the bare name pointer, which stays valid because the names passed below
    // are string literals. It also keeps this, so it must not run once the fixture is gone.
    auto slot = [this](const char* name) {
      return EventTriggerListener::VoidDelegate(
          [this, name](GameObject* touched) { log.push_back(touched->Name() + ":" + name); });
    };
    l->onClick = slot("onClick");
    l->onDown = slot("onDown");
    l->onEnter = slot("onEnter");
    l->onExit = slot("onExit");
    l->onUp = slot("onUp");
    l->onSelect = slot("onSelect");
    l->onUpdateSelect = slot("onUpdateSelect");
    l->onDrag = slot("onDrag");
    l->onDrop = slot("onDrop");
    l->onEndDrag = slot("onEndDrag");
  }
  static int ListenerCount(const GameObject* go) {
    int count = 0;
    // The comparison adds 0 or 1 per component. Counting them all exposes a duplicate listener,
    // which GetComponent would hide by returning a single pointer.
    for (const auto& c : go->components()) count += dynamic_cast<EventTriggerListener*>(c.get()) != nullptr;
    return count;
  }

  Log log;
};

TEST_F(EventTriggerListenerTest, GetAddsAListenerOnlyTheFirstTime) {
  GameObject* go = GameObject::Create("Platform");
  EXPECT_EQ(go->GetComponent<EventTriggerListener>(), nullptr);
  EventTriggerListener* first = EventTriggerListener::Get(go);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(EventTriggerListener::Get(go), first);
  EXPECT_EQ(ListenerCount(go), 1);
}

TEST_F(EventTriggerListenerTest, GetWithoutAnObjectLogsAndGivesNothing) {
  test::ConsoleLines lines;
  EXPECT_EQ(EventTriggerListener::Get(nullptr), nullptr);
  EXPECT_TRUE(lines.Contains("EventTriggerListener.Get"));
}

TEST_F(EventTriggerListenerTest, GesturesOnWorldObjectsFireTheirSlots) {
  Listen(WorldObject("A", 0, 0));
  Listen(WorldObject("B", 0, 2));
  // The colliders reach half a unit (48 pixels) from their centres. The empty point is at pixel
  // (462, 768), clear of A at (270, 480) and B at (270, 288).
  const engine::Vector2 a = Window(0, 0), b = Window(0, 2), empty = Window(2, -3);
  struct Case {
    std::string name;
    std::vector<engine::Vector2>
        path;  // press at the first point, move through the others, release at the last
    Log expected;
  };
  // On a move, the hover changes (exit, then enter) are logged before the drag. On release the
  // pressed object gets onUp, the object under the pointer gets onDrop, and onEndDrag follows. A
  // drag ending on empty ground therefore has no onDrop, and neither drag ends in a click.
  const std::vector<Case> cases = {
      {"tap", {a}, {"A:onEnter", "A:onDown", "A:onUp", "A:onClick", "A:onExit"}},
      {"drag off the object",
       {a, empty},
       {"A:onEnter", "A:onDown", "A:onExit", "A:onDrag", "A:onUp", "A:onEndDrag"}},
      {"drag onto another object",
       {a, b},
       {"A:onEnter", "A:onDown", "A:onExit", "B:onEnter", "A:onDrag", "A:onUp", "B:onDrop", "A:onEndDrag",
        "B:onExit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    if (c.path.size() == 1) {
      Tap(c.path.front());
    } else {
      Press(c.path.front());
      for (std::size_t i = 1; i < c.path.size(); ++i) Move(c.path[i]);
      Release(c.path.back());
    }
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(EventTriggerListenerTest, SelectionFiresSelectThenUpdateSelectEachFrame) {
  GameObject* go = WorldObject("Platform", 0, 0);
  Listen(go);
  // onSelect has to run inside this call, since the log is checked before a frame has passed.
  system->SetSelectedGameObject(go);
  EXPECT_EQ(log, (Log{"Platform:onSelect"}));
  Idle();
  Idle();
  EXPECT_EQ(log, (Log{"Platform:onSelect", "Platform:onUpdateSelect", "Platform:onUpdateSelect"}));
}

TEST_F(EventTriggerListenerTest, InterfaceElementsUseTheSameListener) {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::UI::GraphicRaycaster>();
  GameObject* button = GameObject::Create("CloneBox", canvas->transform());
  button->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
  // The button has no collider, so the tap can reach its listener through the canvas's
  // GraphicRaycaster but not through the physics one.
  button->AddComponent<engine::UI::Image>();
  Listen(button);
  Tap(Window(0, 0));
  EXPECT_EQ(log, (Log{"CloneBox:onEnter", "CloneBox:onDown", "CloneBox:onUp", "CloneBox:onClick",
                      "CloneBox:onExit"}));
}

TEST_F(EventTriggerListenerTest, ASlotHoldsOneCallbackAndAnEmptySlotDoesNothing) {
  GameObject* go = WorldObject("Platform", 0, 0);
  EventTriggerListener* l = EventTriggerListener::Get(go);
  int normal = 0, tutorial = 0;
  l->onClick = EventTriggerListener::VoidDelegate([&](GameObject*) { ++normal; });
  Tap(Window(0, 0));
  // The tutorial swaps the tap handler; the old one no longer runs.
  l->onClick = EventTriggerListener::VoidDelegate([&](GameObject*) { ++tutorial; });
  Tap(Window(0, 0));
  EXPECT_EQ(normal, 1);
  EXPECT_EQ(tutorial, 1);

  l->onClick = {};
  Tap(Window(0, 0));
  EXPECT_EQ(tutorial, 1);
}

TEST_F(EventTriggerListenerTest, ACallbackMayReplaceItsOwnSlot) {
  GameObject* go = WorldObject("Platform", 0, 0);
  EventTriggerListener* l = EventTriggerListener::Get(go);
  Log calls;
  // The callback overwrites the slot it is running from and then still uses its captured list.
  // "first done" shows that it survives being replaced in mid-call, and the second tap runs just
  // the new callback.
  l->onClick = EventTriggerListener::VoidDelegate([&](GameObject* touched) {
    calls.push_back("first");
    EventTriggerListener::Get(touched)->onClick =
        EventTriggerListener::VoidDelegate([&](GameObject*) { calls.push_back("second"); });
    calls.push_back("first done");
  });
  Tap(Window(0, 0));
  Tap(Window(0, 0));
  EXPECT_EQ(calls, (Log{"first", "first done", "second"}));
}

}  // namespace
