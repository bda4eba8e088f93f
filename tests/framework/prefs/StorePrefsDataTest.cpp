// StorePrefsData maps each operation onto the engine's preference store.

#include "framework/prefs/StorePrefsData.h"

#include <gtest/gtest.h>

#include "tests/framework/prefs/PrefsFixture.h"

namespace {

using Orvane::Framework::Device::IPrefsData;
using Orvane::Framework::Device::StorePrefsData;
using StorePrefsDataTest = prefs_test::PrefsFixture;

// One preference store is seen from two sides: values written through the interface are read back
// from Store(), and values put in Store() are read through the interface.
TEST_F(StorePrefsDataTest, EachOperationActsOnTheEngineStore) {
  StorePrefsData backend;
  IPrefsData& data = backend;

  data.WriteData("s", std::string_view("text"));
  data.WriteData("i", 7);
  data.WriteData("f", 0.5f);
  EXPECT_EQ(Store().GetString("s"), "text");
  EXPECT_EQ(Store().GetInt("i"), 7);
  EXPECT_EQ(Store().GetFloat("f"), 0.5f);

  Store().SetString("engine", "written by the engine");
  EXPECT_TRUE(data.HasData("engine"));
  EXPECT_EQ(data.ReadString("engine", "d"), "written by the engine");
  // The value 7 came in through WriteData above. The default -1 differs from it, so a missed
  // lookup would show.
  EXPECT_EQ(data.ReadInt("i", -1), 7);
  EXPECT_EQ(data.ReadFloat("f", -1.0f), 0.5f);
  // One type per key: a read of another type gives the default.
  EXPECT_EQ(data.ReadInt("s", -1), -1);

  data.DeleteData("i");
  EXPECT_FALSE(Store().HasKey("i"));

  data.Save();
  EXPECT_FALSE(Store().HasUnsavedChanges());

  data.Erase();
  EXPECT_FALSE(Store().HasKey("s"));
  EXPECT_FALSE(Store().HasKey("engine"));
  // Save has just cleared the unsaved state, so it is Erase that sets it again.
  EXPECT_TRUE(Store().HasUnsavedChanges());
}

}  // namespace
