/*
 * Checks both routes a static OVLog call can take. With no logger installed, a call becomes one
 * console line; after OVLog::Init it goes to the installed logger instead and the console stays
 * silent, until Uninstall switches back. ConsoleCapture observes the first route and
 * RecordingLogger the second. The installed logger is static state shared by the whole process, so
 * the fixture removes it before and after a test.
 */
#include "framework/log/OVLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/ConsoleCapture.h"

namespace {

using engine::LogType;
using Orvane::Framework::IBrixLogger;
using Orvane::Framework::OVLog;
using test::ConsoleCapture;

class OVLogTest : public ::testing::Test {
 protected:
  void SetUp() override { OVLog::Uninstall(); }
  void TearDown() override { OVLog::Uninstall(); }
};

// One row of the console table: call labels failures, log makes the call, and level and text are
// what the console must show.
struct ConsoleCase {
  const char* call;
  std::function<void()> log;
  LogType level;
  const char* text;
};

// Before a file logger is installed every call prints on the engine console,
// at the console level each form has always used.
TEST_F(OVLogTest, WithoutLoggerEachCallPrintsAtItsConsoleLevel) {
  const std::runtime_error boom("boom");
  // The level does not follow from the method name alone: Error prints as Error, Error with an
  // exception as Warning, and ErrorFormat as Log. The exception's what() is joined to the message
  // by one space, giving "d boom". Placeholders are filled by index, so "i {1}{0}" with 'a' and 2
  // gives "i 2a".
  const std::vector<ConsoleCase> cases = {
      {"Debug", [] { OVLog::Debug("d"); }, LogType::Log, "d"},
      {"Debug+error", [&] { OVLog::Debug("d", boom); }, LogType::Log, "d boom"},
      {"Info", [] { OVLog::Info("i"); }, LogType::Log, "i"},
      {"Info+error", [&] { OVLog::Info("i", boom); }, LogType::Log, "i boom"},
      {"Warn", [] { OVLog::Warn("w"); }, LogType::Warning, "w"},
      {"Warn+error", [&] { OVLog::Warn("w", boom); }, LogType::Warning, "w boom"},
      {"Error", [] { OVLog::Error("e"); }, LogType::Error, "e"},
      {"Error+error", [&] { OVLog::Error("e", boom); }, LogType::Warning, "e boom"},
      {"DebugFormat", [] { OVLog::DebugFormat("d {0} {1}", 1, "x"); }, LogType::Log, "d 1 x"},
      {"InfoFormat", [] { OVLog::InfoFormat("i {1}{0}", 'a', 2); }, LogType::Log, "i 2a"},
      {"WarnFormat", [] { OVLog::WarnFormat("w {0}", 2.5); }, LogType::Warning, "w 2.5"},
      {"ErrorFormat", [] { OVLog::ErrorFormat("e {0}", std::string("s")); }, LogType::Log, "e s"},
  };
  for (const auto& c : cases) {
    // A new capture per row means the line count belongs to this call alone.
    ConsoleCapture console;
    c.log();
    ASSERT_EQ(console.Lines().size(), 1u) << c.call;
    EXPECT_EQ(console.Lines()[0].type, c.level) << c.call;
    EXPECT_EQ(console.Lines()[0].text, c.text) << c.call;
  }
}

// A bad template must neither throw nor lose the message: an unclosed brace, a stray one, or index
// 3 with a single argument leaves the text exactly as passed in.
TEST_F(OVLogTest, MalformedFormatIsLoggedAsGiven) {
  const std::vector<std::string> formats = {"open {0", "hole {3} without argument", "stray }"};
  for (const auto& format : formats) {
    ConsoleCapture console;
    OVLog::InfoFormat(format, 1);
    ASSERT_EQ(console.Lines().size(), 1u) << format;
    EXPECT_EQ(console.Lines()[0].text, format);
  }
}

TEST_F(OVLogTest, InstanceAccessorsShareOneFacade) {
  ASSERT_NE(OVLog::log(), nullptr);
  EXPECT_EQ(OVLog::Instance(), OVLog::log());
  EXPECT_EQ(OVLog::GetInstance(), OVLog::log());
}

// Keeps one entry per call in order, tagged with the overload that received it, so a call routed
// to the wrong level or form shows up in the comparison.
class RecordingLogger : public IBrixLogger {
 public:
  std::vector<std::string> calls;
  int inits = 0;

  void Init() override { ++inits; }
  void Debug(std::string_view m) override { Record("Debug", m); }
  void Debug(std::string_view m, const std::exception& e) override { Record("Debug+error", m, e); }
  // The Format methods of the interface take finished text: OVLog fills the placeholders first, so
  // "c{0}" with 1 arrives as "c1".
  void DebugFormat(std::string_view t) override { Record("DebugFormat", t); }
  void Info(std::string_view m) override { Record("Info", m); }
  void Info(std::string_view m, const std::exception& e) override { Record("Info+error", m, e); }
  void InfoFormat(std::string_view t) override { Record("InfoFormat", t); }
  void Warn(std::string_view m) override { Record("Warn", m); }
  void Warn(std::string_view m, const std::exception& e) override { Record("Warn+error", m, e); }
  void WarnFormat(std::string_view t) override { Record("WarnFormat", t); }
  void Error(std::string_view m) override { Record("Error", m); }
  void Error(std::string_view m, const std::exception& e) override { Record("Error+error", m, e); }
  void ErrorFormat(std::string_view t) override { Record("ErrorFormat", t); }

 private:
  void Record(const char* form, std::string_view text) {
    // The view is copied into an owned string because the entry outlives the call that supplied
    // the text.
    calls.push_back(std::string(form) + ":" + std::string(text));
  }
  void Record(const char* form, std::string_view text, const std::exception& e) {
    calls.push_back(std::string(form) + ":" + std::string(text) + "|" + e.what());
  }
};

TEST_F(OVLogTest, InstalledLoggerGetsEveryCallAtTheSameLevelAndForm) {
  // The test keeps its own reference, so the recorded calls can still be read after Uninstall.
  auto logger = std::make_shared<RecordingLogger>();
  OVLog::Init(logger);
  EXPECT_EQ(logger->inits, 1);
  EXPECT_TRUE(OVLog::HasLogger());

  // This capture spans both halves of the test: it must be empty while the logger is installed and
  // hold the final line once it is gone.
  ConsoleCapture console;
  const std::runtime_error boom("boom");
  OVLog::Debug("a");
  OVLog::Debug("b", boom);
  OVLog::DebugFormat("c{0}", 1);
  OVLog::Info("d");
  OVLog::Info("e", boom);
  OVLog::InfoFormat("f{0}", 2);
  OVLog::Warn("g");
  OVLog::Warn("h", boom);
  OVLog::WarnFormat("i{0}", 3);
  OVLog::Error("j");
  OVLog::Error("k", boom);
  OVLog::ErrorFormat("l{0}", 4);

  const std::vector<std::string> expected = {
      "Debug:a", "Debug+error:b|boom", "DebugFormat:c1", "Info:d",  "Info+error:e|boom",  "InfoFormat:f2",
      "Warn:g",  "Warn+error:h|boom",  "WarnFormat:i3",  "Error:j", "Error+error:k|boom", "ErrorFormat:l4",
  };
  EXPECT_EQ(logger->calls, expected);
  EXPECT_TRUE(console.Lines().empty());

  OVLog::Uninstall();
  OVLog::Info("back on the console");
  // An unchanged count shows that the removed logger no longer receives calls.
  EXPECT_EQ(logger->calls.size(), expected.size());
  EXPECT_TRUE(console.Contains("back on the console"));
}

}  // namespace
