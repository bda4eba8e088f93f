// The record's dictionaries iterate in the order keys were first added, keep
// references valid while entries are added, and copy with their order.

#include "framework/save/OrderedDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Dictionary = OrderedDictionary<std::string, int>;

std::vector<std::string> Keys(const Dictionary& d) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : d) keys.push_back(key);
  return keys;
}

TEST(OrderedDictionaryTest, IteratesInFirstInsertionOrderAndAssignmentKeepsThePlace) {
  Dictionary d;
  d["b"] = 1;
  d.try_emplace("a", 2);
  d.insert_or_assign("c", 3);
  d.insert_or_assign("b", 10);  // existing key: new value, same place
  EXPECT_FALSE(d.try_emplace("a", 99).second);
  EXPECT_EQ(Keys(d), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(d.at("b"), 10);
  EXPECT_EQ(d.at("a"), 2);

  EXPECT_EQ(d.erase("a"), 1u);
  EXPECT_EQ(d.erase("a"), 0u);
  d["a"] = 4;  // comes back at the end
  EXPECT_EQ(Keys(d), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_FALSE(d.contains("z"));
  EXPECT_EQ(d.find("z"), d.end());
  EXPECT_THROW(d.at("z"), std::out_of_range);
}

TEST(OrderedDictionaryTest, ReferencesSurviveLaterInsertions) {
  Dictionary d;
  int& first = d["first"];
  for (int i = 0; i < 1000; ++i) d[std::to_string(i)] = i;
  first = 42;
  EXPECT_EQ(d.at("first"), 42);
}

TEST(OrderedDictionaryTest, CopiesAreIndependentAndKeepOrder) {
  Dictionary original{{"x", 1}, {"y", 2}};
  Dictionary copy = original;
  copy["x"] = 5;
  copy["z"] = 3;
  EXPECT_EQ(original.at("x"), 1);
  EXPECT_FALSE(original.contains("z"));
  EXPECT_EQ(Keys(copy), (std::vector<std::string>{"x", "y", "z"}));

  Dictionary assigned;
  assigned["q"] = 0;
  assigned = copy;
  EXPECT_EQ(assigned, copy);
  // The copy's lookups point at its own entries.
  assigned["y"] = 7;
  EXPECT_EQ(copy.at("y"), 2);

  Dictionary moved = std::move(assigned);
  EXPECT_EQ(moved.at("y"), 7);
  moved["w"] = 1;
  EXPECT_EQ(Keys(moved), (std::vector<std::string>{"x", "y", "z", "w"}));
}

TEST(OrderedDictionaryTest, EqualityNeedsTheSameOrder) {
  const Dictionary ab{{"a", 1}, {"b", 2}};
  const Dictionary ba{{"b", 2}, {"a", 1}};
  EXPECT_NE(ab, ba);
  EXPECT_EQ(ab, (Dictionary{{"a", 1}, {"b", 2}}));
}

}  // namespace
