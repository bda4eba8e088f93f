/*
 * Checks that Pin gives an unset TZ a value without shifting local time, and leaves a zone that is
 * already set alone.
 */
#include "engine/platform/LocalTimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// Puts TZ back as the test found it.
class TimeZoneEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* current = std::getenv("TZ")) previous_ = current;
  }
  void TearDown() override {
    // Unset and empty are different states of TZ, hence the optional: a variable that was missing
    // is removed again, not set to an empty string.
    if (previous_)
      ::setenv("TZ", previous_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

  static long OffsetSecondsAt(std::time_t instant) {
    std::tm local{};
    ::localtime_r(&instant, &local);
    // Seconds east of UTC, daylight saving included.
    return local.tm_gmtoff;
  }

 private:
  std::optional<std::string> previous_;
};

TEST_F(TimeZoneEnvironment, UnsetZoneIsPinnedToTheSameSystemZone) {
  ::unsetenv("TZ");
  ::tzset();
  // A winter and a summer instant, so a zone with daylight saving is compared on both sides.
  const std::time_t instants[] = {1767225600, 1782864000};
  long before[2];
  for (int i = 0; i < 2; ++i) before[i] = OffsetSecondsAt(instants[i]);

  ASSERT_TRUE(engine::LocalTimeZone::Pin());
  ASSERT_NE(std::getenv("TZ"), nullptr);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(OffsetSecondsAt(instants[i]), before[i]) << "instant " << i;
}

TEST_F(TimeZoneEnvironment, AZoneTheUserSetIsKept) {
  ::setenv("TZ", "JST-9", 1);
  ::tzset();
  EXPECT_FALSE(engine::LocalTimeZone::Pin());
  EXPECT_STREQ(std::getenv("TZ"), "JST-9");
  // POSIX zone strings count hours west of Greenwich, so JST-9 means nine hours ahead of UTC.
  EXPECT_EQ(OffsetSecondsAt(1767225600), 9 * 3600);
}

}  // namespace
