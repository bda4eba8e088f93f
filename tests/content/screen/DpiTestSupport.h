#pragma once
// Shared pieces of the screen-fitting tests: a logger that records every line
// with its level, an observer that writes each fitting it receives into a
// journal shared with other observers (so the order of calls across
// observers shows), and a fixture that puts the process-wide screen class
// and screen size back after each test.

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "content/screen/AdjustValue.h"
#include "content/screen/DpiRatioSystem.h"
#include "content/screen/IDpiObserver.h"
#include "content/screen/eDPI.h"
#include "engine/render/Camera.h"
#include "framework/log/OVLog.h"
#include "support/RecordingLogger.h"

namespace dpi_test {

using Level = test::LogLevel;
using LogLine = test::LoggedLine;
using RecordingLogger = test::RecordingLogger;

struct Received {
  std::string observer;
  AdjustValue value;
};

class JournalObserver : public IDpiObserver {
 public:
  JournalObserver(std::string name, std::vector<Received>& journal)
      : name_(std::move(name)), journal_(journal) {}
  void UpdateValue(const AdjustValue& value) override { journal_.push_back({name_, value}); }

 private:
  std::string name_;
  std::vector<Received>& journal_;
};

class DpiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedDpi_ = DpiRatioSystem::dpi;
    logger_ = std::make_shared<RecordingLogger>();
    Orvane::Framework::OVLog::Init(logger_);
  }
  void TearDown() override {
    Orvane::Framework::OVLog::Uninstall();
    DpiRatioSystem::dpi = savedDpi_;
    engine::Camera::SetScreenSize(540, 960);
  }

  // Lines at that level containing the fragment.
  int CountLines(Level level, std::string_view fragment) const {
    int count = 0;
    for (const auto& line : logger_->lines)
      if (line.level == level && line.text.find(fragment) != std::string::npos) ++count;
    return count;
  }
  const std::vector<LogLine>& Lines() const { return logger_->lines; }

 private:
  eDPI savedDpi_ = eDPI::DPI_16_9;
  std::shared_ptr<RecordingLogger> logger_;
};

// Fittings are compared member by member with a float tolerance, so a
// failure names the member that differs.
inline void ExpectFitting(const AdjustValue& got, const AdjustValue& want, const std::string& what) {
  constexpr float kTolerance = 1e-4f;
  EXPECT_NEAR(got.CameraSize, want.CameraSize, kTolerance) << what << ": CameraSize";
  EXPECT_NEAR(got.BackSize.x, want.BackSize.x, kTolerance) << what << ": BackSize.x";
  EXPECT_NEAR(got.BackSize.y, want.BackSize.y, kTolerance) << what << ": BackSize.y";
  EXPECT_NEAR(got.localPosition.x, want.localPosition.x, kTolerance) << what << ": localPosition.x";
  EXPECT_NEAR(got.localPosition.y, want.localPosition.y, kTolerance) << what << ": localPosition.y";
  EXPECT_NEAR(got.localPosition.z, want.localPosition.z, kTolerance) << what << ": localPosition.z";
  EXPECT_NEAR(got.WoodLocPosition.x, want.WoodLocPosition.x, kTolerance) << what << ": WoodLocPosition.x";
  EXPECT_NEAR(got.WoodLocPosition.y, want.WoodLocPosition.y, kTolerance) << what << ": WoodLocPosition.y";
  EXPECT_NEAR(got.WoodSize.x, want.WoodSize.x, kTolerance) << what << ": WoodSize.x";
  EXPECT_NEAR(got.WoodSize.y, want.WoodSize.y, kTolerance) << what << ": WoodSize.y";
  EXPECT_NEAR(got.MoneyScale, want.MoneyScale, kTolerance) << what << ": MoneyScale";
}

}  // namespace dpi_test

inline std::ostream& operator<<(std::ostream& out, eDPI dpi) {
  return out << ToName(dpi) << " (" << static_cast<int>(dpi) << ")";
}
