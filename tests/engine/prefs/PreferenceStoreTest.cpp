// Behaviour of the store's values in memory: defaults, one type per key,
// deletion and the bookkeeping of what a save has to write.

#include "engine/prefs/PreferenceStore.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::PreferenceStore;

// Covers both forms of each getter, with and without a default. HasKey is asked again at the end
// because a lookup that inserts, as std::map's operator[] does, would pass the value checks and
// still leave an entry behind.
TEST(PreferenceStoreTest, AbsentKeyReadsTheGivenDefaultAndCreatesNothing) {
  auto store = PreferenceStore::InMemory();
  EXPECT_FALSE(store->HasKey("missing"));
  EXPECT_EQ(store->GetInt("missing"), 0);
  EXPECT_EQ(store->GetInt("missing", -7), -7);
  EXPECT_EQ(store->GetFloat("missing"), 0.0f);
  EXPECT_EQ(store->GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("missing"), "");
  EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");
  EXPECT_FALSE(store->HasKey("missing"));
  EXPECT_FALSE(store->HasUnsavedChanges());
}

// Each case stores one type and reads all three with distinctive defaults:
// only the stored type gives the stored value.
struct TypedCase {
  // For the int case the expected values are 42, -1.25 and "default": the stored value in its own
  // type and the test's defaults in the other two.
  const char* name;
  std::function<void(PreferenceStore&)> write;
  int expectedInt;
  float expectedFloat;
  std::string expectedString;
};

TEST(PreferenceStoreTest, ReadingAKeyWithAnotherTypeGivesTheDefault) {
  // These defaults differ from the getters' own 0 and "" and from the stored values, so a
  // converted value cannot pass for a default. The string case stores "42" for that reason: a
  // getter that parsed text would return 42 instead of -11.
  constexpr int kIntDefault = -11;
  constexpr float kFloatDefault = -1.25f;
  const std::string kStringDefault = "default";
  const std::vector<TypedCase> cases = {
      {"int", [](PreferenceStore& s) { s.SetInt("k", 42); }, 42, kFloatDefault, kStringDefault},
      {"float", [](PreferenceStore& s) { s.SetFloat("k", 3.5f); }, kIntDefault, 3.5f, kStringDefault},
      {"string", [](PreferenceStore& s) { s.SetString("k", "42"); }, kIntDefault, kFloatDefault, "42"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto store = PreferenceStore::InMemory();
    c.write(*store);
    EXPECT_TRUE(store->HasKey("k"));
    EXPECT_EQ(store->GetInt("k", kIntDefault), c.expectedInt);
    EXPECT_EQ(store->GetFloat("k", kFloatDefault), c.expectedFloat);
    EXPECT_EQ(store->GetString("k", kStringDefault), c.expectedString);
  }
}

// A key has one value of one type. Each write drops the former value, so reading with the former
// type falls back to the default passed in.
TEST(PreferenceStoreTest, WritingAnotherTypeReplacesTheValue) {
  auto store = PreferenceStore::InMemory();
  store->SetInt("k", 5);
  store->SetString("k", "text");
  EXPECT_EQ(store->GetInt("k", -1), -1);
  EXPECT_EQ(store->GetString("k"), "text");
  store->SetFloat("k", 0.5f);
  EXPECT_EQ(store->GetString("k", "none"), "none");
  EXPECT_EQ(store->GetFloat("k"), 0.5f);
}

TEST(PreferenceStoreTest, DeleteKeyRemovesOnlyThatKey) {
  auto store = PreferenceStore::InMemory();
  store->SetInt("a", 1);
  store->SetInt("b", 2);
  store->DeleteKey("a");
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetInt("a", -1), -1);
  EXPECT_EQ(store->GetInt("b"), 2);
}

TEST(PreferenceStoreTest, DeleteAllRemovesEveryKey) {
  auto store = PreferenceStore::InMemory();
  store->SetInt("a", 1);
  store->SetFloat("b", 2.0f);
  store->SetString("c", "3");
  store->DeleteAll();
  for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(store->HasKey(key)) << key;
  // The store must stay usable after DeleteAll. The new value 4 differs from the old 1, so a
  // surviving entry would show.
  store->SetInt("a", 4);
  EXPECT_EQ(store->GetInt("a"), 4);
}

// The three absent keys differ from the stored one by case, by a trailing space and by being a
// prefix of it, so lookup may not fold, trim or match partially.
TEST(PreferenceStoreTest, KeysAreExactAndCaseSensitive) {
  auto store = PreferenceStore::InMemory();
  store->SetInt("IsMuteBGM", 1);
  EXPECT_FALSE(store->HasKey("ismutebgm"));
  EXPECT_FALSE(store->HasKey("IsMuteBGM "));
  EXPECT_FALSE(store->HasKey("IsMute"));
  EXPECT_TRUE(store->HasKey("IsMuteBGM"));
}

// Save clears the pending state even for a store without a file, and the values remain readable.
TEST(PreferenceStoreTest, ChangesArePendingUntilSave) {
  auto store = PreferenceStore::InMemory();
  store->SetInt("a", 1);
  EXPECT_TRUE(store->HasUnsavedChanges());
  store->Save();
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_EQ(store->GetInt("a"), 1);
}

// Operations that leave the store as it is must not make the next save work.
struct NoChangeCase {
  // `operation` runs on a store that already holds and has saved the keys "int", "float", "nan"
  // and "string".
  const char* name;
  std::function<void(PreferenceStore&)> operation;
};

TEST(PreferenceStoreTest, OperationsThatChangeNothingLeaveNothingToSave) {
  // NaN compares unequal to itself, so a store that compared floats with == would see a change
  // each time the same NaN is written.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<NoChangeCase> cases = {
      {"same int", [](PreferenceStore& s) { s.SetInt("int", 7); }},
      {"same float", [](PreferenceStore& s) { s.SetFloat("float", 1.5f); }},
      {"same NaN", [nan](PreferenceStore& s) { s.SetFloat("nan", nan); }},
      {"same string", [](PreferenceStore& s) { s.SetString("string", "x"); }},
      {"delete absent key", [](PreferenceStore& s) { s.DeleteKey("absent"); }},
      {"reads", [](PreferenceStore& s) { (void)s.GetInt("int"), (void)s.GetString("absent"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto store = PreferenceStore::InMemory();
    // These values must match those in the cases above, or the "same" writes would be real
    // changes. The save then clears the pending state so that only the operation under test can
    // set it.
    store->SetInt("int", 7);
    store->SetFloat("float", 1.5f);
    store->SetFloat("nan", nan);
    store->SetString("string", "x");
    store->Save();
    ASSERT_FALSE(store->HasUnsavedChanges());
    c.operation(*store);
    EXPECT_FALSE(store->HasUnsavedChanges());
  }
}

// One store goes through all the steps, so their order matters: each expectation depends on what
// the step before left in the key.
TEST(PreferenceStoreTest, AStringKeyRewrittenInTurnHoldsEachValueExactly) {
  // A string key takes a new text into the string it holds; each step must
  // read back exactly and count as a change only when something changed.
  struct Step {
    const char* name;
    std::function<void(PreferenceStore&)> write;
    std::string text;  // what GetString("k", "<none>") reads afterwards
    bool changed;
  };
  // Declared before `steps` because several lambdas there hold a reference to it.
  const std::string longText(20000, 'L');
  const std::vector<Step> steps = {
      {"first text", [](PreferenceStore& s) { s.SetString("k", "first"); }, "first", true},
      {"longer text", [&](PreferenceStore& s) { s.SetString("k", longText); }, longText, true},
      {"same long text", [&](PreferenceStore& s) { s.SetString("k", longText); }, longText, false},
      {"same length, last char differs",
       [&](PreferenceStore& s) { s.SetString("k", longText.substr(1) + "M"); }, longText.substr(1) + "M",
       true},
      {"shorter text", [](PreferenceStore& s) { s.SetString("k", "ab"); }, "ab", true},
      {"a prefix of it", [](PreferenceStore& s) { s.SetString("k", "a"); }, "a", true},
      {"empty text", [](PreferenceStore& s) { s.SetString("k", ""); }, "", true},
      {"an int", [](PreferenceStore& s) { s.SetInt("k", 3); }, "<none>", true},
      {"a string again", [](PreferenceStore& s) { s.SetString("k", "3"); }, "3", true},
  };
  auto store = PreferenceStore::InMemory();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.write(*store);
    EXPECT_EQ(store->GetString("k", "<none>"), step.text);
    EXPECT_EQ(store->HasUnsavedChanges(), step.changed);
    // Clears the pending state, so `changed` in the next step speaks of that step alone.
    store->Save();
  }
}

// 0.0f == -0.0f is true although the sign bits differ, so a plain float comparison would lose this
// write. The result is checked with signbit because EXPECT_EQ could not tell the two zeros apart
// either.
TEST(PreferenceStoreTest, ChangesThatDifferOnlyInTheBitsOfAFloatCount) {
  auto store = PreferenceStore::InMemory();
  store->SetFloat("f", 0.0f);
  store->Save();
  store->SetFloat("f", -0.0f);
  EXPECT_TRUE(store->HasUnsavedChanges());
  EXPECT_TRUE(std::signbit(store->GetFloat("f")));
}

// With no keys to remove, DeleteAll is no change, just like deleting an absent key.
TEST(PreferenceStoreTest, DeleteAllOfAnEmptyStoreLeavesNothingToSave) {
  auto store = PreferenceStore::InMemory();
  store->DeleteAll();
  EXPECT_FALSE(store->HasUnsavedChanges());
}

// The empty path is how a caller can tell a store kept in memory; the recovery tests rely on it to
// recognise the fallback.
TEST(PreferenceStoreTest, AStoreInMemoryHasNoFile) {
  EXPECT_TRUE(PreferenceStore::InMemory()->File().empty());
}

}  // namespace
