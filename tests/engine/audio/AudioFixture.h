#pragma once
// A headless engine with the mixer opened as a test asks: on SDL's "dummy"
// driver (a device that needs no sound card) or with no device at all.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/HeadlessEngine.h"
#include "tests/engine/audio/TestClips.h"

namespace audiotest {

enum class Output { Dummy, NoDevice };

inline engine::AudioSettings SettingsFor(Output output) {
  engine::AudioSettings settings;
  settings.driver = output == Output::Dummy ? "dummy" : "no_such_driver";
  settings.fallbackToDummy = false;
  return settings;
}

inline std::string OutputName(const ::testing::TestParamInfo<Output>& info) {
  return info.param == Output::Dummy ? "Dummy" : "NoDevice";
}

class AudioFixture : public ::testing::Test {
 protected:
  engine::Engine engine{test::HeadlessConfig()};

  void OpenAudio(Output output) { OpenAudio(SettingsFor(output)); }
  // A plain dummy mixer left open by an earlier test is reused (closing one takes tens of milliseconds);
  // any other settings open afresh and are closed after the test.
  void OpenAudio(const engine::AudioSettings& settings) {
    auto& audio = engine::AudioSystem::Instance();
    const bool plainDummy =
        settings.driver == "dummy" && settings.channels == engine::AudioSettings{}.channels;
    if (plainDummy && audio.HasDevice() && audio.DriverName() == "dummy") return;
    audio.Close();
    audio.Open(settings);
    closeAfter_ = !plainDummy;
  }
  void TearDown() override {
    if (closeAfter_) engine::AudioSystem::Instance().Close();
  }

  // Moves the frame clock on without running a frame.
  static void Advance(double seconds) { engine::TimeDriver::BeginFrame(seconds); }

  static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, double seconds) {
    return engine::AudioClip::FromBytes(name, MakeWavSeconds(seconds));
  }

  static engine::AudioSource* NewSource(const std::string& name = "Speaker") {
    return engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
  }

 private:
  bool closeAfter_ = false;
};

}  // namespace audiotest
