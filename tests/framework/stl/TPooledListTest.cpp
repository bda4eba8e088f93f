/*
 * Tests a list whose items keep their slot: removing one leaves a hole, and adding fills the
 * lowest hole before going past the end. FreeCount counts the free slots of the whole buffer, and
 * EndIndex is a bound at or above which every slot is free, though holes may lie below it. The
 * script tests run short operation strings through Apply and compare the slots drawn by Layout
 * with both counters. Later tests check returned slots, log lines, item lifetime and the variant
 * that marks free slots with a chosen value.
 */
#include "framework/stl/TPooledList.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/log/OVLog.h"
#include "framework/stl/TPooledValueList.h"
#include "support/ConsoleCapture.h"

namespace {

using Orvane::Framework::STL::TPooledList;
using Orvane::Framework::STL::TPooledValueList;

// Items are letters; the list holds pointers to them, so "no item" is nullptr.
struct Letter {
  char name;
};
const Letter kLetters[] = {{'A'}, {'B'}, {'C'}, {'D'}, {'E'}, {'F'}, {'G'}, {'H'}};
// Takes 'A' to 'H' without checking. The same letter always gives the same address, so comparing
// pointers finds it again.
const Letter* L(char c) { return &kLetters[c - 'A']; }

using LetterList = TPooledList<const Letter*>;

// Applies a space-separated script: "+X" add, "+0" add nothing, "-X" remove,
// "rN" remove at N, "sNX" set slot N to X, "x" clear, "R" release.
void Apply(LetterList& list, const std::string& script) {
  // Slot numbers are one digit, so scripts reach slots 0 to 9. In "s2C", op[1] is the slot and
  // op[2] the letter.
  std::istringstream in(script);
  std::string op;
  while (in >> op) {
    switch (op[0]) {
      case '+':
        list.Add(op[1] == '0' ? nullptr : L(op[1]));
        break;
      case '-':
        list.Remove(L(op[1]));
        break;
      case 'r':
        list.RemoveAt(op[1] - '0');
        break;
      case 's':
        list.Set(op[1] - '0', L(op[2]));
        break;
      case 'x':
        list.Clear();
        break;
      case 'R':
        list.Release();
        break;
      default:
        // FAIL returns from Apply and drops the rest of the script, but the calling test goes on.
        FAIL() << "bad op " << op;
    }
  }
}

// The slots as letters, '.' for a free slot.
std::string Layout(const LetterList& list) {
  std::string out;
  // The free check comes first because a free slot holds nullptr and must not be dereferenced.
  for (int i = 0; i < list.Capacity(); ++i) out += list.IsFreeSlot(i) ? '.' : list[i]->name;
  return out;
}

// `layout` covers the whole buffer, so its length is also the expected capacity.
struct BookkeepingCase {
  const char* name;
  const char* script;
  const char* layout;
  int freeCount;
  int endIndex;
};

class PooledListBookkeeping : public ::testing::TestWithParam<BookkeepingCase> {};

TEST_P(PooledListBookkeeping, SlotsAndCountersFollowTheOperations) {
  const BookkeepingCase& c = GetParam();
  LetterList list;
  Orvane::Framework::OVLog::Uninstall();  // log lines reach the console only without a file logger
  ::test::ConsoleCapture console;
  Apply(list, c.script);

  EXPECT_EQ(Layout(list), c.layout);
  EXPECT_EQ(list.FreeCount(), c.freeCount);
  EXPECT_EQ(list.EndIndex(), c.endIndex);
  EXPECT_EQ(list.size(), list.Capacity() - list.FreeCount());

  // The counters alone must tell how many holes sit below EndIndex.
  int holes = 0;
  for (int i = 0; i < list.EndIndex(); ++i) holes += list.IsFreeSlot(i) ? 1 : 0;
  // Capacity - EndIndex free slots lie past the end, and the remaining free ones are holes. "A.C."
  // gives 2 + 3 - 4 = 1, while "ABC." gives 1 + 3 - 4 = 0, so the next item goes at EndIndex.
  EXPECT_EQ(holes, list.FreeCount() + list.EndIndex() - list.Capacity());
  for (int i = list.EndIndex(); i < list.Capacity(); ++i) EXPECT_TRUE(list.IsFreeSlot(i)) << "slot " << i;
}

// Removing the last item moves EndIndex back by one step, not past earlier holes: after "+A +B +C
// -B -C" it is 2 although slot 1 is free, and an emptied list can still report 1. Set may extend
// the list by one slot at EndIndex, but unlike Add it never grows the buffer. Clear resets
// EndIndex to 0 and keeps the buffer; Release drops it.
const BookkeepingCase kBookkeepingCases[] = {
    {"AppendsInOrder", "+A +B +C", "ABC.", 1, 3},
    {"RemovedSlotIsReusedBeforeLaterOnes", "+A +B +C -B +D", "ADC.", 1, 3},
    {"RemovingLastKeepsEndJustPastEarlierHole", "+A +B +C -B -C", "A...", 3, 2},
    {"HoleBelowEndIsFilledFirst", "+A +B +C -B -C +D", "AD..", 2, 2},
    {"LowestHoleWins", "+A +B +C +D -C -A +E", "EB.D", 1, 4},
    {"FullBufferDoubles", "+A +B +C +D +E", "ABCDE...", 3, 5},
    {"EmptyingFromTheFrontKeepsEnd", "+A +B -A -B", "....", 4, 1},
    {"RefillAfterEmptying", "+A +B -A -B +C", "C...", 3, 1},
    {"EmptyItemIsIgnored", "+A +0", "A...", 3, 1},
    {"DuplicateRemovesFirstOnly", "+A +A -A", ".A..", 3, 2},
    {"RemovingMissingItemChangesNothing", "+A -B", "A...", 3, 1},
    {"SetAtEndExtends", "+A +B s2C", "ABC.", 1, 3},
    {"SetAboveEndIsIgnored", "+A +B s3C", "AB..", 2, 2},
    {"SetOnFilledSlotReplaces", "+A +B s1C", "AC..", 2, 2},
    {"SetFillsHole", "+A +B +C -B s1D", "ADC.", 1, 3},
    {"SetPastFullBufferIsIgnored", "+A +B +C +D s4E", "ABCD", 0, 4},
    {"RemoveAtFreesSlot", "+A +B +C r1", "A.C.", 2, 3},
    {"RemoveAtLastTrimsEnd", "+A +B +C r2", "AB..", 2, 2},
    {"RemoveAtFreeOrOutsideIsIgnored", "+A +B +C r1 r1 r3 r7", "A.C.", 2, 3},
    {"ClearFreesEverything", "+A +B +C -B x", "....", 4, 0},
    {"ClearKeepsGrownBuffer", "+A +B +C +D +E x +F", "F.......", 7, 1},
    {"ReleaseDropsBuffer", "+A R", "", 0, 0},
    {"AddAfterReleaseAllocatesAgain", "+A R +B", "B...", 3, 1},
};

INSTANTIATE_TEST_SUITE_P(Scripts, PooledListBookkeeping, ::testing::ValuesIn(kBookkeepingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TPooledList, AddItemReturnsTheSlotUsed) {
  LetterList list;
  EXPECT_EQ(list.AddItem(L('A')), 0);
  EXPECT_EQ(list.AddItem(L('B')), 1);
  EXPECT_EQ(list.AddItem(L('C')), 2);
  list.Remove(L('A'));
  // A's old slot is taken before slot 3, and the empty item after it uses no slot. F finds the
  // buffer full and lands in slot 4 of 8.
  EXPECT_EQ(list.AddItem(L('D')), 0);
  EXPECT_EQ(list.AddItem(nullptr), -1);
  EXPECT_EQ(list.AddItem(L('E')), 3);
  EXPECT_EQ(list.AddItem(L('F')), 4);
  EXPECT_EQ(list.Capacity(), 8);
}

// This query can change the list: on a full buffer it doubles the capacity from 4 to 8 so that the
// index it returns exists. It adds no item, so 4 slots are free afterwards and the next AddItem
// uses the same index.
TEST(TPooledList, GetFreeSlotIndexNamesTheNextSlotAndGrowsAFullBuffer) {
  LetterList list;
  EXPECT_EQ(list.GetFreeSlotIndex(), 0);
  Apply(list, "+A +B +C -B");
  EXPECT_EQ(list.GetFreeSlotIndex(), 1);
  Apply(list, "+B +D");
  EXPECT_EQ(list.Capacity(), 4);
  EXPECT_EQ(list.GetFreeSlotIndex(), 4);
  EXPECT_EQ(list.Capacity(), 8);
  EXPECT_EQ(list.FreeCount(), 4);
  EXPECT_EQ(list.AddItem(L('E')), 4);
}

// Capacity 0 leaves nothing to double, so the default capacity is allocated instead.
TEST(TPooledList, GetFreeSlotIndexOnReleasedListAllocatesDefaultCapacity) {
  LetterList list(0);
  EXPECT_EQ(list.Capacity(), 0);
  EXPECT_EQ(list.GetFreeSlotIndex(), 0);
  EXPECT_EQ(list.Capacity(), LetterList::kDefaultCapacity);
}

TEST(TPooledList, SetOutsideTheBufferIsLogged) {
  LetterList list;
  Apply(list, "+A +B +C +D");
  Orvane::Framework::OVLog::Uninstall();  // log lines reach the console only without a file logger
  ::test::ConsoleCapture console;
  // Slot 4 is one past a buffer of 4 and -1 lies before it. Both are logged and leave the items
  // and EndIndex alone.
  list.Set(4, L('E'));
  list.Set(-1, L('E'));
  EXPECT_EQ(console.Texts(),
            (std::vector<std::string>{"PoolList Set index 4 is outside the buffer Length:4",
                                      "PoolList Set index -1 is outside the buffer Length:4"}));
  EXPECT_EQ(list.EndIndex(), 4);
  EXPECT_FALSE(list.Contains(L('E')));
}

TEST(TPooledList, ContainsAndIndexOfLookOnlyAtFilledSlots) {
  LetterList list;
  Apply(list, "+A +B +C -B");
  EXPECT_TRUE(list.Contains(L('A')));
  EXPECT_FALSE(list.Contains(L('B')));
  // Slot 1 holds nullptr at this point, yet a free slot never counts as a match.
  EXPECT_FALSE(list.Contains(nullptr));
  EXPECT_EQ(list.IndexOf(L('C')), 2);
  EXPECT_EQ(list.IndexOf(L('B')), -1);
}

TEST(TPooledList, WalkingToTheRereadEndReachesItemsAddedOnTheWay) {
  LetterList list;
  Apply(list, "+A +B +C +D");
  std::string seen;
  // EndIndex is read again on each pass. At B, E takes slot 2 and F goes to slot 4, so the end
  // moves from 4 to 5 and the walk still meets E, D and F.
  for (int i = 0; i < list.EndIndex(); ++i) {
    const Letter* item = list[i];  // copied: Add below may move the buffer
    if (item == nullptr) continue;
    seen += item->name;
    if (item->name == 'B') {
      list.Remove(L('C'));
      list.Add(L('E'));  // takes C's slot
      list.Add(L('F'));  // grows the buffer
    }
  }
  EXPECT_EQ(seen, "ABEDF");
}

TEST(TPooledList, WorksWithSharedPointers) {
  TPooledList<std::shared_ptr<int>> list;
  auto one = std::make_shared<int>(1);
  auto two = std::make_shared<int>(2);
  list.Add(one);
  list.Add(two);
  list.Remove(one);
  // The count drops to `one` itself only if Remove resets the slot.
  EXPECT_EQ(one.use_count(), 1) << "a freed slot must not keep its item alive";
  EXPECT_EQ(list.AddItem(std::make_shared<int>(3)), 0);
}

// An item whose emptiness can be switched from outside, to put the list into
// a state its own operations never produce: counters that claim a hole
// where every slot below EndIndex looks filled.
bool gFlakyAllFilled = false;
// The list takes an item that converts to false as a free slot. Here that is id 0, unless the
// global flag makes every item look filled.
struct Flaky {
  int id = 0;
  explicit operator bool() const { return id != 0 || gFlakyAllFilled; }
  bool operator==(const Flaky&) const = default;
};

TEST(TPooledList, MissingHoleIsReportedNotFilled) {
  TPooledList<Flaky> list;
  list.Add(Flaky{1});
  list.Add(Flaky{2});
  list.Add(Flaky{3});
  list.Remove(Flaky{2});
  // Slot 1 is free and the counters say so: 2 + 3 - 4 = 1 hole. With the flag on, the search finds
  // none, so both calls must return -1 and leave the counters as they were.
  gFlakyAllFilled = true;
  Orvane::Framework::OVLog::Uninstall();  // log lines reach the console only without a file logger
  ::test::ConsoleCapture console;
  const int added = list.AddItem(Flaky{4});
  const int next = list.GetFreeSlotIndex();
  // Cleared before the checks, because the flag is global and would affect later use of Flaky.
  gFlakyAllFilled = false;

  EXPECT_EQ(added, -1);
  EXPECT_EQ(next, -1);
  EXPECT_EQ(console.Texts(),
            (std::vector<std::string>{
                "PoolList AddItem can't find slot!! Length:4 FreeCount:2 EndIndex:3",
                "PoolList GetFreeSlotIndex can't find slot!! Length:4 FreeCount:2 EndIndex:3",
            }));
  EXPECT_EQ(list.FreeCount(), 2);
  EXPECT_EQ(list.EndIndex(), 3);
}

// With -1 as the marker, 0 is stored and Add(-1) is ignored, so 0, 7 and 9 take slots 0 to 2.
// Removing 7 writes -1 back into slot 1, where 5 then goes.
TEST(TPooledValueList, DefaultValueMarksFreeSlots) {
  TPooledValueList<int> list(-1);
  EXPECT_EQ(list.defaultValue(), -1);
  list.Add(0);  // an ordinary value here
  list.Add(-1);
  list.Add(7);
  list.Add(9);
  EXPECT_EQ(list.size(), 3);
  EXPECT_EQ(list.EndIndex(), 3);
  EXPECT_EQ(list.AddItem(-1), -1);

  list.Remove(7);
  EXPECT_TRUE(list.IsFreeSlot(1));
  EXPECT_EQ(list[1], -1);
  EXPECT_EQ(list.AddItem(5), 1);
  EXPECT_TRUE(list.Contains(0));
  EXPECT_FALSE(list.Contains(-1));
}

// Without an argument the marker is 0, so a list that must store zeros needs another default. Here
// 3 and 4 take slots 0 and 1, and removing 4 pulls EndIndex back to 1 with 3 of 4 slots free.
TEST(TPooledValueList, ZeroDefaultRefusesZero) {
  TPooledValueList<int> list;
  list.Add(0);
  EXPECT_EQ(list.size(), 0);
  EXPECT_EQ(list.EndIndex(), 0);
  list.Add(3);
  list.Add(4);
  list.Remove(4);
  EXPECT_EQ(list.EndIndex(), 1);
  EXPECT_EQ(list.FreeCount(), 3);
}

}  // namespace
