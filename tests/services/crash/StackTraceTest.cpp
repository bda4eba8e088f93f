// Reading stack traces: the cleaning applied before a report is sent, and
// the frame parser that turns a trace text into class, method, file and line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/crash/AndroidHelper.h"
#include "services/crash/ReportExceptionBusiness.h"

namespace crash_test {
namespace {

// Table-driven checks of two stages that a trace text goes through. Each test walks a list of
// rows, compares the result with the expected value and prints the row's description when they
// differ, so one bad row does not hide the next. The cleaning rows compare text with text; the
// parsing rows compare a whole trace with a list of frames; the last table passes a single frame
// together with the pattern to read it with. Rows share no state, so they can be added or
// reordered freely.
struct CleanCase {
  const char* what;
  std::string trace;
  std::string cleaned;
};

// In these rows a file part counts only when text stands before "(at" and a folder /assets/, with
// its leading slash, follows it. The path is then cut and the colon before the line number
// survives: (at /x/Assets/A.cs:12) becomes (at /Assets/A.cs:12). Otherwise the line is handled as
// one piece and its colons all turn into dots, which is why the relative path ends in A.cs.5.
TEST(CleanStackTraceTest, KeepsFramesAndCutsPathsToTheAssetsFolder) {
  // Each kept line ends in a newline even if the input had none, while input of blank lines alone
  // gives an empty text and not a lone newline.
  const std::vector<CleanCase> cases = {
      {"empty", "", ""},
      {"only blank lines", "\n  \n\t\r\n", ""},
      {"path cut to /Assets/ and colons made dots", "Foo:Bar () (at /x/Assets/A.cs:12)",
       "Foo.Bar () (at /Assets/A.cs:12)\n"},
      {"an engine trace",
       "UnityEngine.Debug:LogError(Object)\n"
       "CatMono:Update() (at /home/ci/game/Assets/Scripts/Field/CatMono.cs:88)\n"
       "System.Collections.Generic.List`1:ForEach(Action`1)\n"
       "UpdateSystem:Update() (at /home/ci/game/Assets/Scripts/UpdateSystem.cs:40)\n",
       "UnityEngine.Debug.LogError(Object)\n"
       "CatMono.Update() (at /Assets/Scripts/Field/CatMono.cs:88)\n"
       "UpdateSystem.Update() (at /Assets/Scripts/UpdateSystem.cs:40)\n"},
      {"collection, enumerator, reporter and constructor frames dropped",
       "ShimEnumerator:MoveNext()\nBuglyAgent:HandleLog(String)\nCat..ctor ()\nKept:Frame ()",
       "Kept.Frame ()\n"},
      {"odd spacing and CRLF line ends", "   A:B ()  \r\n\r\n\tC:D (Int32 x)\t\r\n",
       "A.B ()\nC.D (Int32 x)\n"},
      {"a bare carriage return also ends a line", "A:B ()\rC:D ()", "A.B ()\nC.D ()\n"},
      {"(at and /assets/ found in any case", "Foo:Bar () (AT C:/Proj/ASSETS/a.cs:3)",
       "Foo.Bar () (at /ASSETS/a.cs:3)\n"},
      {"a relative Assets path is not cut", "Foo:Bar () (at Assets/A.cs:5)",
       "Foo.Bar () (at Assets/A.cs.5)\n"},
      {"(at at the very start is not a file part", "(at /x/assets/a.cs:1)", "(at /x/assets/a.cs.1)\n"},
      {"a truncated line is still cut at the assets folder", "Foo:Bar () (at /x/Assets/A.c",
       "Foo.Bar () (at /Assets/A.c\n"},
      {"a truncated line without a file part", "Foo:Bar (Int32", "Foo.Bar (Int32\n"},
      {"text without frames", "boom: it broke", "boom. it broke\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReportExceptionBusiness::CleanStackTrace(c.trace), c.cleaned) << c.what;
}

using Frames = std::vector<AndroidHelper::Frame>;

// The line number is held as text like the other three values, so an unknown line is expected as
// "0" and not as a missing entry.
AndroidHelper::Frame F(std::string cls, std::string method, std::string file, std::string line) {
  return {{"class", std::move(cls)},
          {"method", std::move(method)},
          {"file", std::move(file)},
          {"line", std::move(line)}};
}

// An empty frames list means that nothing was recognised; no placeholder frame is expected for
// unreadable lines.
struct ParseCase {
  const char* what;
  std::string trace;
  Frames frames;
};

TEST(ParseStackTraceStringTest, ReadsTheFramesOfRealLookingTraces) {
  const std::vector<ParseCase> cases = {
      {"empty", "", {}},
      {"no frames", "NullReferenceException: Object reference not set to an instance of an object", {}},
      {"frames with file information",
       "CatMono.Update () (at /Assets/Scripts/Field/CatMono.cs:42)\n"
       "Orvane.Framework.Event.UIEventManager.RaiseUIEvent (Int32 eventType, Object param) (at "
       "/Assets/Framework/Event/UIEventManager.cs:120)",
       {F("CatMono", "Update", "CatMono.cs", "42"),
        F("Orvane.Framework.Event.UIEventManager", "RaiseUIEvent", "UIEventManager.cs", "120")}},
      {"frames without file information",
       "CatMono.Update ()\nGameSystem.Start ()",
       {F("CatMono", "Update", "CatMono", "0"), F("GameSystem", "Start", "GameSystem", "0")}},
      {"our engine's caught failure",
       "CatMono.Update (GameObject Cat_3)\n",
       {F("CatMono", "Update", "CatMono", "0")}},
      {"the first line decides: later lines are read without file information",
       "A.B ()\nC.D () (at /Assets/C.cs:9)",
       {F("A", "B", "A", "0"), F("C", "D", "C", "0")}},
      {"with file information on the first line, lines without it are skipped",
       "A.B () (at /Assets/A.cs:1)\nC.D ()\nE.F () (at /Assets/E.cs:2)",
       {F("A", "B", "A.cs", "1"), F("E", "F", "E.cs", "2")}},
      {"a first line that is no frame gives no frames", "Exception: boom\nA.B ()", {}},
      {"a truncated last line is left out",
       "A.B () (at /Assets/A.cs:1)\nC.D () (at /Assets/C",
       {F("A", "B", "A.cs", "1")}},
      {"a truncated first line reads the rest without file information",
       "A.B () (at /Assets/A\nC.D ()",
       {F("A", "B", "A", "0"), F("C", "D", "C", "0")}},
      {"leading spaces", "   A.B ()", {F("A", "B", "A", "0")}},
      {"two spaces before the arguments is no frame", "A.B  ()", {}},
      {"no space before the arguments", "A.B()", {F("A", "B", "A", "0")}},
      {"a Windows path", R"(A.B () (at C:\proj\Assets\A.cs:3))", {F("A", "B", "A.cs", "3")}},
      {"CRLF line ends",
       "A.B () (at /a/b.cs:1)\r\nC.D () (at /c/d.cs:2)\r",
       {F("A", "B", "b.cs", "1"), F("C", "D", "d.cs", "2")}},
      {"an overlong line is no frame", "A.B (" + std::string(5000, 'x') + ")", {}},
  };
  // Comparing the whole lists also checks the order and number of frames, so an extra frame from a
  // skipped line would fail the row.
  for (const auto& c : cases) EXPECT_EQ(AndroidHelper::ParseStackTraceString(c.trace), c.frames) << c.what;
}

// The pattern is part of the input because callers may pass their own, as the rows with the
// Cat::Merge frame and the broken pattern do.
struct FrameCase {
  const char* what;
  std::string regex;
  std::string frame;
  AndroidHelper::Frame parsed;
};

// A pattern must supply the class group, since the class also stands in for an unknown file. A
// frame that does not match, a missing class group and a pattern that does not compile all have to
// give an empty frame and not an exception.
TEST(ParseFrameStringTest, FillsFileAndLineFromTheClassWhenUnknown) {
  const std::vector<FrameCase> cases = {
      {"with file", AndroidHelper::FrameRegexWithFileInfo, "A.B () (at /Assets/A.cs:7)",
       F("A", "B", "A.cs", "7")},
      {"Mono's unknown file", AndroidHelper::FrameRegexWithFileInfo, "A.B () (at /<filename unknown>:0)",
       F("A", "B", "A", "0")},
      {"without file", AndroidHelper::FrameRegexWithoutFileInfo, "A.B (Int32 x)", F("A", "B", "A", "0")},
      {"no match", AndroidHelper::FrameRegexWithoutFileInfo, "not a frame", {}},
      {"a pattern of the caller's own", R"((?<class>\w+)::(?<method>\w+))", "Cat::Merge",
       F("Cat", "Merge", "Cat", "0")},
      {"a pattern without the class group", R"((?<method>\w+)\(\))", "Merge()", {}},
      {"a pattern that does not compile", "(?<class>[a-", "A.B ()", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AndroidHelper::ParseFrameString(c.regex, c.frame), c.parsed) << c.what;
}

}  // namespace
}  // namespace crash_test
