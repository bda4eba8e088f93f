// The crash reporter's three sources (the engine console, failures the
// engine caught, queued requests), how it reads a logged message into a
// name and a reason, how it writes an exception's frames, and that a
// disabled or removed reporter reports nothing.

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"
#include "framework/event/NormalEvent.h"
#include "services/crash/AndroidHelper.h"
#include "services/sdk/AnySDKMono.h"
#include "tests/services/crash/CrashFixture.h"

namespace crash_test {

// A scene component whose Update fails, for the engine to catch.
class FailingMono : public engine::Component {
 protected:
  // The type and the text come back in the report as the name out_of_range and the reason "slot 9
  // of 8".
  void Update() override { throw std::out_of_range("slot 9 of 8"); }
};

namespace {

using Orvane::Framework::Event::NormalEvent;
using Orvane::Framework::Event::UIEventManager;
using Orvane::Framework::SDK::AnySDKMono;

// Runs each test with the reporter in place. Install of the base registers the scripted plug-in
// before it builds the reporter, and the base TearDown takes the reporter down again, so business
// is not owned here.
class ReportExceptionBusinessTest : public CrashFixture {
 protected:
  void SetUp() override {
    CrashFixture::SetUp();
    business = Install();
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests use business
    // without checking it.
    ASSERT_NE(business, nullptr);
  }
  ReportExceptionBusiness* business = nullptr;
};

// One logged line and the reports it must lead to; an empty list means that the line is dropped.
struct LogCase {
  const char* what;
  LogSeverity least;  // the reporting level for the case
  HostLogType type;
  std::string message;
  std::vector<Report> reports;
};

// For a line of type Exception, the word before the first colon becomes the name if it ends in
// Exception, and the rest, trimmed at both ends, the reason: "System.IO.IOException:   disk
// full\nwhile saving  " gives System.IO.IOException and "disk full\nwhile saving". Otherwise, as
// with "Timeout: no answer", the whole line is the reason and the name is made from the log type,
// here HostLogException.
TEST_F(ReportExceptionBusinessTest, LoggedMessagesAreReadIntoANameAndAReason) {
  // Lines starting with "Unhandled Exception:" are read differently. The type loses its namespace,
  // so System.IO.IOException becomes IOException, and the parts after " at " become trace lines
  // without their "[0x00000] in <filename unknown>:0". For a Lua failure the trace is what follows
  // "stack traceback:", with colons turned into dots, so "[C]: in ?" becomes "[C]. in ?"; the
  // reason keeps its colons and its trailing space.
  const std::vector<LogCase> cases = {
      {"an ordinary error is below the level",
       LogSeverity::LogException,
       HostLogType::Error,
       "Save failed",
       {}},
      {"a warning is below the level", LogSeverity::LogException, HostLogType::Warning, "Slow frame", {}},
      {"a logged exception",
       LogSeverity::LogException,
       HostLogType::Exception,
       "NullReferenceException: Object reference not set to an instance of an object",
       {Crash("NullReferenceException", "Object reference not set to an instance of an object", "Empty")}},
      {"a logged exception with a namespaced type and a multi-line message",
       LogSeverity::LogException,
       HostLogType::Exception,
       "System.IO.IOException:   disk full\nwhile saving  ",
       {Crash("System.IO.IOException", "disk full\nwhile saving", "Empty")}},
      {"an exception text without a type",
       LogSeverity::LogException,
       HostLogType::Exception,
       "Exception thrown while loading",
       {Crash("HostLogException", "Exception thrown while loading", "Empty")}},
      {"an exception line not naming an exception",
       LogSeverity::LogException,
       HostLogType::Exception,
       "Timeout: no answer",
       {Crash("HostLogException", "Timeout: no answer", "Empty")}},
      {"the reporter's own agent lines are ignored",
       LogSeverity::Log,
       HostLogType::Exception,
       "[BuglyAgent] <Log> NullReferenceException: x",
       {}},
      {"an error reaches the report once the level allows it",
       LogSeverity::LogError,
       HostLogType::Error,
       "Save failed",
       {Crash("HostLogError", "Save failed", "Empty")}},
      {"an unhandled exception line with its frames",
       LogSeverity::LogError,
       HostLogType::Error,
       "Unhandled Exception: System.IO.IOException: disk full at Foo.Bar () [0x00000] in <filename "
       "unknown>:0 at "
       "Baz.Qux ()",
       {Crash("IOException", "disk full", "Foo.Bar ()\nBaz.Qux ()\n")}},
      {"an unhandled exception line without frames",
       LogSeverity::LogError,
       HostLogType::Error,
       "Unhandled Exception: InvalidOperationException: no cats",
       {Crash("InvalidOperationException", "no cats", "Empty")}},
      {"a Lua script failure",
       LogSeverity::LogError,
       HostLogType::Error,
       "Unhandled Exception: LuaInterface.LuaScriptException: main.lua:3: attempt to call nil stack "
       "traceback: "
       "[C]: in ? [string \"main.lua\"]:3: in main chunk",
       {Crash("LuaScriptException", "main.lua:3: attempt to call nil ",
              "[C]. in ?\n[string \"main.lua\"].3. in main chunk\n")}},
      {"an assert at its level",
       LogSeverity::LogAssert,
       HostLogType::Assert,
       "Assertion failed",
       {Crash("HostLogAssert", "Assertion failed", "Empty")}},
      {"a plain message at the lowest level",
       LogSeverity::Log,
       HostLogType::Log,
       "hello",
       {Crash("HostLogDebug", "hello", "Empty")}},
      {"a very long exception message",
       LogSeverity::LogException,
       HostLogType::Exception,
       "OutOfMemoryException: " + std::string(100000, 'x'),
       {Crash("OutOfMemoryException", std::string(100000, 'x'), "Empty")}},
      {"a message that is one very long word",
       LogSeverity::LogException,
       HostLogType::Exception,
       "Exception" + std::string(100000, 'y') + ": z",
       {Crash("HostLogException", "Exception" + std::string(100000, 'y') + ": z", "Empty")}},
      {"an unknown log type is never reported", LogSeverity::Log, static_cast<HostLogType>(99), "hello", {}},
  };
  for (const auto& c : cases) {
    // Reports() reads all calls the plug-in has recorded, so those of the previous case must go
    // first.
    plugin->ClearCalls();
    // A line passes if it is at least as severe as this level: "Save failed" as an Error is
    // dropped at LogException and reported at LogError. The field is static and outlives the test;
    // the base TearDown sets it back to LogException.
    ReportExceptionBusiness::_autoReportLogLevel = c.least;
    // Calls the handler directly, past the console, which also makes it possible to hand in a type
    // such as 99.
    business->_OnLogCallbackHandler(c.message, "", c.type);
    EXPECT_EQ(Reports(), c.reports) << c.what;
  }
}

// Cleaning turns the colon between class and method into a dot and cuts the path in front of
// /Assets, while the colon before the line number stays: "CatTable:Get" becomes "CatTable.Get" and
// "/ci/Assets/CatTable.cs:9" becomes "/Assets/CatTable.cs:9".
TEST_F(ReportExceptionBusinessTest, AGivenTraceIsCleanedAndLoggedWithTheReport) {
  business->_OnLogCallbackHandler("ArgumentException: bad id",
                                  "CatTable:Get (String id) (at /ci/Assets/CatTable.cs:9)\n",
                                  HostLogType::Exception);
  EXPECT_EQ(Reports(), std::vector<Report>{Crash("ArgumentException", "bad id",
                                                 "CatTable.Get (String id) (at /Assets/CatTable.cs:9)\n")});
  bool logged = false;
  // The report is also logged at error level as "Exception:" followed by name, reason and trace,
  // with single spaces between them. The logger may hold other lines, so one match is enough.
  for (const auto& line : logger->lines)
    logged |= line.level == test::LogLevel::Error &&
              line.text == "Exception:" + Named("ArgumentException") +
                               " bad id CatTable.Get (String id) (at /Assets/CatTable.cs:9)\n";
  EXPECT_TRUE(logged);
}

TEST_F(ReportExceptionBusinessTest, AnErrorOnTheEngineConsoleReachesTheReportAndTheConsole) {
  // LogError writes a line of type Error, which the level LogException would drop.
  ReportExceptionBusiness::_autoReportLogLevel = LogSeverity::LogError;
  engine::Console::LogError("Unhandled Exception: System.Exception: the tower fell");
  engine::Console::Log("an ordinary line");
  // The ordinary line is below LogError and adds no report, though it still has to show up on the
  // console.
  EXPECT_EQ(Reports(), std::vector<Report>{Crash("Exception", "the tower fell", "Empty")});
  // The console's own sink still gets every line.
  EXPECT_TRUE(console.Contains("Unhandled Exception: System.Exception: the tower fell"));
  EXPECT_TRUE(console.Contains("an ordinary line"));
}

TEST_F(ReportExceptionBusinessTest, TheReportsOwnErrorLineIsNotReportedAgain) {
  // Without a file logger the report's error line goes to the console too.
  Orvane::Framework::OVLog::Uninstall();
  ReportExceptionBusiness::_autoReportLogLevel = LogSeverity::LogError;
  // Reporting this writes an error line of its own, which comes back through the console severe
  // enough to be reported again. Without a stop that would go round without end; a single report
  // shows that the reporter leaves its own line out.
  engine::Console::LogError("Save failed");
  EXPECT_EQ(Reports(), std::vector<Report>{Crash("HostLogError", "Save failed", "Empty")});
  EXPECT_TRUE(console.Contains("Exception:" + Named("HostLogError") + " Save failed Empty"));
}

TEST_F(ReportExceptionBusinessTest, AFailureCaughtByTheEngineIsReportedOnceWithAFrameThatParses) {
  engine::GameObject::Create("Cat_3")->AddComponent<FailingMono>();
  // Update first runs in this frame; the engine catches what it throws, so the exception does not
  // reach the test.
  test::RunFrames(engine, 1);
  const std::vector<Report> reports = Reports();
  // The engine also writes an error line about the failure to the console. At the level
  // LogException that line is dropped, which is why there is one report here and not two.
  ASSERT_EQ(reports, std::vector<Report>{
                         Crash("out_of_range", "slot 9 of 8", "FailingMono.Update (GameObject Cat_3)\n")});
  // The frame text must have the shape this parser reads, or class and method could not be taken
  // apart again. This is the AndroidHelper of services/crash; the one the fixture resets is a
  // different class in Orvane::Framework::SDK.
  const auto frames = AndroidHelper::ParseStackTraceString(reports[0].stackTrace);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].at("class"), "FailingMono");
  EXPECT_EQ(frames[0].at("method"), "Update");
}

TEST_F(ReportExceptionBusinessTest, AFailureAnnouncedOutsideAHandlerHasTheBaseType) {
  // No exception is being handled at this point, so there is no type to take a name from and it
  // falls back to Exception. The class loses its namespace in the frame, as
  // Orvane::Game::GachaSystem becomes GachaSystem.
  engine::ExceptionReport::Report({"", "Orvane::Game::GachaSystem", "Sequence", "draw table empty"});
  EXPECT_EQ(Reports(),
            std::vector<Report>{Crash("Exception", "draw table empty", "GachaSystem.Sequence ()\n")});
}

TEST_F(ReportExceptionBusinessTest, QueuedRequestsWaitForThePumpAndArriveInOrder) {
  AnySDKMono::ReportException(std::make_exception_ptr(std::runtime_error("disk full")), "SaveFile");
  AnySDKMono::ReportException(std::make_exception_ptr(std::invalid_argument("bad id")), "");
  // A thrown int is not a std::exception and has no what(), so both parts fall back: the name to
  // Exception, the reason to "unknown exception".
  AnySDKMono::ReportException(std::make_exception_ptr(42), "Wheel");
  // ReportException only queues an event; the handler runs when OnUpdate pumps the event manager.
  EXPECT_TRUE(Reports().empty());
  UIEventManager::Instance()->OnUpdate(0.0f);
  // An extra message goes on a new line behind ***, so "disk full" with "SaveFile" gives "disk
  // full\n***SaveFile".
  EXPECT_EQ(Reports(), (std::vector<Report>{Crash("runtime_error", "disk full\n***SaveFile", "Empty"),
                                            Crash("invalid_argument", "bad id", "Empty"),
                                            Crash("Exception", "unknown exception\n***Wheel", "Empty")}));
}

TEST_F(ReportExceptionBusinessTest, ARequestWithoutAFailureOrWithAnotherPayloadReportsNothing) {
  // A null exception_ptr must be sorted out before anything rethrows it, because rethrowing null
  // is undefined behaviour.
  AnySDKMono::ReportException(nullptr, "nothing");
  // The right event with the wrong payload type: the handler has to drop it, not read it as a
  // request.
  UIEventManager::Instance()->RaiseUIEvent(NormalEvent::REPORT_EXCEPTION, std::string("not the record"));
  UIEventManager::Instance()->OnUpdate(0.0f);
  EXPECT_TRUE(Reports().empty());
}

struct ObjectCase {
  const char* what;
  ExceptionObject e;
  // Extra text for the handler, added behind the exception's own message.
  std::string message;
  std::vector<Report> reports;
};

TEST_F(ReportExceptionBusinessTest, AnExceptionsFramesAreWrittenOneALine) {
  using Frame = ExceptionObject::Frame;
  const std::vector<ObjectCase> cases = {
      {"no type, no report", {"", "x", {}}, "", {}},
      {"no frames", {"Exception", "boom", {}}, "", {Crash("Exception", "boom", "Empty")}},
      {"a Windows path cut to the assets folder",
       {"IOException", "disk", {Frame{"SaveFile", "Write", {}, R"(C:\proj\Assets\Scripts\SaveFile.cs)", 12}}},
       "",
       {Crash("IOException", "disk", "SaveFile.Write () (at /Assets/Scripts/SaveFile.cs:12)\n")}},
      {"parameters, and an unknown file left out",
       {"Exception", "m", {Frame{"Cat", "Merge", {{"Int32", "kind"}, {"String", "name"}}, "UNKNOWN", 3}}},
       "",
       {Crash("Exception", "m", "Cat.Merge (Int32 kind, String name)\n")}},
      {"a relative assets path is kept, colons made dots",
       {"Exception", "m", {Frame{"Cat", "Merge", {}, "Assets/Cat.cs", 5}, Frame{"Box", "Open", {}, "", 0}}},
       "",
       {Crash("Exception", "m", "Cat.Merge () (at Assets/Cat.cs.5)\nBox.Open ()\n")}},
      {"an extra message",
       {"Exception", "m", {}},
       "while saving",
       {Crash("Exception", "m\n***while saving", "Empty")}},
  };
  for (const auto& c : cases) {
    plugin->ClearCalls();
    business->_HandleUncaughtException(c.e, c.message);
    EXPECT_EQ(Reports(), c.reports) << c.what;
  }
}

// Drives every source once: an exception on the console, a failure the
// engine catches and a queued request.
void RaiseFromEverySource() {
  // Lets the console line below through, since it is an Error. The level stays lowered after the
  // return, until TearDown.
  ReportExceptionBusiness::_autoReportLogLevel = LogSeverity::LogError;
  engine::Console::LogError("Unhandled Exception: System.Exception: from the console");
  // Guard catches the exception and announces it with the object, class and method given here, so
  // nothing leaves this function.
  engine::ExceptionReport::Guard([] { throw std::logic_error("from a hook"); }, "Box", "BoxMono", "Start");
  AnySDKMono::ReportException(std::make_exception_ptr(std::runtime_error("from the queue")), "");
  // Delivers the queued request before returning. With a disabled reporter this also uses the
  // request up, so it cannot turn up later.
  UIEventManager::Instance()->OnUpdate(0.0f);
}

TEST_F(ReportExceptionBusinessTest, ADisabledReporterReportsNothingUntilEnabledAgain) {
  business->SetEnabled(false);
  EXPECT_FALSE(business->IsSubscribed());
  RaiseFromEverySource();
  EXPECT_TRUE(Reports().empty());

  // What was raised while disabled is lost, not saved up: the second round gives four reports and
  // none from the first. The failure in Box accounts for two of them, the engine's console line
  // and then the report proper.
  business->SetEnabled(true);
  RaiseFromEverySource();
  // The engine's own console line about the caught failure is an error too,
  // so at this level it is reported as well.
  EXPECT_EQ(Reports(),
            (std::vector<Report>{
                Crash("Exception", "from the console", "Empty"),
                Crash("HostLogError", "Exception in Start of BoxMono on 'Box': from a hook", "Empty"),
                Crash("logic_error", "from a hook", "BoxMono.Start (GameObject Box)\n"),
                Crash("runtime_error", "from the queue", "Empty"),
            }));
}

TEST_F(ReportExceptionBusinessTest, UninstallStopsReportingAndGivesTheConsoleBack) {
  ReportExceptionBusiness::Uninstall();
  // The rest of the test leaves business alone, as the reporter it points to has been taken down.
  EXPECT_EQ(ReportExceptionBusiness::Instance(), nullptr);
  RaiseFromEverySource();
  EXPECT_TRUE(Reports().empty());
  // The sources above have already written to the console, so only the growth from here on tells
  // anything.
  const std::size_t before = console.lines().size();
  engine::Console::Log("after uninstall");
  // Exactly one more line: none would mean that the console's own sink was lost on uninstalling,
  // two that the line was delivered twice.
  EXPECT_EQ(console.lines().size(), before + 1);
}

TEST_F(ReportExceptionBusinessTest, ThereIsOneReporter) {
  // Calls the static Install and not the fixture's, which would register a new plug-in and change
  // the one Reports() reads.
  EXPECT_EQ(ReportExceptionBusiness::Install(), business);
  engine::Ref<ReportExceptionBusiness> second =
      engine::GameObject::Create("Another reporter")->AddComponent<ReportExceptionBusiness>();
  test::RunFrames(engine, 1);
  // The extra component is gone after one frame, and its Ref tests false once that has happened.
  EXPECT_FALSE(second);
  engine::ExceptionReport::Report({"", "CatMono", "Update", "once"});
  // If the second reporter were still listening, this one failure would be reported twice.
  EXPECT_EQ(Reports().size(), 1u);
}

}  // namespace
}  // namespace crash_test
