// The game binary on the phone's code path end to end: `--plugin jvm:` starts
// the desktop's Java VM with the stand-ins of the plug-in, and the player logs
// in through the login overlay as on a phone's first start (the login that is
// cancelled once, then passes), every native call and callback crossing JNI.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/GameProcess.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(__FILE__).parent_path() / "../scenario/scripts";

std::string FirstLaunchLog(const std::filesystem::path& folder) {
  std::ifstream in(folder / "Logs" / "Log-100.log", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GameWithJavaPlugin, ThePlayerLogsInThroughTheJavaPlugin) {
  const test::ScratchFolder data{"catmerge-jvm"};
  const test::RunResult run = test::RunGame(
      "--headless --clock 2026-12-23T09:00:00+08:00 --data-dir " + data.path().string() +
      " --plugin jvm:" CATMERGE_PLUGIN_JAR " --script " + (kScripts / "phone-login.script").string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string log = FirstLaunchLog(data.path());
  for (const char* line : {"Java VM started", "Java plug-in: 2 of the 2 classes registered",
                           "Login Failed:cancelled", "5、ShowLogin", "7、ProcessAfterLogin"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  for (const char* line : {"Java VM: WARNING", "Fake plug-in", "is not available"})
    EXPECT_EQ(log.find(line), std::string::npos) << line << "\n" << log;
}

TEST(GameWithJavaPlugin, AClassPathWithoutThePluginStopsTheLaunchWithAClearMessage) {
  const test::ScratchFolder data{"catmerge-jvm-none"};
  const test::RunResult run = test::RunGame("--headless --frames 5 --data-dir " + data.path().string() +
                                            " --plugin jvm:" + data.path().string());
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("neither plug-in class"), std::string::npos) << run.output;
}

}  // namespace
