#pragma once
// A headless engine with the mixer on SDL's "dummy" driver and a small clip
// library standing in for the resource station: "bundle/name" to a clip
// made in memory, with a record of every clip asked for.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/sound/MusicSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "support/HeadlessEngine.h"
#include "tests/engine/audio/TestClips.h"

namespace soundtest {

class MusicSystemFixture : public ::testing::Test {
 protected:
  engine::Engine engine{test::HeadlessConfig()};  // 45 frames per second
  std::map<std::string, std::shared_ptr<engine::AudioClip>> library;
  std::vector<std::string> asked;

  void SetUp() override {
    // A dummy mixer left open by an earlier test is reused: closing one takes tens of milliseconds.
    auto& audio = engine::AudioSystem::Instance();
    if (!audio.HasDevice() || audio.DriverName() != "dummy") {
      engine::AudioSettings settings;
      settings.driver = "dummy";
      audio.Close();
      audio.Open(settings);
    }
    for (const char* name : {"TapBox", "Fuse", "LevelUp"}) Add("sound", name, 0.5);
    Add("bgm_stage1", "Stage1", 5);
    Add("bgm_stage1", "Stage1SpeedUp", 5);
    Add("bgm_stage2", "Stage2", 5);
    MusicSystem::SetClipProvider(MusicSystem::ClipProvider(
        [this](const std::string& bundle, const std::string& name) -> std::shared_ptr<engine::AudioClip> {
          asked.push_back(bundle + "/" + name);
          auto it = library.find(bundle + "/" + name);
          return it == library.end() ? nullptr : it->second;
        }));
  }

  void TearDown() override { MusicSystem::SetClipProvider({}); }

  void Add(const std::string& bundle, const std::string& name, double seconds) {
    library[bundle + "/" + name] = engine::AudioClip::FromBytes(name, audiotest::MakeWavSeconds(seconds));
  }

  static MusicSystem* Music() { return MusicSystem::Instance(); }
  static std::string BGMClip() { return Music()->BGM()->State().clip; }

  // Both sources unmuted, as a player who never turned sound off has them.
  static void Unmuted() {
    PlayerPrefsSystem::SetIsMuteBGM(false);
    PlayerPrefsSystem::SetIsMuteSound(false);
    Music()->SetMusicSystem();
  }

  // Moves the frame clock on without running a frame.
  static void Advance(double seconds) { engine::TimeDriver::BeginFrame(seconds); }
};

}  // namespace soundtest
