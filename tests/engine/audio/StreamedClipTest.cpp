// Music streams from its encoded bytes on the mixer's one music stream: the clip keeps the bytes it was
// given (no copy, no decoded samples), plays with the same tracked state as a decoded clip, and one
// streamed clip at a time owns the stream.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/audio/AudioFixture.h"

namespace audiotest {
namespace {

std::shared_ptr<const std::string> WavBytes(double seconds) {
  return std::make_shared<const std::string>(MakeWavSeconds(seconds));
}

class StreamedClipTest : public AudioFixture, public ::testing::WithParamInterface<Output> {
 protected:
  void SetUp() override { OpenAudio(GetParam()); }
  static const std::string& Streaming() { return engine::AudioSystem::Instance().StreamingClip(); }
};

TEST_P(StreamedClipTest, KeepsItsBytesInsteadOfDecodedSamples) {
  const auto bytes = WavBytes(1.5);
  const std::size_t before = engine::AudioClip::HeldBytes();
  auto streamed = engine::AudioClip::Streamed("Stage1", bytes);
  ASSERT_NE(streamed, nullptr);
  EXPECT_TRUE(streamed->IsStreamed());
  EXPECT_EQ(streamed->Encoded().get(), bytes.get());
  EXPECT_EQ(streamed->Native(), nullptr);
  EXPECT_EQ(engine::AudioClip::HeldBytes() - before, bytes->size());
  // The same length as the clip decoded whole, with a device or without.
  EXPECT_NEAR(streamed->length(), engine::AudioClip::FromBytes("Stage1", *bytes)->length(), 1e-6);
  EXPECT_NEAR(streamed->length(), 1.5, 0.002);
  streamed.reset();
  EXPECT_EQ(engine::AudioClip::HeldBytes(), before);
}

TEST_P(StreamedClipTest, BytesThatAreNotAClipLogAndGiveNothing) {
  for (const std::string& bytes :
       {std::string(), std::string("this is not a sound"), MakeWav(1000).substr(0, 20)}) {
    SCOPED_TRACE(bytes.size());
    test::ConsoleLines console;
    EXPECT_EQ(engine::AudioClip::Streamed("Broken", std::make_shared<const std::string>(bytes)), nullptr);
    EXPECT_TRUE(console.Contains("Cannot stream the audio clip 'Broken'"));
  }
  EXPECT_EQ(engine::AudioClip::Streamed("Broken", nullptr), nullptr);
}

TEST_P(StreamedClipTest, PlaysOnTheMusicStreamAndEndsWhenItsLengthHasPassed) {
  auto* source = NewSource("BGM");
  source->SetClip(engine::AudioClip::Streamed("Stage1", WavBytes(0.1)));
  source->Play();
  const bool heard = GetParam() == Output::Dummy;
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(Streaming(), heard ? "Stage1" : "");
  EXPECT_EQ(engine::AudioSystem::Instance().BusyChannels(), 0);
  test::RunFrames(engine, 10);  // 10 / 45 s, longer than the clip
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(Streaming(), "");
}

TEST_P(StreamedClipTest, TheLatestStreamedClipTakesTheStream) {
  auto* first = NewSource("BGM");
  auto* second = NewSource("Other");
  first->SetClip(engine::AudioClip::Streamed("Stage1", WavBytes(2.0)));
  first->SetLoop(true);
  first->Play();
  second->SetClip(engine::AudioClip::Streamed("Stage2", WavBytes(2.0)));
  second->Play();
  const bool heard = GetParam() == Output::Dummy;
  EXPECT_EQ(Streaming(), heard ? "Stage2" : "");
  // Both go on in their tracked state; stopping the one that lost the stream leaves the other sounding.
  EXPECT_TRUE(first->isPlaying());
  first->Stop();
  EXPECT_EQ(Streaming(), heard ? "Stage2" : "");
  second->Stop();
  EXPECT_EQ(Streaming(), "");
}

TEST_P(StreamedClipTest, EffectsMixOverTheStreamedMusic) {
  auto* music = NewSource("BGM");
  auto* effects = NewSource("Sound");
  music->SetClip(engine::AudioClip::Streamed("Stage1", WavBytes(2.0)));
  music->Play();
  effects->PlayOneShot(Clip("TapBox", 0.5));
  effects->PlayOneShot(Clip("Fuse", 0.5));
  const bool heard = GetParam() == Output::Dummy;
  EXPECT_EQ(engine::AudioSystem::Instance().BusyChannels(), heard ? 2 : 0);
  EXPECT_EQ(Streaming(), heard ? "Stage1" : "");
  EXPECT_EQ(effects->State().oneShots, (std::vector<std::string>{"TapBox", "Fuse"}));
}

INSTANTIATE_TEST_SUITE_P(Outputs, StreamedClipTest, ::testing::Values(Output::Dummy, Output::NoDevice),
                         OutputName);

}  // namespace
}  // namespace audiotest
