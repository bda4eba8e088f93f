#pragma once
// Common ground of the backend client's tests: a headless engine with
// in-memory preferences, a recording logger, the stand-in backend, short
// time-outs, and a frame loop that runs until a condition holds (or gives up
// after a bounded number of frames, waiting on the network between frames
// instead of spinning).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "BackendTestServer.h"
#include "engine/app/Engine.h"
#include "framework/log/OVLog.h"
#include "services/backend/OperationsBackend.h"
#include "services/backend/RetryService.h"
#include "services/backend/WebRequestWrapper.h"
#include "support/HeadlessEngine.h"
#include "support/RecordingLogger.h"

namespace test {

class BackendFixture : public ::testing::Test {
 protected:
  static constexpr int kMaxFrames = 4000;

  BackendFixture() : engine_(HeadlessConfig()) {
    ResetBackendState();
    WebRequestWrapper::SetTimeoutSeconds(1);
    Orvane::Framework::OVLog::Init(logger_);
  }
  ~BackendFixture() override {
    Orvane::Framework::OVLog::Uninstall();
    ResetBackendState();
  }

  static void ResetBackendState() {
    OperationsBackend::Reset();
    WebRequestWrapper::ResetSettings();
    if (RetryService::HasInstance()) RetryService::Instance()->Dispose();
  }

  // Runs frames until `done` holds; false when it never did.
  template <class Pred>
  bool PumpUntil(Pred done) {
    for (int i = 0; i < kMaxFrames; ++i) {
      engine_.RunFrame();
      if (done()) return true;
      if (WebRequestWrapper::HasInstance()) WebRequestWrapper::Instance()->WaitForActivity(5);
    }
    return false;
  }
  // Runs frames until no request is in flight.
  bool PumpUntilIdle() {
    return PumpUntil([] {
      return !WebRequestWrapper::HasInstance() || WebRequestWrapper::Instance()->RequestsInFlight() == 0;
    });
  }

  bool Logged(std::string_view text) const {
    for (const auto& line : logger_->lines)
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
  // Every line written to the game log or the engine console.
  bool AnyLineContains(std::string_view text) const {
    if (Logged(text)) return true;
    for (const auto& line : console_.lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }

  BackendTestServer server_;  // outlives the engine, so the client hangs up first
  ConsoleLines console_;
  engine::Engine engine_;
  std::shared_ptr<RecordingLogger> logger_ = std::make_shared<RecordingLogger>();
};

}  // namespace test
