/*
 * Checks the null-tolerant vector helpers: the two presence tests and the cloning of an array.
 */
#include "framework/utility/ArrayExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Orvane::Framework::Utility::ArrayExtension;

TEST(ArrayExtension, PresenceChecks) {
  const std::vector<int> empty;
  const std::vector<int> filled{1};
  struct Case {
    const char* name;
    const std::vector<int>* array;
    bool nullOrEmpty;
  };
  const std::vector<Case> cases{
      {"Missing", nullptr, true}, {"Empty", &empty, true}, {"Filled", &filled, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(ArrayExtension::IsNullOrEmpty(c.array), c.nullOrEmpty) << c.name;
    // Despite its name, the function is expected to be the exact opposite of IsNullOrEmpty: true
    // for {1}, false for null and for an empty vector.
    EXPECT_EQ(ArrayExtension::IsNotNullAndEmpty(c.array), !c.nullOrEmpty) << c.name;
  }
}

TEST(ArrayExtension, CloneArrayCopiesOrGivesNothing) {
  std::vector<std::string> array{"a", "b"};
  auto clone = ArrayExtension::CloneArray(&array);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(*clone, array);
  // Changing the source afterwards proves that the clone has its own elements.
  array[0] = "z";
  EXPECT_EQ((*clone)[0], "a");
  EXPECT_EQ(ArrayExtension::CloneArray<int>(nullptr), nullptr);
}

}  // namespace
