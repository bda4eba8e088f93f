// `catmerge --preview TEMPLATE --screenshot FILE`: the game binary renders one
// template alone into a PNG of the window's size, without starting the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Image.h"
#include "support/GameProcess.h"

namespace {

// Runs the binary with preview options and judges it from outside, by exit code, captured output
// and the PNG left on disk. The picture goes into the fixture's scratch folder, which is also the
// run's data directory. Successful runs load the PNG back to check its size, while failing runs
// look for part of the message. Exit code 1 stands for a template that cannot be found, 2 for a
// command line that does not add up.
const std::filesystem::path kFixture =
    std::filesystem::path(__FILE__).parent_path() / "templates" / "PreviewFixture.json";

class PreviewScenario : public ::testing::Test {
 protected:
  // The extra options go last, so a test can add --window without repeating the rest. Without it
  // the binary picks its own window size.
  test::RunResult Preview(const std::string& source, const std::string& extra = "") const {
    return test::RunGame("--preview " + source + " --screenshot " + picture.string() + " --data-dir " +
                         data.path().string() + " " + extra);
  }

  test::ScratchFolder data{"catmerge-preview"};
  // Members are initialised in declaration order, so this must stay below data, whose path it is
  // built from.
  const std::filesystem::path picture = data.path() / "preview.png";
};

TEST_F(PreviewScenario, AFileTemplateIsDrawnAtTheWindowSize) {
  const test::RunResult run = Preview(kFixture.string(), "--window 300x500");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(std::filesystem::exists(picture)) << run.output;
  const auto image = engine::Image::FromFile(picture);
  // Fatal, because the checks below dereference the image.
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), 300);
  EXPECT_EQ(image->height(), 500);
  // Something was drawn: the picture is not one flat colour.
  const engine::Color32 corner = image->GetPixel(0, 0);
  int different = 0;
  // Every fifth pixel in both directions gives 60 x 100 = 6000 samples for a 300x500 picture. More
  // than 100 of them must differ from the top left pixel.
  for (int y = 0; y < image->height(); y += 5)
    for (int x = 0; x < image->width(); x += 5) different += image->GetPixel(x, y) != corner ? 1 : 0;
  EXPECT_GT(different, 100);
  // The start-up sequence did not run.
  EXPECT_EQ(run.output.find("Loading scene"), std::string::npos) << run.output;
}

TEST_F(PreviewScenario, TheDemoTemplateShipsInTheUiBundle) {
  const test::RunResult run = Preview("ui/PreviewDemo");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto image = engine::Image::FromFile(picture);
  ASSERT_NE(image, nullptr);
  // No --window was passed, so 540x960 is the size the binary uses by default.
  EXPECT_EQ(image->width(), 540);
  EXPECT_EQ(image->height(), 960);
}

TEST_F(PreviewScenario, AMissingTemplateExitsNonZeroWithAMessage) {
  const struct {
    std::string source;
    std::string message;
  } cases[] = {{"ui/NoSuchPopup", "there is no template ui/NoSuchPopup"},
               {(data.path() / "absent.json").string(), "there is no template file"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const test::RunResult run = Preview(c.source);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("catmerge: preview:"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    // Both cases share one scratch folder, so a picture written by either run would be caught
    // here.
    EXPECT_FALSE(std::filesystem::exists(picture));
  }
}

TEST_F(PreviewScenario, TheCommandLineMustPairPreviewWithScreenshot) {
  const struct {
    std::string args;
    std::string message;
  } cases[] = {{"--preview ui/PreviewDemo", "--preview needs --screenshot FILE"},
               {"--screenshot x.png", "--screenshot goes with --preview"},
               {"--preview ui/PreviewDemo --screenshot x.png --script -", "cannot be used together"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    // Calls RunGame directly because Preview always passes both options, and these cases need one
    // of them left out or a third added.
    const test::RunResult run = test::RunGame(c.args);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}

}  // namespace
