/*
 * Drives the event bus through adding, removing, raising and pumping, and checks which listeners
 * run and in what order. Listeners append to a shared string or a vector, so one comparison shows
 * who ran, how often and in which sequence. RaiseUIEvent delivers before it returns, while
 * RaiseAsyncEvent only queues until OnUpdate is called. The bus is a single shared instance, so
 * the fixture disposes of it around each test. Captured console output counts as part of the
 * behaviour, and many tests compare its exact text.
 */
#include "framework/event/UIEventManager.h"

#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/event/AdEvent.h"
#include "framework/event/NormalEvent.h"
#include "framework/log/OVLog.h"
#include "support/ConsoleCapture.h"

namespace {

using Orvane::Framework::Event::AdEvent;
using Orvane::Framework::Event::NormalEvent;
using Orvane::Framework::Event::UIEventManager;
using Listener = UIEventManager::Listener;

class UIEventManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The bus reports through the log, which reaches the console only without a file logger.
    Orvane::Framework::OVLog::Uninstall();
    // Listeners left from earlier use may refer to objects that are gone, so the bus is emptied
    // before a test adds its own.
    if (UIEventManager::HasInstance()) UIEventManager::Instance()->Dispose();
  }
  // This runs after the test body's locals are destroyed but before the fixture's members are, so
  // listeners holding references to either are dropped without being called again.
  void TearDown() override { UIEventManager::Instance()->Dispose(); }

  // The instance is fetched on each call, which lets tests go on using bus() after Dispose. Do not
  // keep the reference across a Dispose.
  UIEventManager& bus() { return *UIEventManager::Instance(); }

  // A listener that appends its tag to the shared trace.
  Listener Tag(std::string tag) {
    // The tag is copied into the listener but the trace is reached through `this`. A test that
    // removes a listener later keeps the returned value and passes it to both the add and the
    // remove.
    return [this, tag](std::any) { trace += tag; };
  }

  std::string trace;
  ::test::ConsoleCapture console;
};

// Named members, so the bus can name them in its diagnostics.
struct Subscriber {
  std::vector<int> received;
  // any_cast throws unless the argument holds exactly an int, so tests that reach this listener
  // raise the id with an int.
  void OnLogin(std::any param) { received.push_back(std::any_cast<int>(param)); }
  // The argument is ignored, and -1 marks the call so that it cannot be mistaken for a value
  // raised by these tests.
  void OnAdResult(std::any) { received.push_back(-1); }
};

TEST_F(UIEventManagerTest, RaisingAnIdWithoutListenersDoesNothing) {
  bus().RaiseUIEvent(NormalEvent::SDK_LOGIN, 1);
  // SDK_LOGOUT has had a listener and lost it, while SDK_LOGIN never had one. Both states must be
  // silent.
  const Listener gone = Tag("x");
  bus().AddEventListener(NormalEvent::SDK_LOGOUT, gone);
  bus().RemoveEventListener(NormalEvent::SDK_LOGOUT, gone);
  bus().RaiseUIEvent(NormalEvent::SDK_LOGOUT);
  EXPECT_EQ(trace, "");
  EXPECT_TRUE(console.Lines().empty());
}

TEST_F(UIEventManagerTest, ListenersGetTheArgumentInSlotOrder) {
  Subscriber subscriber;
  bus().AddEventListener(NormalEvent::SDK_LOGIN,
                         ENGINE_BIND(void(std::any), &subscriber, Subscriber, OnLogin));
  bus().AddEventListener(NormalEvent::SDK_LOGIN,
                         [&](std::any p) { subscriber.received.push_back(10 * std::any_cast<int>(p)); });
  bus().AddEventListener(AdEvent::AD_Banner_Show, Tag("banner"));
  bus().RaiseUIEvent(NormalEvent::SDK_LOGIN, 7);
  // The bound member stores 7 and the lambda stores 10 * 7 = 70, so the result proves both the
  // order and that each listener got the argument.
  EXPECT_EQ(subscriber.received, (std::vector<int>{7, 70}));
  EXPECT_EQ(trace, "") << "other ids are not called";
}

TEST_F(UIEventManagerTest, FreedSlotIsReusedBeforeLaterListeners) {
  const Listener b = Tag("B");
  bus().AddEventListener(AdEvent::AD_Draw_Show, Tag("A"));
  bus().AddEventListener(AdEvent::AD_Draw_Show, b);
  bus().AddEventListener(AdEvent::AD_Draw_Show, Tag("C"));
  bus().RemoveEventListener(AdEvent::AD_Draw_Show, b);
  bus().AddEventListener(AdEvent::AD_Draw_Show, Tag("D"));
  bus().AddEventListener(AdEvent::AD_Draw_Show, Tag("E"));
  bus().RaiseUIEvent(AdEvent::AD_Draw_Show);
  // A, B and C take slots 0, 1 and 2. Removing B frees slot 1, D fills it, and E finds no gap and
  // goes to slot 3, which gives A, D, C, E. Call order is therefore slot order, not the order of
  // adding.
  EXPECT_EQ(trace, "ADCE");
}

TEST_F(UIEventManagerTest, SameListenerTwiceIsCalledTwiceAndRemovedOneAtATime) {
  Subscriber subscriber;
  // Each call builds a new delegate for the same object and method, so removal has to compare
  // targets rather than identity.
  const auto bound = [&] { return ENGINE_BIND(void(std::any), &subscriber, Subscriber, OnLogin); };
  bus().AddEventListener(NormalEvent::SDK_LOGIN, bound());
  bus().AddEventListener(NormalEvent::SDK_LOGIN, bound());
  bus().RaiseUIEvent(NormalEvent::SDK_LOGIN, 1);
  bus().RemoveEventListener(NormalEvent::SDK_LOGIN, bound());  // an equal, separately made delegate
  bus().RaiseUIEvent(NormalEvent::SDK_LOGIN, 2);
  bus().RemoveEventListener(NormalEvent::SDK_LOGIN, bound());
  // Nothing is left to remove by now, and the extra call must do no harm. The first raise gave 1
  // twice, the second gave 2 once after one removal, and 3 reaches nobody.
  bus().RemoveEventListener(NormalEvent::SDK_LOGIN, bound());
  bus().RemoveEventListener(NormalEvent::SDK_LOGOUT, bound());  // no list for that id
  bus().RaiseUIEvent(NormalEvent::SDK_LOGIN, 3);
  EXPECT_EQ(subscriber.received, (std::vector<int>{1, 1, 2}));
}

TEST_F(UIEventManagerTest, NestedRaiseOfAnotherIdIsDeliveredCompletelyFirst) {
  bus().AddEventListener(AdEvent::AD_Banner_Show, [this](std::any) {
    trace += "[A";
    bus().RaiseUIEvent(AdEvent::AD_Banner_Hide);
    trace += "]";
  });
  bus().AddEventListener(AdEvent::AD_Banner_Show, Tag("a"));
  bus().AddEventListener(AdEvent::AD_Banner_Hide, Tag("b1"));
  bus().AddEventListener(AdEvent::AD_Banner_Hide, Tag("b2"));
  bus().RaiseUIEvent(AdEvent::AD_Banner_Show);
  // The inner raise is a direct call, so b1 and b2 run between the brackets, before the outer
  // delivery moves on to its second listener.
  EXPECT_EQ(trace, "[Ab1b2]a");
  EXPECT_TRUE(console.Lines().empty());
}

TEST_F(UIEventManagerTest, RaisingTheSameIdFromItsListenerIsRefused) {
  int calls = 0;
  bus().AddEventListener(NormalEvent::SDK_AD_RESULT, [&](std::any) {
    // Counting before the nested raise means a second entry would show up in `calls`. Without the
    // refusal this listener would call itself until the stack ran out.
    ++calls;
    bus().RaiseUIEvent(NormalEvent::SDK_AD_RESULT);
  });
  bus().RaiseUIEvent(NormalEvent::SDK_AD_RESULT);
  EXPECT_EQ(calls, 1);
  // The message ends with the numeric value of the id, 1004 for SDK_AD_RESULT, and appears once
  // because only the inner raise is refused.
  EXPECT_EQ(console.Texts(), (std::vector<std::string>{"循环发送事件1004"}));

  bus().RaiseUIEvent(NormalEvent::SDK_AD_RESULT);  // the refusal lasts only while delivering
  EXPECT_EQ(calls, 2);
}

TEST_F(UIEventManagerTest, ListenersAddedDuringDeliveryAreReachedInTheSameDelivery) {
  bool added = false;
  bus().AddEventListener(AdEvent::AD_Draw_Request, [&](std::any) {
    trace += "A";
    if (added) return;
    // The flag is set before the adds, so this listener adds its batch of five once however often
    // it is called.
    added = true;
    // Enough to grow the slot buffer under the running delivery.
    for (const char* tag : {"1", "2", "3", "4", "5"})
      bus().AddEventListener(AdEvent::AD_Draw_Request, Tag(tag));
  });
  bus().AddEventListener(AdEvent::AD_Draw_Request, Tag("B"));
  bus().RaiseUIEvent(AdEvent::AD_Draw_Request);
  // The five new listeners land behind B and are still reached. Delivery therefore has to look up
  // the slots and their number afresh at each step, since a saved count would stop at B and a
  // saved pointer could dangle once the buffer grows.
  EXPECT_EQ(trace, "AB12345");
}

TEST_F(UIEventManagerTest, RemovedListenerNotYetReachedIsSkipped) {
  const Listener c = Tag("C");
  const Listener self = Tag("S");
  bus().AddEventListener(AdEvent::AD_Draw_Hide, [&](std::any) {
    trace += "A";
    // C's slot is emptied while the delivery stands at the first slot. S and D must keep their
    // places, because moving later listeners forward could make the loop skip one.
    bus().RemoveEventListener(AdEvent::AD_Draw_Hide, c);
  });
  bus().AddEventListener(AdEvent::AD_Draw_Hide, self);
  bus().AddEventListener(AdEvent::AD_Draw_Hide, c);
  bus().AddEventListener(AdEvent::AD_Draw_Hide, Tag("D"));
  bus().RaiseUIEvent(AdEvent::AD_Draw_Hide);
  EXPECT_EQ(trace, "ASD");
}

TEST_F(UIEventManagerTest, ListenerRemovingItselfDoesNotDisturbTheOthers) {
  // The variable is declared first so that the lambda can capture it by reference. It holds the
  // finished listener by the time the lambda runs.
  Listener self;
  self = Listener([&](std::any) {
    trace += "S";
    bus().RemoveEventListener(AdEvent::AD_SPlash_Finish, self);
  });
  bus().AddEventListener(AdEvent::AD_SPlash_Finish, self);
  bus().AddEventListener(AdEvent::AD_SPlash_Finish, Tag("B"));
  bus().RaiseUIEvent(AdEvent::AD_SPlash_Finish);
  bus().RaiseUIEvent(AdEvent::AD_SPlash_Finish);
  // The first raise gives S and then B, although S has just removed itself. The second raise finds
  // only B.
  EXPECT_EQ(trace, "SBB");
}

TEST_F(UIEventManagerTest, ThrowingListenerIsLoggedAndTheOthersStillRun) {
  bus().AddEventListener(NormalEvent::SDK_AD_RESULT, Tag("A"));
  bus().AddEventListener(NormalEvent::SDK_AD_RESULT, [](std::any) { throw std::runtime_error("boom"); });
  // An int is not a std::exception and has no what() text, so the bus needs a catch for everything
  // else and logs "unknown exception" instead.
  bus().AddEventListener(NormalEvent::SDK_AD_RESULT, [](std::any) { throw 3; });
  bus().AddEventListener(NormalEvent::SDK_AD_RESULT, Tag("D"));
  bus().RaiseUIEvent(NormalEvent::SDK_AD_RESULT);
  EXPECT_EQ(trace, "AD");
  EXPECT_EQ(console.Texts(),
            (std::vector<std::string>{"RaiseUIEvent 1004 Happen Exception Index:boom",
                                      "RaiseUIEvent 1004 Happen Exception Index:unknown exception"}));
  // If an exception left the id marked as being raised, this call would be refused as a nested
  // raise and the trace would stay "AD".
  bus().RaiseUIEvent(NormalEvent::SDK_AD_RESULT);
  EXPECT_EQ(trace, "ADAD") << "the id is not left marked as raising";
}

TEST_F(UIEventManagerTest, EmptyListenerIsRefusedWithAWarning) {
  bus().AddEventListener(NormalEvent::SDK_LOGIN, Listener{});
  bus().RaiseUIEvent(NormalEvent::SDK_LOGIN);
  // The one message comes from the add. The empty listener takes no slot, so the raise after it
  // has nothing to call and nothing to report.
  EXPECT_EQ(console.Texts(), (std::vector<std::string>{"AddEventListener 1000 ignores an empty listener"}));
}

TEST_F(UIEventManagerTest, QueuedEventsWaitForThePumpAndArriveInOrder) {
  std::vector<int> received;
  bus().AddEventListener(NormalEvent::REPORT_EXCEPTION,
                         [&](std::any p) { received.push_back(std::any_cast<int>(p)); });
  bus().RaiseAsyncEvent(NormalEvent::REPORT_EXCEPTION, 1);
  bus().RaiseAsyncEvent(NormalEvent::REPORT_EXCEPTION, 2);
  // Queuing alone must not call the listener, even on the thread that will later pump.
  EXPECT_TRUE(received.empty());
  bus().OnUpdate(0.016f);
  EXPECT_EQ(received, (std::vector<int>{1, 2}));
  // A second pump with an empty queue shows that delivered events are not repeated.
  bus().OnUpdate(0.016f);
  EXPECT_EQ(received.size(), 2u);
}

TEST_F(UIEventManagerTest, The257thQueuedEventIsDropped) {
  std::vector<int> received;
  bus().AddEventListener(NormalEvent::REPORT_EXCEPTION,
                         [&](std::any p) { received.push_back(std::any_cast<int>(p)); });
  // Values 0 to 255 fill the 256 places and the last value, 256, is refused. The newest event is
  // the one lost, so those already queued keep their order.
  for (int i = 0; i < 257; ++i) bus().RaiseAsyncEvent(NormalEvent::REPORT_EXCEPTION, i);
  EXPECT_EQ(console.Texts(), (std::vector<std::string>{"Not Free Slot For Event 1006"}));

  bus().OnUpdate(0.f);
  // ASSERT stops here on a short result, because the loop below indexes up to 255.
  ASSERT_EQ(received.size(), 256u);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(received[i], i);

  bus().RaiseAsyncEvent(NormalEvent::REPORT_EXCEPTION, 300);  // room again after the pump
  bus().OnUpdate(0.f);
  EXPECT_EQ(received.back(), 300);
  // The count is still one, so the later event was accepted without another complaint.
  EXPECT_EQ(console.Lines().size(), 1u);
}

TEST_F(UIEventManagerTest, DeliveredArgumentsAreReleased) {
  auto payload = std::make_shared<int>(5);
  int seen = 0;
  bus().AddEventListener(NormalEvent::REPORT_EXCEPTION,
                         [&](std::any p) { seen = *std::any_cast<std::shared_ptr<int>>(p); });
  bus().RaiseAsyncEvent(NormalEvent::REPORT_EXCEPTION, payload);
  bus().RaiseAsyncEvent(NormalEvent::SDK_LOGOUT, payload);  // no listener, still released
  // The local pointer counts as one, and each of the two queued arguments holds a copy, which
  // makes three.
  EXPECT_EQ(payload.use_count(), 3);
  bus().OnUpdate(0.f);
  EXPECT_EQ(seen, 5);
  // Both queued copies must be gone after the pump, including the one whose id had no listener.
  // Otherwise a reused record would keep its object alive until the next event overwrote it.
  EXPECT_EQ(payload.use_count(), 1) << "a pooled record must not keep its argument";
}

// One producer thread raises while the test thread pumps. The producer never
// has more than the queue's capacity outstanding, so nothing may be dropped
// and everything must arrive in the order raised. Should delivery stop
// altogether, a long run of pumps without progress ends the test instead of
// letting it spin for ever.
TEST_F(UIEventManagerTest, EventsRaisedFromAnotherThreadArriveThroughThePump) {
  // This is far more than the 256 places in the queue, so each place is reused many times.
  constexpr int kEvents = 20000;
  constexpr int kStalledPumps = 20'000'000;
  // Only the listener writes here, and it runs inside OnUpdate on the test thread, so the vector
  // needs no lock.
  std::vector<int> received;
  received.reserve(kEvents);
  std::atomic<int> delivered{0};
  std::atomic<bool> abandon{false};
  bus().AddEventListener(NormalEvent::REPORT_EXCEPTION, [&](std::any p) {
    received.push_back(std::any_cast<int>(p));
    // The count rises after the value is stored. Its release order pairs with the acquire loads,
    // and the producer uses it to learn how much room the queue has.
    delivered.fetch_add(1, std::memory_order_release);
  });

  // The pointer is taken before the thread starts, so the producer never has to look up the shared
  // instance while the test thread uses it.
  UIEventManager* const shared = &bus();
  std::thread producer([shared, &delivered, &abandon] {
    for (int i = 0; i < kEvents; ++i) {
      // i events have been raised so far, so i minus the delivered count is what is still queued.
      // With 256 places, i = 300 and 44 delivered makes 256 and waits, while 45 delivered lets the
      // next event go.
      while (i - delivered.load(std::memory_order_acquire) >= UIEventManager::kAsyncQueueCapacity) {
        // Once pumping has stopped the count can no longer rise, so without this exit the producer
        // would wait for ever and join would hang.
        if (abandon.load()) return;
        std::this_thread::yield();
      }
      shared->RaiseAsyncEvent(NormalEvent::REPORT_EXCEPTION, i);
    }
  });
  int idlePumps = 0;
  while (delivered.load(std::memory_order_acquire) < kEvents && idlePumps < kStalledPumps) {
    const int before = delivered.load(std::memory_order_acquire);
    bus().OnUpdate(0.f);
    // Any progress sets the counter back to zero, so only an unbroken run of fruitless pumps ends
    // the loop.
    idlePumps = delivered.load(std::memory_order_acquire) == before ? idlePumps + 1 : 0;
    std::this_thread::yield();
  }
  // This must come before join so that a waiting producer can leave. After a full run it has no
  // effect, as every event has already been raised.
  abandon.store(true);
  producer.join();

  ASSERT_EQ(static_cast<int>(received.size()), kEvents);
  // Mismatches are counted instead of checked one by one, so a fault gives one failure rather than
  // thousands.
  int outOfOrder = 0;
  for (int i = 0; i < kEvents; ++i) outOfOrder += received[i] == i ? 0 : 1;
  EXPECT_EQ(outOfOrder, 0);
  // A dropped event would have been logged, so an empty console confirms that the producer's limit
  // held.
  EXPECT_TRUE(console.Lines().empty());
}

TEST_F(UIEventManagerTest, DisposeGivesAFreshBus) {
  bus().AddEventListener(NormalEvent::SDK_LOGIN, Tag("old"));
  bus().RaiseAsyncEvent(NormalEvent::SDK_LOGIN);
  // A listener and a queued event are both pending here. The raise and the pump that follow check
  // each of them separately.
  bus().Dispose();
  bus().RaiseUIEvent(NormalEvent::SDK_LOGIN);
  bus().OnUpdate(0.f);
  EXPECT_EQ(trace, "") << "neither listeners nor queued events survive";
  bus().AddEventListener(NormalEvent::SDK_LOGIN, Tag("new"));
  bus().RaiseUIEvent(NormalEvent::SDK_LOGIN);
  EXPECT_EQ(trace, "new");
}

TEST_F(UIEventManagerTest, ClearFromAListenerIsSafe) {
  bus().AddEventListener(AdEvent::AD_Banner_Hide, [this](std::any) {
    trace += "A";
    bus().Clear();
  });
  bus().AddEventListener(AdEvent::AD_Banner_Hide, Tag("B"));
  bus().RaiseUIEvent(AdEvent::AD_Banner_Hide);
  // Whether B still runs in the delivery that was cleared is left open, so the trace is emptied
  // and only the next raise is judged.
  trace.clear();
  bus().RaiseUIEvent(AdEvent::AD_Banner_Hide);
  EXPECT_EQ(trace, "");
}

TEST_F(UIEventManagerTest, CheckEventListenerNamesEveryRemainingListenerThenClears) {
  Subscriber subscriber;
  // This listener is removed before the check, and its empty slot must not appear in the report.
  const Listener freed = Tag("freed");
  bus().AddEventListener(NormalEvent::SDK_LOGIN,
                         ENGINE_BIND(void(std::any), &subscriber, Subscriber, OnLogin));
  bus().AddEventListener(NormalEvent::SDK_LOGIN, freed);
  // A lambda has no method name to show, so the listener is given one for the report.
  bus().AddEventListener(NormalEvent::SDK_LOGIN, Listener([](std::any) {}, "OnLoginLambda"));
  bus().AddEventListener(AdEvent::AD_Banner_Show,
                         ENGINE_BIND(void(std::any), &subscriber, Subscriber, OnAdResult));
  bus().RemoveEventListener(NormalEvent::SDK_LOGIN, freed);

  bus().CheckEventListener();
  // Within id 1000 the names follow slot order, passing over the freed slot between them.
  EXPECT_EQ(console.Texts(),
            (std::vector<std::string>{
                "UIEventManager not remove event OnApplicationQuit, key:1000,method:OnLogin",
                "UIEventManager not remove event OnApplicationQuit, key:1000,method:OnLoginLambda",
                "UIEventManager not remove event OnApplicationQuit, key:2000,method:OnAdResult",
            }));

  // If the listeners had survived the check, OnLogin would store 1 and OnAdResult would store -1.
  bus().RaiseUIEvent(NormalEvent::SDK_LOGIN, 1);
  bus().RaiseUIEvent(AdEvent::AD_Banner_Show, 1);
  EXPECT_TRUE(subscriber.received.empty());
  console.Clear();
  bus().CheckEventListener();
  EXPECT_TRUE(console.Lines().empty());
}

}  // namespace
