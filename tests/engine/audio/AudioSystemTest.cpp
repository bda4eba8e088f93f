/*
 * Checks the shared AudioSystem: which driver it opens, what it does when none can be opened, how
 * it lends channels and which source states it lists. The system is a single instance that
 * outlives a test, so tests that depend on a certain opening close or open it themselves or
 * through OpenAudio. What a source reports as playing follows the frame clock, and is expected to
 * be right even when no channel carries the sound.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/audio/AudioFixture.h"

namespace audiotest {
namespace {

class AudioSystemTest : public AudioFixture {};

// Adds 1 for each line that holds the text, however often it occurs in that line. An exact count
// can show that a message was not repeated.
int CountLines(const test::ConsoleLines& console, const std::string& text) {
  int n = 0;
  for (const auto& line : console.lines()) n += line.text.find(text) != std::string::npos;
  return n;
}

TEST_F(AudioSystemTest, DummyDriverOpensADeviceAndLendsChannels) {
  OpenAudio(Output::Dummy);
  auto& audio = engine::AudioSystem::Instance();
  ASSERT_TRUE(audio.HasDevice());
  EXPECT_TRUE(audio.IsOpen());
  EXPECT_EQ(audio.DriverName(), "dummy");
  EXPECT_GT(audio.DeviceBytesPerSecond(), 0);

  auto* source = NewSource();
  source->SetClip(Clip("Stage1", 2.0));
  source->Play();
  EXPECT_EQ(audio.BusyChannels(), 1);
  source->Stop();
  EXPECT_EQ(audio.BusyChannels(), 0);
}

TEST_F(AudioSystemTest, WithoutADeviceItLogsOnceAndStillTracksPlay) {
  // Has to exist before the mixer is opened, or the message about the failure would be missed.
  test::ConsoleLines console;
  OpenAudio(Output::NoDevice);
  auto& audio = engine::AudioSystem::Instance();
  // Later needs of the mixer do not try (and complain) again.
  audio.EnsureOpen();
  // A failed opening still counts as open, so even settings that would work are not tried until
  // Close has been called.
  audio.Open(SettingsFor(Output::Dummy));
  EXPECT_EQ(CountLines(console, "cannot open a sound device"), 1);
  EXPECT_FALSE(audio.HasDevice());
  EXPECT_TRUE(audio.IsOpen());
  EXPECT_EQ(audio.DriverName(), "");

  auto clip = Clip("TapBox", 0.5);
  ASSERT_NE(clip, nullptr);
  auto* source = NewSource();
  source->PlayOneShot(clip);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(audio.BusyChannels(), 0);
  // The clip knows its length without a device, and at exactly that time the one-shot is over,
  // though no channel ever carried it.
  Advance(clip->length());
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSystemTest, AFailingDriverFallsBackToDummy) {
  test::ConsoleLines console;
  engine::AudioSettings settings;
  settings.driver = "no_such_driver";
  // SettingsFor turns the fallback off, so these settings are put together by hand.
  settings.fallbackToDummy = true;
  OpenAudio(settings);
  EXPECT_TRUE(engine::AudioSystem::Instance().HasDevice());
  EXPECT_EQ(engine::AudioSystem::Instance().DriverName(), "dummy");
  EXPECT_EQ(CountLines(console, "cannot open a sound device"), 0);
}

TEST_F(AudioSystemTest, HeadlessRunsAndToolsUseTheDummyDriver) {
  EXPECT_EQ(engine::AudioSystem::DefaultSettings().driver, "dummy");
}

TEST(AudioSystemDefaults, WithoutAnEngineTheDummyDriverIsUsed) {
  // A plain TEST is used because the fixture would create an engine; this stops the test if one is
  // current all the same.
  ASSERT_FALSE(engine::Engine::HasCurrent());
  EXPECT_EQ(engine::AudioSystem::DefaultSettings().driver, "dummy");
}

TEST_F(AudioSystemTest, EnsureOpenOpensOnlyOnce) {
  auto& audio = engine::AudioSystem::Instance();
  // An earlier test may have left the mixer open, and then the first EnsureOpen would have nothing
  // to do.
  audio.Close();
  audio.EnsureOpen();
  const auto session = audio.Session();
  audio.EnsureOpen();
  EXPECT_TRUE(audio.HasDevice());
  EXPECT_EQ(audio.Session(), session);
}

TEST_F(AudioSystemTest, AClipOfAnEarlierOpeningPlaysSilentlyButIsTracked) {
  OpenAudio(Output::Dummy);
  auto clip = Clip("Fuse", 1.0);
  auto& audio = engine::AudioSystem::Instance();
  // Closed and opened directly, because OpenAudio would find a plain dummy mixer open and return
  // early, leaving the clip in its own session.
  audio.Close();
  audio.Open(SettingsFor(Output::Dummy));
  auto* source = NewSource();
  source->PlayOneShot(clip);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(engine::AudioSystem::Instance().BusyChannels(), 0);
}

TEST_F(AudioSystemTest, MoreSoundsThanChannelsAreTrackedAllTheSame) {
  engine::AudioSettings settings = SettingsFor(Output::Dummy);
  // A count other than the default makes OpenAudio open afresh and TearDown close the mixer, so
  // later tests do not inherit the two channels.
  settings.channels = 2;
  OpenAudio(settings);
  auto clip = Clip("GemFly", 1.0);
  auto* source = NewSource();
  // Three sounds meet two channels: all three are listed, two are busy, and Stop gives both back.
  for (int i = 0; i < 3; ++i) source->PlayOneShot(clip);
  EXPECT_EQ(source->State().oneShots.size(), 3u);
  EXPECT_EQ(engine::AudioSystem::Instance().BusyChannels(), 2);
  source->Stop();
  EXPECT_EQ(engine::AudioSystem::Instance().BusyChannels(), 0);
}

TEST_F(AudioSystemTest, StatesListLiveSourcesInCreationOrder) {
  OpenAudio(Output::Dummy);
  auto* music = NewSource("Music");
  auto* effects = NewSource("Effects");
  music->SetClip(Clip("Stage1", 4.0));
  music->SetLoop(true);
  music->SetVolume(0.5f);
  music->Play();
  effects->SetMute(true);
  effects->PlayOneShot(Clip("TapBox", 1.0));

  auto states = engine::AudioSystem::Instance().States();
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0].object, "Music");
  EXPECT_EQ(states[0].clip, "Stage1");
  EXPECT_TRUE(states[0].loop);
  EXPECT_FLOAT_EQ(states[0].volume, 0.5f);
  EXPECT_TRUE(states[0].playing);
  EXPECT_EQ(states[1].object, "Effects");
  EXPECT_TRUE(states[1].mute);
  EXPECT_EQ(states[1].oneShots, std::vector<std::string>{"TapBox"});

  // The whole text is compared, so key order and number format count too. The clock has not moved
  // since Play, which is why both times are exactly 0.0; a source without a clip gives an empty
  // name.
  EXPECT_EQ(engine::AudioSystem::Instance().StatesJson(),
            R"([{"clip":"Stage1","loop":true,"mute":false,"object":"Music","oneShots":[],"playing":true,)"
            R"("time":0.0,"volume":0.5},{"clip":"","loop":false,"mute":true,"object":"Effects",)"
            R"("oneShots":["TapBox"],"playing":true,"time":0.0,"volume":1.0}])");

  engine::GameObject::Destroy(music->gameObject());
  test::RunFrames(engine, 1);
  states = engine::AudioSystem::Instance().States();
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0].object, "Effects");
}

}  // namespace
}  // namespace audiotest
