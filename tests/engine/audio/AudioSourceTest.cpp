/*
 * Drives AudioSource components through volume, mute, play, loop, stop, disabling and destruction,
 * and checks both what a source reports and how many mixer channels are busy. Sources come from
 * NewSource and play clips built in memory on the "dummy" driver. Advance moves the clock without
 * running a frame, so play positions can be foretold to a small tolerance. Real frames are run
 * only where a test is about what the engine does during them.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/engine/audio/AudioFixture.h"

namespace audiotest {
namespace {

// Busy() asks the one shared AudioSystem, not a single source, so the exact counts in these tests
// hold only while no other source is playing. The mixer itself may have been left open by an
// earlier test.
class AudioSourceTest : public AudioFixture {
 protected:
  void SetUp() override { OpenAudio(Output::Dummy); }
  int Busy() const { return engine::AudioSystem::Instance().BusyChannels(); }
};

TEST_F(AudioSourceTest, VolumeIsClampedToZeroOne) {
  // Both ends of the range are kept as they are, and infinity is clamped to 1 like any other value
  // that is too large.
  const std::vector<std::pair<float, float>> cases = {
      {-0.5f, 0.0f}, {0.0f, 0.0f}, {0.3f, 0.3f},
      {1.0f, 1.0f},  {1.5f, 1.0f}, {std::numeric_limits<float>::infinity(), 1.0f}};
  auto* source = NewSource();
  for (const auto& [given, kept] : cases) {
    source->SetVolume(given);
    EXPECT_FLOAT_EQ(source->volume(), kept) << "given " << given;
  }
}

TEST_F(AudioSourceTest, VolumeThatIsNotANumberIsLoggedAndTakenAsZero) {
  auto* source = NewSource();
  // Made before the call, so that the line logged by SetVolume is captured.
  test::ConsoleLines console;
  // NaN compares false with every number, so it is neither below 0 nor above 1; it needs a rule of
  // its own, which is 0 and a log line naming the object.
  source->SetVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);
  EXPECT_TRUE(console.Contains("AudioSource 'Speaker': the volume is not a number"));
}

TEST_F(AudioSourceTest, MutingKeepsTheClipPlaying) {
  auto* source = NewSource();
  source->SetClip(Clip("Stage1", 2.0));
  source->Play();
  Advance(0.5);
  source->SetMute(true);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(Busy(), 1);
  // The position goes on counting under mute: 0.5 s before and 0.5 s after give 1.0 of the 2 s
  // clip. Unmuting must not move it.
  Advance(0.5);
  EXPECT_NEAR(source->time(), 1.0, 1e-4);
  source->SetMute(false);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 1.0, 1e-4);
}

TEST_F(AudioSourceTest, AMutedSourcePlaysSilentlyWithTheSameState) {
  auto* source = NewSource();
  // Muted before there is a clip, so the start itself happens in silence, unlike in the test
  // above.
  source->SetMute(true);
  source->SetClip(Clip("Fuse", 1.0));
  source->Play();
  const auto state = source->State();
  EXPECT_TRUE(state.playing);
  EXPECT_TRUE(state.mute);
  EXPECT_EQ(state.clip, "Fuse");
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndOneByOne) {
  auto* source = NewSource();
  auto longer = Clip("LevelUp", 1.0);
  auto shorter = Clip("TapBox", 0.25);
  // The long sound runs from 0 to 1.0 s and the two short ones from 0.5 to 0.75 s. The checks fall
  // at 0.875 s, where only "LevelUp" is left, and at 1.125 s, where nothing is.
  source->PlayOneShot(longer);
  Advance(0.5);
  source->PlayOneShot(shorter);
  source->PlayOneShot(shorter);
  EXPECT_EQ(source->State().oneShots, (std::vector<std::string>{"LevelUp", "TapBox", "TapBox"}));
  EXPECT_EQ(Busy(), 3);

  Advance(0.375);  // the two short ones have ended, the long one has not
  EXPECT_EQ(source->State().oneShots, std::vector<std::string>{"LevelUp"});
  EXPECT_TRUE(source->isPlaying());
  Advance(0.25);
  EXPECT_FALSE(source->isPlaying());
  // One-shots do not move the source's own clip.
  EXPECT_EQ(source->clip(), nullptr);
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, AOneShotWithoutAClipIsLoggedAndIgnored) {
  auto* source = NewSource();
  test::ConsoleLines console;
  source->PlayOneShot(nullptr);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(console.Contains("AudioSource 'Speaker': PlayOneShot without a clip"));
}

TEST_F(AudioSourceTest, LoopFlagDecidesWhetherTheClipEnds) {
  struct Case {
    bool loop;
    double after;  // seconds, in lengths of the 1 s clip
    bool playing;
    float time;
  };
  // At exactly 1.0 s a clip played once has already ended and its time reads 0, while a looping
  // one is at the start of its next round. After 3.5 s the loop has done three rounds and stands
  // at 0.5.
  const std::vector<Case> cases = {
      {false, 0.25, true, 0.25f}, {false, 1.0, false, 0.0f}, {false, 3.5, false, 0.0f},
      {true, 0.25, true, 0.25f},  {true, 1.0, true, 0.0f},   {true, 3.5, true, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.loop ? "looping" : "once") + " after " + std::to_string(c.after));
    auto* source = NewSource();
    source->SetClip(Clip("Stage1", 1.0));
    source->SetLoop(c.loop);
    source->Play();
    Advance(c.after);
    EXPECT_EQ(source->isPlaying(), c.playing);
    EXPECT_NEAR(source->time(), c.time, 1e-4);
    // The source stays alive in the engine until the test ends, so a looping one would play on
    // through the cases after it.
    source->Stop();
  }
}

TEST_F(AudioSourceTest, TurningLoopOffLetsTheCurrentRoundFinish) {
  auto* source = NewSource();
  source->SetClip(Clip("Stage1", 1.0));
  source->SetLoop(true);
  source->Play();
  Advance(2.25);
  // By now 2.25 s have been played, more than the clip's length, yet the clip must not end at
  // once. It is 0.25 into its third round, reaches 0.75 after the next step and ends at 1.0 after
  // the last one.
  source->SetLoop(false);
  EXPECT_NEAR(source->time(), 0.25, 1e-4);
  Advance(0.5);
  EXPECT_TRUE(source->isPlaying());
  Advance(0.25);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, TurningLoopOnKeepsAClipPlayingPastItsEnd) {
  auto* source = NewSource();
  source->SetClip(Clip("Stage1", 1.0));
  source->Play();
  Advance(0.5);
  source->SetLoop(true);
  // 1.5 s in all is one full round and 0.5 of the second, on the same single channel.
  Advance(1.0);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5, 1e-4);
  EXPECT_EQ(Busy(), 1);
}

TEST_F(AudioSourceTest, PlayStartsTheClipOver) {
  auto* source = NewSource();
  source->SetClip(Clip("Stage1", 2.0));
  source->Play();
  Advance(1.5);
  // Without a restart the clip would be at 2.5 s, past its end, after the last step. One busy
  // channel shows that the first playing was replaced, not doubled.
  source->Play();
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  EXPECT_EQ(Busy(), 1);
  Advance(1.0);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayWithoutAClipDoesNothing) {
  auto* source = NewSource();
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(Busy(), 0);
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOneButNotTheOneShots) {
  auto* source = NewSource();
  auto stage = Clip("Stage1", 2.0);
  source->SetClip(stage);
  source->Play();
  source->PlayOneShot(Clip("TapBox", 2.0));

  source->SetClip(stage);  // the same clip changes nothing
  EXPECT_NEAR(source->State().time, 0.0, 1e-6);
  EXPECT_EQ(Busy(), 2);

  // Another clip takes the count from 2 to 1: the old clip's channel is given back and the new
  // clip waits for a Play of its own.
  source->SetClip(Clip("Stage1SpeedUp", 2.0));
  EXPECT_EQ(source->clip()->name(), "Stage1SpeedUp");
  EXPECT_EQ(Busy(), 1);
  EXPECT_EQ(source->State().oneShots, std::vector<std::string>{"TapBox"});
  EXPECT_TRUE(source->isPlaying());  // the one-shot
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
  auto* source = NewSource();
  source->SetClip(Clip("Stage1", 2.0));
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot(Clip("TapBox", 2.0));
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->State().oneShots.empty());
  EXPECT_EQ(Busy(), 0);
  // The clip stays on the source for the next Play.
  EXPECT_EQ(source->clip()->name(), "Stage1");
}

TEST_F(AudioSourceTest, ADisabledSourceDoesNotPlayAndDisablingStopsIt) {
  auto* source = NewSource();
  source->SetClip(Clip("Stage1", 2.0));
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(Busy(), 0);
  // While the source is disabled both ways of playing are ignored, not only the one for its own
  // clip.
  source->Play();
  source->PlayOneShot(Clip("TapBox", 1.0));
  EXPECT_FALSE(source->isPlaying());

  source->gameObject()->SetActive(true);
  source->SetEnabled(true);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
}

// Busy() is read before isPlaying(), so the channels must have been given back by the frames
// themselves and not by a question put to the source.
TEST_F(AudioSourceTest, EndedClipsGiveTheirChannelsBackWithinFrames) {
  auto* source = NewSource();
  source->SetClip(Clip("TapBox", 0.1));
  source->Play();
  source->PlayOneShot(Clip("Touch", 0.1));
  EXPECT_EQ(Busy(), 2);
  test::RunFrames(engine, 10);  // 10 / 45 s, longer than both clips
  EXPECT_EQ(Busy(), 0);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheSourceFreesItsChannels) {
  auto* source = NewSource();
  source->SetClip(Clip("Stage1", 2.0));
  // A looping clip has no end of its own, so only the destruction can free the channel.
  source->SetLoop(true);
  source->Play();
  engine::GameObject::Destroy(source->gameObject());
  // One frame lets the destruction take effect before the checks.
  test::RunFrames(engine, 1);
  EXPECT_EQ(Busy(), 0);
  EXPECT_TRUE(engine::AudioSystem::Instance().States().empty());
}

}  // namespace
}  // namespace audiotest
