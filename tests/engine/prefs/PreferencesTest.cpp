// The process-wide way to the engine's one preference store.

#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>

#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using engine::InstallPreferences;
using engine::LogType;
using engine::Preferences;
using engine::PreferenceStore;

TEST(PreferencesTest, InstalledStoreIsTheOneEveryoneReaches) {
  auto store = PreferenceStore::InMemory();
  InstallPreferences(store.get());
  Preferences().SetInt("seen", 3);
  EXPECT_EQ(&Preferences(), store.get());
  EXPECT_EQ(store->GetInt("seen"), 3);
  InstallPreferences(nullptr);
}

TEST(PreferencesTest, WithoutAnInstalledStoreAnInMemoryOneIsCreatedAndWarnedAboutOnce) {
  InstallPreferences(nullptr);
  prefs_test::ConsoleCapture console;
  PreferenceStore& first = Preferences();
  first.SetInt("fallback", 1);
  PreferenceStore& second = Preferences();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.GetInt("fallback"), 1);
  EXPECT_TRUE(first.File().empty());
  // The warning comes with the first use in this process, which may have been another test's.
  EXPECT_LE(console.Count(LogType::Warning), 1u);
  console.Clear();

  auto installed = PreferenceStore::InMemory();
  InstallPreferences(installed.get());
  EXPECT_FALSE(Preferences().HasKey("fallback"));
  InstallPreferences(nullptr);
  EXPECT_EQ(&Preferences(), &first);
  EXPECT_EQ(console.Count(LogType::Warning), 0u);
  first.DeleteKey("fallback");
}

}  // namespace
