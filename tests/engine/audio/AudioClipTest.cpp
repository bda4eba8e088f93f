/*
 * Feeds sound bytes built in memory to AudioClip::FromBytes and checks the clip or the error line
 * that comes back. The parameterised tests run once with a dummy device and once with none, and
 * SetUp opens that output before the test body starts. Their results must agree except for the
 * native samples, which need an open device. The last test runs without the fixture: it closes the
 * audio system first and expects decoding to open it again.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/audio/AudioFixture.h"

namespace audiotest {
namespace {

// Every case runs with a real (dummy) device and without any device: the clip must decode the same.
class AudioClipTest : public AudioFixture, public ::testing::WithParamInterface<Output> {
 protected:
  void SetUp() override { OpenAudio(GetParam()); }
};

TEST_P(AudioClipTest, PcmWavDecodesWithItsLength) {
  // The expected length is frames divided by rate, whatever the channel count: 11025 / 22050 = 0.5
  // s.
  struct Case {
    std::uint32_t frames;
    std::uint32_t rate;
    std::uint16_t channels;
    float seconds;
  };
  const std::vector<Case> cases = {
      {22050, 44100, 2, 0.5f},  // the mixer's own format
      {11025, 22050, 1, 0.5f},  // resampled and spread to stereo
      {8000, 8000, 1, 1.0f},
      {4410, 44100, 1, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.frames) + " frames at " + std::to_string(c.rate) + " Hz");
    auto clip = engine::AudioClip::FromBytes("TapBox", MakeWav(c.frames, c.rate, c.channels));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "TapBox");
    // The tolerance of 2 ms is about 88 frames at 44100 Hz, which leaves room for rounding when a
    // clip is resampled.
    EXPECT_NEAR(clip->length(), c.seconds, 0.002);
    // A clip carries the number of the audio session it was decoded in.
    EXPECT_EQ(clip->Session(), engine::AudioSystem::Instance().Session());
    // Only an open device gets samples to mix.
    EXPECT_EQ(clip->Native() != nullptr, GetParam() == Output::Dummy);
  }
}

TEST_P(AudioClipTest, BytesThatAreNotAClipLogAndGiveNothing) {
  const std::string wav = MakeWav(1000);
  std::string badFormat = wav;
  // The low byte comes first, so these two bytes make the code 0x1234.
  badFormat[20] = 0x34;  // the format code: neither PCM nor any compressed kind SDL knows
  badFormat[21] = 0x12;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"empty", ""},
      {"text", "this is not a sound"},
      {"truncated header", wav.substr(0, 20)},
      {"unknown wave format", badFormat},
      {"ogg page of junk", "OggS" + std::string(40, '\x7f')},
  };
  for (const auto& [label, bytes] : cases) {
    SCOPED_TRACE(label);
    // Created anew for each case, so exactly one line can be demanded below.
    test::ConsoleLines console;
    EXPECT_EQ(engine::AudioClip::FromBytes("Broken", bytes), nullptr);
    ASSERT_EQ(console.lines().size(), 1u);
    EXPECT_EQ(console.lines()[0].type, engine::LogType::Error);
    EXPECT_NE(console.lines()[0].text.find("Cannot decode the audio clip 'Broken'"), std::string::npos)
        << console.lines()[0].text;
  }
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioClipTest, ::testing::Values(Output::Dummy, Output::NoDevice),
                         OutputName);

TEST(AudioClipOpening, DecodingOpensTheMixerWhenNothingDidYet) {
  engine::Engine engine{test::HeadlessConfig()};
  // Closed on purpose after the engine has started, so that FromBytes finds no open mixer.
  engine::AudioSystem::Instance().Close();
  ASSERT_NE(engine::AudioClip::FromBytes("TapBox", MakeWavSeconds(0.1)), nullptr);
  EXPECT_TRUE(engine::AudioSystem::Instance().IsOpen());
  EXPECT_EQ(engine::AudioSystem::Instance().DriverName(), "dummy");
  // The audio system is a single shared instance, so the mixer opened here is closed again before
  // the next test.
  engine::AudioSystem::Instance().Close();
}

}  // namespace
}  // namespace audiotest
