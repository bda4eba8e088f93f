/*
 * Checks how music tracks are started, repeated, muted and faded, reading the outcome from the
 * music source. The fixture's clip provider notes lookups in asked, which tells a newly fetched
 * track from a repeated request. The requested track and the loaded clip are separate state:
 * NowBGM changes with the request, while the clip may follow later or not at all. The source
 * starts out muted, so tests that need running music call Unmuted first. Advance moves only the
 * clock, while the fade tests run whole frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/sound/MusicSystem.h"
#include "tests/content/sound/MusicSystemFixture.h"

namespace soundtest {
namespace {

class MusicSystemBGMTest : public MusicSystemFixture {};

TEST_F(MusicSystemBGMTest, ANewTrackComesFromTheStageBundleAndPlays) {
  struct Case {
    std::string bundle;
    BGMName bgm;
    bool loop;
    std::string clip;
  };
  const std::vector<Case> cases = {
      {"bgm_stage1", BGMName::Stage1, true, "Stage1"},
      {"bgm_stage1", BGMName::Stage1SpeedUp, false, "Stage1SpeedUp"},
      {"bgm_stage2", BGMName::Stage2, true, "Stage2"},
  };
  Unmuted();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    // Setup of the previous case left its lookup here; without clearing, the exact comparison
    // below would fail from the second case on.
    asked.clear();
    Music()->PlayBGM(c.bundle, c.bgm, c.loop);
    EXPECT_EQ(asked, std::vector<std::string>{c.bundle + "/" + c.clip});
    EXPECT_EQ(Music()->NowBGM(), c.bgm);
    const auto state = Music()->BGM()->State();
    EXPECT_EQ(state.clip, c.clip);
    EXPECT_EQ(state.loop, c.loop);
    EXPECT_TRUE(state.playing);
    EXPECT_FLOAT_EQ(state.time, 0.0f);
  }
}

TEST_F(MusicSystemBGMTest, WithMusicMutedANewTrackWaitsUntilUnmuted) {
  Unmuted();
  Music()->PlayBGM("bgm_stage1", BGMName::Stage1, true);
  Music()->SetBGMMute(true);
  EXPECT_TRUE(Music()->BGM()->isPlaying());  // muted, the old track goes on silently

  // A new track requested while muted replaces the clip at once but is not started, unlike the old
  // one, which was already running when the mute came.
  Music()->PlayBGM("bgm_stage1", BGMName::Stage1SpeedUp, true);
  EXPECT_EQ(Music()->NowBGM(), BGMName::Stage1SpeedUp);
  EXPECT_EQ(BGMClip(), "Stage1SpeedUp");
  EXPECT_FALSE(Music()->BGM()->isPlaying());

  // SetBGMMute(false) also starts a loaded track that is not playing, and stores the choice.
  Music()->SetBGMMute(false);
  EXPECT_TRUE(Music()->BGM()->isPlaying());
  EXPECT_EQ(BGMClip(), "Stage1SpeedUp");
  EXPECT_FALSE(PlayerPrefsSystem::IsMuteBGM());
}

TEST_F(MusicSystemBGMTest, MutedAtStartUpTheFirstTrackWaitsToo) {
  Music()->PlayBGM("bgm_stage1", BGMName::Stage1, true);
  EXPECT_EQ(BGMClip(), "Stage1");
  EXPECT_FALSE(Music()->BGM()->isPlaying());
  // Applying a stored "not muted" does not start it; asking for the track again does.
  Unmuted();
  EXPECT_FALSE(Music()->BGM()->isPlaying());
  // Stage1 is already the current track, so this takes the repeated-request path, which starts a
  // source that is stopped.
  Music()->PlayBGM("bgm_stage1", BGMName::Stage1, true);
  EXPECT_TRUE(Music()->BGM()->isPlaying());
}

TEST_F(MusicSystemBGMTest, TheCurrentTrackRestartsOnlyWhenStopped) {
  struct Case {
    std::string label;
    std::string bundle;
    BGMName bgm;
    bool stopFirst;
    // Playback position expected after the second request, in seconds.
    float time;
  };
  // Each case plays its own track, so the first request of a case is always a new one.
  const std::vector<Case> cases = {
      {"while it plays nothing changes", "bgm_stage1", BGMName::Stage1, false, 2.0f},
      {"while it is stopped it starts from the beginning", "bgm_stage2", BGMName::Stage2, true, 0.0f},
  };
  Unmuted();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Music()->PlayBGM(c.bundle, c.bgm, true);
    // Two seconds in, a restart (0.0) can be told from carrying on (2.0), and the five-second clip
    // has not reached its end.
    Advance(2.0);
    if (c.stopFirst) Music()->BGM()->Stop();
    asked.clear();
    Music()->PlayBGM(c.bundle, c.bgm, true);
    EXPECT_TRUE(asked.empty());  // the clip is not looked up again
    EXPECT_TRUE(Music()->BGM()->isPlaying());
    EXPECT_NEAR(Music()->BGM()->time(), c.time, 1e-4);
  }
}

// Unmuting starts a waiting track, so it has to check for one already playing; otherwise the music
// would jump back to 0 here.
TEST_F(MusicSystemBGMTest, UnmutingLeavesAPlayingTrackAlone) {
  Unmuted();
  Music()->PlayBGM("bgm_stage1", BGMName::Stage1, true);
  Advance(1.5);
  Music()->SetBGMMute(false);
  EXPECT_NEAR(Music()->BGM()->time(), 1.5, 1e-4);
}

TEST_F(MusicSystemBGMTest, TheSameClipUnderAnotherTrackIsNotRestarted) {
  // Both names now share one clip object, so the lookup for the new track returns what the source
  // already holds.
  library["bgm_stage1/Stage1SpeedUp"] = library["bgm_stage1/Stage1"];
  Unmuted();
  Music()->PlayBGM("bgm_stage1", BGMName::Stage1, true);
  Advance(1.0);
  Music()->PlayBGM("bgm_stage1", BGMName::Stage1SpeedUp, false);
  EXPECT_EQ(Music()->NowBGM(), BGMName::Stage1SpeedUp);
  // The loop flag follows the new request even though the clip keeps its position.
  EXPECT_FALSE(Music()->BGM()->loop());
  EXPECT_NEAR(Music()->BGM()->time(), 1.0, 1e-4);
}

TEST_F(MusicSystemBGMTest, FadeSwapsTheTrackAtHalfTimeAndFadesBackIn) {
  Unmuted();
  Music()->PlayBGM("bgm_stage1", BGMName::Stage1, true);
  Music()->PlayBGMFade("bgm_stage1", BGMName::Stage1SpeedUp, 2.0f, true);
  // The new track counts as current from the request on, a full second before its clip is loaded.
  EXPECT_EQ(Music()->NowBGM(), BGMName::Stage1SpeedUp);

  // At 45 frames per second, 20 frames are 0.44 s of the one-second fade-out. The next 40 bring it
  // to 1.33 s, inside the fade-in, and the last 60 to 2.67 s, past the end.
  test::RunFrames(engine, 20);  // under a second: fading out
  EXPECT_EQ(BGMClip(), "Stage1");
  EXPECT_GT(Music()->BGM()->volume(), 0.0f);
  EXPECT_LT(Music()->BGM()->volume(), 1.0f);

  test::RunFrames(engine, 40);  // past the first second: the new track fades in
  EXPECT_EQ(BGMClip(), "Stage1SpeedUp");
  EXPECT_TRUE(Music()->BGM()->isPlaying());
  EXPECT_GT(Music()->BGM()->volume(), 0.0f);
  EXPECT_LT(Music()->BGM()->volume(), 1.0f);

  test::RunFrames(engine, 60);  // past both seconds
  EXPECT_FLOAT_EQ(Music()->BGM()->volume(), 1.0f);
}

TEST_F(MusicSystemBGMTest, FadeToTheCurrentTrackOrAMissingClipChangesNoSound) {
  Unmuted();
  Music()->PlayBGM("bgm_stage1", BGMName::Stage1, true);
  asked.clear();
  Music()->PlayBGMFade("bgm_stage1", BGMName::Stage1, 1.0f, true);
  EXPECT_TRUE(asked.empty());

  Music()->PlayBGMFade("bgm_stage1", BGMName::Stage2, 1.0f, false);  // not in that bundle
  // The request is recorded, loop flag included, although no clip was found for it.
  EXPECT_EQ(Music()->NowBGM(), BGMName::Stage2);
  EXPECT_FALSE(Music()->BGM()->loop());
  // 60 frames are 1.33 s, enough for a one-second fade to end, so a swap to an empty clip would
  // show by now.
  test::RunFrames(engine, 60);
  EXPECT_FLOAT_EQ(Music()->BGM()->volume(), 1.0f);
  EXPECT_EQ(BGMClip(), "Stage1");
}

// Unmuted is not called, so the source keeps its initial mute, and the fade starts with no track
// loaded.
TEST_F(MusicSystemBGMTest, FadeWhileMutedSwapsTheTrackWithoutPlayingIt) {
  Music()->PlayBGMFade("bgm_stage2", BGMName::Stage2, 1.0f, true);
  test::RunFrames(engine, 60);
  EXPECT_EQ(BGMClip(), "Stage2");
  EXPECT_FALSE(Music()->BGM()->isPlaying());
}

}  // namespace
}  // namespace soundtest
