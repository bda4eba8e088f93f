#pragma once
// Test helpers for the resource station and the preloading: a headless
// engine with scenes 0 and 1, a content folder of its own whose APKAssets/
// receives bundles made at test time, fresh station caches and an empty
// loading bar for every test, small real assets (a PNG picture, a WAV
// sound, a template) and console capture.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/resources/LoadingBar.h"
#include "content/resources/ResourceStation.h"
#include "engine/assets/BundleWriter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/AppPaths.h"
#include "engine/render/Image.h"
#include "engine/sequence/SequenceRunner.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateRegistry.h"
#include "support/ConsoleCapture.h"
#include "support/HeadlessEngine.h"
#include "tests/engine/audio/TestClips.h"
#include "tests/engine/platform/TempFolder.h"

namespace restest {

struct File {
  std::string path;
  std::string bytes;
};

// A template of one object with one child.
inline std::string TemplateJson(const std::string& name) {
  return R"({"name": ")" + name + R"(", "children": [{"name": "Body"}]})";
}

inline std::string WavBytes() { return audiotest::MakeWav(441); }

class ResourceTest : public ::testing::Test {
 protected:
  ResourceTest() : previousContent_(engine::AppPaths::ContentPath()) {
    engine::AppPaths::SetContentPath(folder_.Path());
    std::filesystem::create_directories(engine::AppPaths::StreamingAssetsPath());
    engine.world().RegisterScene(0, "Startup", {});
    engine.world().RegisterScene(1, "Main", {});
    ResourceStation::ResetForTests();
    LoadingBar::Reset();
  }
  ~ResourceTest() override {
    ResourceStation::ResetForTests();
    LoadingBar::Reset();
    engine::AppPaths::SetContentPath(previousContent_);
  }

  // Sounds decode on the silent "dummy" driver, as in every headless run.
  static void OpenDummyAudio() {
    auto& audio = engine::AudioSystem::Instance();
    if (audio.IsOpen() && audio.DriverName() == "dummy") return;
    engine::AudioSettings settings;
    settings.driver = "dummy";
    audio.Close();
    audio.Open(settings);
  }

  // A PNG picture of w x h pixels.
  std::string PngBytes(int w, int h) const {
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(w * h), engine::Color32{10, 20, 30, 255});
    const auto path = folder_.Path() / "picture.png";
    EXPECT_TRUE(engine::Image::FromPixels(w, h, pixels, "picture")->SavePng(path));
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  void MakeBundle(eBundle bundle, const std::vector<File>& files) const {
    engine::BundleWriter writer;
    for (const auto& file : files) EXPECT_TRUE(writer.AddBytes(file.path, file.bytes)) << file.path;
    EXPECT_TRUE(writer.Write(ResourceStation::BundleFullPath(bundle)));
  }

  // Runs frames until the sequence ended; false when it did not within the limit.
  bool RunUntilDone(const engine::SequenceHandle& handle, int maxFrames = 400) {
    for (int i = 0; i < maxFrames && !handle.IsDone(); ++i) engine.RunFrame();
    return handle.IsDone();
  }
  engine::SequenceHandle Start(engine::Sequence sequence) {
    return engine.sequences().Start(std::move(sequence));
  }

  void ChangeScene() {
    engine.world().LoadScene(1);
    engine.RunFrame();
  }

  // True when some captured line of that type contains every part.
  bool Logged(engine::LogType type, const std::vector<std::string>& parts) const {
    return std::any_of(console_.Lines().begin(), console_.Lines().end(), [&](const auto& line) {
      return line.type == type && std::all_of(parts.begin(), parts.end(), [&](const std::string& part) {
               return line.text.find(part) != std::string::npos;
             });
    });
  }
  std::size_t CountLines(engine::LogType type, const std::string& part) const {
    return static_cast<std::size_t>(std::count_if(
        console_.Lines().begin(), console_.Lines().end(),
        [&](const auto& l) { return l.type == type && l.text.find(part) != std::string::npos; }));
  }

  catmerge_test::TempFolder folder_{"resources"};
  engine::Engine engine{test::HeadlessConfig()};
  test::ConsoleCapture console_;

 private:
  std::filesystem::path previousContent_;
};

}  // namespace restest
