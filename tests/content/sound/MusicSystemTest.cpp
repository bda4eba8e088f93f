/*
 * Checks the music system's life across scenes, its two audio sources, sound effects, stored mute
 * choices and volume limits. One source carries music and the other effects, and many checks make
 * sure that a change to one leaves the other alone. Mute choices live in PlayerPrefsSystem and
 * reach the sources through SetMusicSystem, while SetBGMMute and SetSoundMute change source and
 * stored value together. Until one of these is called the sources stay muted, so tests about
 * audible playback begin with Unmuted.
 */
#include "content/sound/MusicSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/content/sound/MusicSystemFixture.h"

namespace soundtest {
namespace {

class MusicSystemTest : public MusicSystemFixture {};

TEST_F(MusicSystemTest, CreatedWithTwoMutedSourcesAndKeptAcrossScenes) {
  MusicSystem* music = Music();
  ASSERT_NE(music->BGM(), nullptr);
  ASSERT_NE(music->Sound(), nullptr);
  EXPECT_NE(music->BGM(), music->Sound());
  EXPECT_TRUE(music->BGM()->mute());
  EXPECT_TRUE(music->Sound()->mute());
  EXPECT_EQ(music->NowBGM(), BGMName::None);
  EXPECT_EQ(music->gameObject()->sceneIndex(), engine::GameObject::kDontDestroyScene);

  engine.world().RegisterScene(1, "Main", {});
  // Loading a scene must not destroy the object: a second instance would come with new sources and
  // lose the current track.
  engine.world().LoadSceneNow(1);
  EXPECT_EQ(Music(), music);
}

TEST_F(MusicSystemTest, SourcesAlreadyOnTheObjectAreUsedFirst) {
  auto* object = engine::GameObject::Create("MusicSystem");
  // The source has to be on the object before MusicSystem is added, because the sources are
  // already settled when AddComponent returns.
  auto* existing = object->AddComponent<engine::AudioSource>();
  auto* music = object->AddComponent<MusicSystem>();
  EXPECT_EQ(music->BGM(), existing);
  ASSERT_NE(music->Sound(), nullptr);
  EXPECT_NE(music->Sound(), existing);
  int sources = 0;
  for (const auto& c : object->components())
    sources += dynamic_cast<engine::AudioSource*>(c.get()) != nullptr;
  // The existing source became the music one and a single source was added for effects; creating
  // two regardless would give 3.
  EXPECT_EQ(sources, 2);
  EXPECT_TRUE(existing->mute());
}

TEST_F(MusicSystemTest, PlaySoundBeforeSetMusicSystemIsSilent) {
  // Only the stored value changes here; the source does not follow until SetMusicSystem runs.
  PlayerPrefsSystem::SetIsMuteSound(false);
  Music()->PlaySound(SoundName::TapBox);
  const auto state = Music()->Sound()->State();
  EXPECT_TRUE(state.mute);
  // A muted source still accepts the effect, so silence comes from the mute flag and not from a
  // skipped request.
  EXPECT_EQ(state.oneShots, std::vector<std::string>{"TapBox"});

  Music()->SetMusicSystem();
  EXPECT_FALSE(Music()->Sound()->mute());
}

TEST_F(MusicSystemTest, SoundsComeFromTheSoundBundleAndOverlap) {
  Unmuted();
  Music()->PlaySound(SoundName::TapBox);
  Music()->PlaySound(SoundName::Fuse);
  Music()->PlaySound(SoundName::TapBox);
  // TapBox appears twice because the clip is asked for on each call, not remembered from the
  // first.
  EXPECT_EQ(asked, (std::vector<std::string>{"sound/TapBox", "sound/Fuse", "sound/TapBox"}));
  EXPECT_EQ(Music()->Sound()->State().oneShots, (std::vector<std::string>{"TapBox", "Fuse", "TapBox"}));
  // Effects never touch the music source.
  EXPECT_FALSE(Music()->BGM()->isPlaying());
  // The clips last 0.5 s and started at the same clock time, so this step ends all three together.
  Advance(0.5);
  EXPECT_FALSE(Music()->Sound()->isPlaying());
}

TEST_F(MusicSystemTest, NoneIsNeverPlayedNorAskedFor) {
  Unmuted();
  Music()->PlaySound(SoundName::None);
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(Music()->Sound()->isPlaying());
}

// Runs once with a provider that finds nothing and once with no provider; both must stay quiet,
// with no clip left on the music source.
TEST_F(MusicSystemTest, AMissingClipPlaysNothingAndLogsNothing) {
  Unmuted();
  for (bool withProvider : {true, false}) {
    SCOPED_TRACE(withProvider ? "clip not in the library" : "no clip provider");
    if (!withProvider) MusicSystem::SetClipProvider({});
    test::ConsoleLines console;
    Music()->PlaySound(SoundName::WheelStart);
    // The first pass asks for Stage1, which is not in bgm_stage2. The second asks for Stage2,
    // which the library does hold there, so only the absent provider can keep it from playing;
    // being a different track, it is also not a repeated request.
    Music()->PlayBGM("bgm_stage2", withProvider ? BGMName::Stage1 : BGMName::Stage2, true);
    EXPECT_TRUE(console.lines().empty());
    EXPECT_FALSE(Music()->Sound()->isPlaying());
    EXPECT_FALSE(Music()->BGM()->isPlaying());
    EXPECT_EQ(Music()->BGM()->clip(), nullptr);
  }
  // The track asked for is remembered even though it could not be had.
  EXPECT_EQ(Music()->NowBGM(), BGMName::Stage2);
}

TEST_F(MusicSystemTest, SetMusicSystemAppliesTheStoredChoices) {
  struct Case {
    bool muteBGM;
    bool muteSound;
  };
  // The two mixed cases catch switches wired to the wrong source, which equal values would hide.
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(std::string("bgm ") + (c.muteBGM ? "muted" : "on") + ", sound " +
                 (c.muteSound ? "muted" : "on"));
    PlayerPrefsSystem::SetIsMuteBGM(c.muteBGM);
    PlayerPrefsSystem::SetIsMuteSound(c.muteSound);
    Music()->SetMusicSystem();
    EXPECT_EQ(Music()->BGM()->mute(), c.muteBGM);
    EXPECT_EQ(Music()->Sound()->mute(), c.muteSound);
  }
}

TEST_F(MusicSystemTest, MuteSwitchesAreStored) {
  // The last pass mutes again after an unmute, so both directions are checked on the same
  // instance.
  for (bool mute : {true, false, true}) {
    SCOPED_TRACE(mute ? "mute" : "unmute");
    Music()->SetBGMMute(mute);
    // The opposite value goes to the effects, so a setter that writes the other source or the
    // other stored value fails.
    Music()->SetSoundMute(!mute);
    EXPECT_EQ(Music()->BGM()->mute(), mute);
    EXPECT_EQ(PlayerPrefsSystem::IsMuteBGM(), mute);
    EXPECT_EQ(Music()->Sound()->mute(), !mute);
    EXPECT_EQ(PlayerPrefsSystem::IsMuteSound(), !mute);
  }
}

TEST_F(MusicSystemTest, MutingEffectsKeepsThemSounding) {
  Unmuted();
  Music()->PlaySound(SoundName::LevelUp);
  Music()->SetSoundMute(true);
  // Muting is not stopping: the clock has not moved since the 0.5 s effect began, so only a stop
  // could have ended it.
  EXPECT_TRUE(Music()->Sound()->isPlaying());
  // The music is not touched by the effects' switch.
  EXPECT_FALSE(Music()->BGM()->mute());
}

TEST_F(MusicSystemTest, VolumesAreClampedToZeroOne) {
  // Pairs of the volume given and the volume kept: 1.5 is cut to 1, -0.25 is raised to 0, and 0.4
  // passes unchanged.
  const std::vector<std::pair<float, float>> cases = {
      {1.5f, 1.0f}, {-0.25f, 0.0f}, {0.4f, 0.4f}, {1.0f, 1.0f}};
  for (const auto& [given, kept] : cases) {
    SCOPED_TRACE(given);
    Music()->SetBGMVolume(given);
    Music()->SetSoundVolume(given);
    EXPECT_FLOAT_EQ(Music()->BGM()->volume(), kept);
    EXPECT_FLOAT_EQ(Music()->Sound()->volume(), kept);
  }
}

}  // namespace
}  // namespace soundtest
