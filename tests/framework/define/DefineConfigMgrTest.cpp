// Reading the build defines: which texts turn a switch on, what is skipped,
// and how missing, broken, huge or deeply nested files end.

#include "framework/define/DefineConfigMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/define/DefineFixture.h"

namespace {

using define_test::Flags;
using define_test::ThreeDefines;
using Setting::DefineConfigMgr;

// A true result from Load or RunLoad does not say that the file was good: malformed, oversized and
// missing files below give true as well. The outcome has to be read from Current, HasDefine and
// the console lines.
class DefineConfigMgrTest : public define_test::DefineFixture {};

// The flags are in the order SupportPM, SupportOfflineVersion, SupportRealName, which is also the
// order of the arguments of ThreeDefines.
struct ParseCase {
  const char* name;
  std::string xml;
  Flags flags;
};

TEST_F(DefineConfigMgrTest, TheDefinesOfTheFileSetTheFlags) {
  const std::vector<ParseCase> cases = {
      {"all three True", ThreeDefines("True", "True", "True"), {true, true, true}},
      {"all three true", ThreeDefines("true", "true", "true"), {true, true, true}},
      {"any letter case", ThreeDefines("TRUE", "fAlSe", "tRuE"), {true, false, true}},
      {"all three False", ThreeDefines("False", "False", "False"), {false, false, false}},
      {"white space around the value", ThreeDefines(" True", "True\n", "\tFalse "), {true, true, false}},
      {"a value of 1 is not a boolean", ThreeDefines("True", "1", "True"), {true, false, true}},
      {"other non-boolean values", ThreeDefines("yes", "on", "T"), {false, false, false}},
      {"an empty value", ThreeDefines("", "True", ""), {false, true, false}},
      {"missing defines stay off",
       R"(<DefineConfig><define name="SupportRealName" value="True"/></DefineConfig>)",
       {false, false, true}},
      {"defines at any depth",
       R"(<?xml version="1.0" encoding="utf-8"?><!-- build -->
          <root><a><b><define name="SupportPM" value="True"/></b></a>
          <define name="SupportOfflineVersion" value="True"><define name="SupportRealName" value="True"/></define>
          </root>)",
       {true, true, true}},
      {"the root itself is a define",
       R"(<define name="SupportOfflineVersion" value="True"/>)",
       {false, true, false}},
      {"a later define wins",
       R"(<c><define name="SupportPM" value="True"/><define name="SupportPM" value="False"/>
          <define name="SupportRealName" value="False"/><define name="SupportRealName" value="True"/></c>)",
       {false, false, true}},
      {"a skipped later define does not undo an earlier one",
       R"(<c><define name="SupportPM" value="True"/><define name="SupportPM" value="maybe"/></c>)",
       {true, false, false}},
      {"element and attribute names are case-sensitive",
       R"(<c><Define name="SupportPM" value="True"/><define Name="SupportOfflineVersion" value="True"/>
          <define name="SupportRealName" VALUE="True"/><define name="supportpm" value="True"/></c>)",
       {false, false, false}},
      {"an empty name is skipped", R"(<c><define name="" value="True"/></c>)", {false, false, false}},
      {"no defines at all", "<DefineConfig/>", {false, false, false}},
  };
  // The cases run one after another on the same manager, so they also show that a flag the file
  // does not mention goes back to off: "an empty value" leaves SupportOfflineVersion on, and
  // "missing defines stay off" then expects it off.
  for (const auto& c : cases) {
    ASSERT_TRUE(Load(c.xml)) << c.name;
    EXPECT_EQ(Current(), c.flags) << c.name;
  }
}

TEST_F(DefineConfigMgrTest, HasDefineAnswersEveryLoadedNameAndTheDefaultOtherwise) {
  ASSERT_TRUE(Load(R"(<c><define name="SupportPM" value="True"/><define name="ShowDebugPanel" value="False"/>
                       <define name="Broken" value="2"/></c>)"));
  const auto* mgr = DefineConfigMgr::Instance();
  // HasDefine gives the stored value when there is one and the passed default otherwise, so a
  // default opposite to the expected answer proves that a value is stored. Broken is asked with
  // both defaults and returns each, which proves that nothing is stored for it.
  EXPECT_TRUE(mgr->HasDefine("SupportPM", false));
  EXPECT_FALSE(mgr->HasDefine("ShowDebugPanel", true)) << "a name the game does not read is kept too";
  EXPECT_TRUE(mgr->HasDefine("Broken", true)) << "a skipped define falls back to the default";
  EXPECT_FALSE(mgr->HasDefine("Broken", false));
  EXPECT_TRUE(mgr->HasDefine("Absent", true));
  EXPECT_TRUE(console.Contains("define ShowDebugPanel is not one this build reads"));
  EXPECT_TRUE(console.Contains("define Broken has the value \"2\", not True or False; skipped"));
}

TEST_F(DefineConfigMgrTest, EveryLoadStartsFromAnEmptyDictionary) {
  ASSERT_TRUE(Load(R"(<c><define name="Custom" value="True"/></c>)"));
  ASSERT_TRUE(DefineConfigMgr::Instance()->HasDefine("Custom", false));
  // This file is well-formed but has no defines, so an answer of true below could only be left
  // over from the first load.
  ASSERT_TRUE(Load("<c/>"));
  EXPECT_FALSE(DefineConfigMgr::Instance()->HasDefine("Custom", false));
}

TEST_F(DefineConfigMgrTest, TheFileIsReadAsynchronously) {
  // Starts with all flags off, so the change to all on shows in which frame the second file takes
  // effect.
  ASSERT_TRUE(Load(ThreeDefines("False", "False", "False")));
  WritePackaged(ThreeDefines("True", "True", "True"));
  auto handle = engine::SequenceRunner::Current().Start(DefineConfigMgr::Instance()->LoadData());
  EXPECT_FALSE(handle.IsDone());
  EXPECT_EQ(Current(), (Flags{false, false, false})) << "nothing is known in the frame the load starts";
  // A single frame is enough to finish the load and publish the flags.
  engine.RunFrame();
  EXPECT_TRUE(handle.IsDone());
  EXPECT_EQ(Current(), (Flags{true, true, true}));
}

TEST_F(DefineConfigMgrTest, AMissingFileLogsTheErrorAndTurnsEveryFlagOff) {
  // All flags go on first, so that turning them off is visible. A missing file differs here from a
  // malformed one, which leaves the flags as they were.
  ASSERT_TRUE(Load(ThreeDefines("True", "True", "True")));
  std::filesystem::remove(PackagedFile());
  ASSERT_TRUE(RunLoad());
  EXPECT_EQ(Current(), (Flags{false, false, false}));
  bool logged = false;
  // rfind with position 0 tests for a prefix: the line must begin with the message, be of type
  // Error and contain the path, written with forward slashes.
  for (const auto& line : console.lines())
    if (line.text.rfind("Error loading XML file: ", 0) == 0 && line.type == engine::LogType::Error &&
        line.text.find(PackagedFile().generic_string()) != std::string::npos)
      logged = true;
  EXPECT_TRUE(logged) << "an error line naming the file";
}

TEST_F(DefineConfigMgrTest, AFileThatIsNotWellFormedKeepsThePreviousFlags) {
  // Several cases hold a complete define with the value False ahead of the error. A loader that
  // applied defines while still parsing would switch SupportPM off before it noticed. The binary
  // case passes its length of 7, three bytes and "<c/>", because a plain C string would end at the
  // leading zero byte.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"unclosed element", R"(<c><define name="SupportPM" value="False"/>)"},
      {"mismatched end tag", R"(<c><define name="SupportPM" value="False"/></d>)"},
      {"truncated inside an attribute", R"(<c><define name="SupportPM" value="Fal)"},
      {"plain text", "SupportPM=False"},
      {"an empty file", ""},
      {"binary bytes", std::string("\0\x01\xff<c/>", 7)},
      {"unclosed and nested deeply", std::string(100000, '<')},
      {"two root elements", R"(<c><define name="SupportPM" value="False"/></c><d/>)"},
  };
  for (const auto& [name, xml] : cases) {
    ASSERT_TRUE(Load(ThreeDefines("True", "True", "True"))) << name;
    // Made anew for each case, so the error line of an earlier case cannot satisfy the check
    // below.
    test::ConsoleLines lines;
    ASSERT_TRUE(Load(xml)) << name;
    EXPECT_EQ(Current(), (Flags{true, true, true})) << name;
    EXPECT_TRUE(lines.Contains("Error parsing XML file")) << name;
    // After a failed parse the two ways of asking differ: the flag keeps its old value of true,
    // while HasDefine finds no entry and returns the default.
    EXPECT_FALSE(DefineConfigMgr::Instance()->HasDefine("SupportPM", false))
        << name << ": the dictionary of the failed load is empty";
  }
}

TEST_F(DefineConfigMgrTest, AFileOfSeveralMegabytesIsRead) {
  std::string xml = "<DefineConfig>";
  // One note is 1015 bytes, so the loop adds 5166 of them to pass 5 MiB. The only define comes
  // after them all, so a read that stopped early would miss it.
  const std::string filler = "<note text=\"" + std::string(1000, 'x') + "\"/>";
  while (xml.size() < 5u * 1024u * 1024u) xml += filler;
  xml += R"(<define name="SupportOfflineVersion" value="True"/></DefineConfig>)";
  ASSERT_TRUE(Load(xml));
  EXPECT_EQ(Current(), (Flags{false, true, false}));
}

TEST_F(DefineConfigMgrTest, AFileAboveTheSizeLimitIsRefusedUnread) {
  ASSERT_TRUE(Load(ThreeDefines("True", "True", "True")));
  // The tags bring the text to 7 bytes above the limit. It is well-formed, so only its size can be
  // the reason for refusing it. Parsed, it would turn the flags off too, as it has no defines; the
  // error line is what tells the two apart.
  std::string xml = "<c>" + std::string(DefineConfigMgr::kMaxConfigBytes, ' ') + "</c>";
  ASSERT_TRUE(Load(xml));
  EXPECT_EQ(Current(), (Flags{false, false, false})) << "refused like an unreadable file";
  EXPECT_TRUE(console.Contains("Error loading XML file: "));
}

TEST_F(DefineConfigMgrTest, AHugeValueIsSkippedWithAShortLogLine) {
  ASSERT_TRUE(Load("<c><define name=\"SupportPM\" value=\"" + std::string(100000, 'T') + "\"/></c>"));
  EXPECT_FALSE(DefineConfigMgr::SupportPM());
  ASSERT_FALSE(console.lines().empty());
  // The skipped value is 100000 characters long, so the log may quote only a part of it. The check
  // above makes sure that this loop has lines to look at.
  for (const auto& line : console.lines()) EXPECT_LT(line.text.size(), 1000u);
}

TEST_F(DefineConfigMgrTest, ADeeplyNestedFileIsWalkedWithoutRecursion) {
  // With one call per level, a walk this deep could exhaust the stack.
  constexpr int kDepth = 200000;
  std::string xml;
  // Each level takes 7 bytes, 3 for the opening tag and 4 for the closing one, or 1.4 million in
  // all; the extra 100 hold the define in the middle.
  xml.reserve(kDepth * 7 + 100);
  for (int i = 0; i < kDepth; ++i) xml += "<n>";
  xml += R"(<define name="SupportRealName" value="True"/>)";
  for (int i = 0; i < kDepth; ++i) xml += "</n>";
  ASSERT_TRUE(Load("<r>" + xml + R"(<define name="SupportPM" value="True"/></r>)"));
  EXPECT_EQ(Current(), (Flags{true, false, true})) << "the define after the deep branch is reached too";
}

TEST_F(DefineConfigMgrTest, TheOverridePathIsReadInsteadOfThePackagedFile) {
  // The two files disagree on SupportOfflineVersion, so the flags tell which one was read.
  WritePackaged(ThreeDefines("False", "False", "False"));
  const auto other = folder.Write("elsewhere/offline.xml", ThreeDefines("False", "True", "False"));
  DefineConfigMgr::SetConfigPathOverride(other.string());
  ASSERT_TRUE(RunLoad());
  EXPECT_EQ(Current(), (Flags{false, true, false}));
  // The packaged file has not changed since, so all flags off means that it is read again.
  DefineConfigMgr::SetConfigPathOverride("");
  ASSERT_TRUE(RunLoad());
  EXPECT_EQ(Current(), (Flags{false, false, false}));
}

TEST_F(DefineConfigMgrTest, AMissingOverrideFileIsAnErrorLikeAMissingPackagedOne) {
  // The packaged file still has all three on. Falling back to it would leave the flags on, so the
  // expected result shows that there is no fallback.
  ASSERT_TRUE(Load(ThreeDefines("True", "True", "True")));
  DefineConfigMgr::SetConfigPathOverride((folder.Path() / "nope.xml").string());
  ASSERT_TRUE(RunLoad());
  EXPECT_EQ(Current(), (Flags{false, false, false}));
  EXPECT_TRUE(console.Contains("nope.xml"));
}

TEST_F(DefineConfigMgrTest, TheShippedDesktopFileParsesAndSetsEveryDefine) {
  // Three levels up from this test's directory is the folder that holds assets, so the path does
  // not depend on where the file's own folder is checked out.
  const auto shipped =
      std::filesystem::path(__FILE__).parent_path() / "../../../assets/package/XML/DefineConfig.xml";
  ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
  // All on beforehand, so flags that end up off must have been changed by the second load; the
  // checks for "Error" rule out that a failed read did it.
  ASSERT_TRUE(Load(ThreeDefines("True", "True", "True")));
  DefineConfigMgr::SetConfigPathOverride(shipped.string());
  ASSERT_TRUE(RunLoad());
  EXPECT_FALSE(console.Contains("Error")) << "the file is well-formed";
  EXPECT_FALSE(console.Contains("skipped"));
  // All three are present, so none falls back to a default.
  const auto* mgr = DefineConfigMgr::Instance();
  // Opposite defaults can give the same answer only when the name has a stored value.
  for (const char* name : {"SupportPM", "SupportOfflineVersion", "SupportRealName"})
    EXPECT_EQ(mgr->HasDefine(name, true), mgr->HasDefine(name, false)) << name;
  EXPECT_EQ(Current(), (Flags{false, false, false}))
      << "the desktop is the online edition without real-name login";
}

}  // namespace
