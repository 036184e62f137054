#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "test_support/WorldFixture.h"

using namespace Engine;

namespace {

class AudioTest : public TestSupport::WorldTest {
 protected:
  Ptr<AudioSource> MakeSource(float clipLength) {
    auto src = GameObject::Create("Player")->AddComponent<AudioSource>();
    src->SetClip(AudioClip::Create("Clip", clipLength));
    return src;
  }
};

TEST_F(AudioTest, OneShotPlaybackEndsAfterTheClipScaledByPitch) {
  struct Case {
    float pitch;
    double stillPlayingAt, stoppedAt;
  };
  for (Case c : {Case{1.0f, 0.95, 1.05}, Case{2.0f, 0.45, 0.55}, Case{0.5f, 1.95, 2.05}}) {
    NewWorld();
    auto src = MakeSource(1.0f);
    src->SetPitch(c.pitch);
    src->Play();
    Advance(c.stillPlayingAt);
    EXPECT_TRUE(src->isPlaying()) << c.pitch;
    Advance(c.stoppedAt - c.stillPlayingAt);
    EXPECT_FALSE(src->isPlaying()) << c.pitch;
    EXPECT_EQ(src->time(), 0.0f);
  }
}

TEST_F(AudioTest, LoopingWrapsAndIgnoresTheTimeScale) {
  auto src = MakeSource(0.5f);
  src->loop = true;
  src->Play();
  world->time().timeScale = 0.0f;
  Advance(1.25);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.25f, 1e-3f);
}

TEST_F(AudioTest, PauseHoldsTimeAndDelayedPlayCountsAsPlaying) {
  auto src = MakeSource(1.0f);
  src->PlayDelayed(0.5f);
  Advance(0.25);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_EQ(src->time(), 0.0f);
  Advance(0.5);
  EXPECT_NEAR(src->time(), 0.25f, 0.02f);
  src->Pause();
  float t = src->time();
  Advance(2.0);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(src->time(), t);
  src->UnPause();
  EXPECT_TRUE(src->isPlaying());
}

TEST_F(AudioTest, DisablingStopsAndPlayOnAwakePlaysOnEnable) {
  auto src = MakeSource(5.0f);
  src->playOnAwake = true;
  src->gameObject()->SetActive(false);
  src->gameObject()->SetActive(true);
  EXPECT_TRUE(src->isPlaying());
  src->SetEnabled(false);
  EXPECT_FALSE(src->isPlaying());
  src->Play();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can not play a disabled audio source"));
  auto silent = GameObject::Create("NoClip")->AddComponent<AudioSource>();
  silent->Play();
  EXPECT_FALSE(silent->isPlaying());
}

TEST_F(AudioTest, OneShotsAreSeparateVoices) {
  auto src = MakeSource(3.0f);
  src->PlayOneShot(AudioClip::Create("Click", 0.2f));
  EXPECT_TRUE(src->isPlaying());
  Advance(0.3);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(src->oneShotClips().size(), 1u);
}

TEST_F(AudioTest, SettersClampToTheirRanges) {
  auto src = MakeSource(1.0f);
  src->SetVolume(1.5f);
  src->SetPitch(-7.0f);
  src->SetPriority(999);
  src->SetSpatialBlend(-1.0f);
  src->SetSpread(400.0f);
  EXPECT_EQ(src->volume(), 1.0f);
  EXPECT_EQ(src->pitch(), -3.0f);
  EXPECT_EQ(src->priority(), 256);
  EXPECT_EQ(src->spatialBlend(), 0.0f);
  EXPECT_EQ(src->spread(), 360.0f);
}

TEST_F(AudioTest, MixerParametersInDecibels) {
  auto mixer = AudioMixer::Create("Main");
  auto master = mixer->AddGroup("Master");
  auto sounds = mixer->AddGroup("Sounds", master);
  auto game = mixer->AddGroup("GameSounds", sounds);
  mixer->ExposeParameter("SoundsVolume", 0.0f);
  mixer->ExposeParameter("GameSoundsVolume", 0.0f);
  ASSERT_TRUE(mixer->BindGroupVolume(sounds, "SoundsVolume"));
  ASSERT_TRUE(mixer->BindGroupVolume(game, "GameSoundsVolume"));

  struct Case {
    float linear, db;
  };
  for (Case c : {Case{1.0f, 0.0f}, Case{0.4f, -7.9588f}, Case{0.0f, -80.0f}, Case{2.0f, 0.0f}}) {
    ASSERT_TRUE(mixer->SetFloat("SoundsVolume", LinearToDecibel(c.linear)));
    float got = 1.0f;
    ASSERT_TRUE(mixer->GetFloat("SoundsVolume", got));
    EXPECT_NEAR(got, c.db, 1e-3f) << c.linear;
  }
  mixer->SetFloat("SoundsVolume", -6.0f);
  mixer->SetFloat("GameSoundsVolume", -80.0f);
  EXPECT_FLOAT_EQ(mixer->EffectiveVolumeDb(*game), -86.0f);

  float untouched = 5.0f;
  EXPECT_FALSE(mixer->SetFloat("Missing", 1.0f));
  EXPECT_FALSE(mixer->GetFloat("Missing", untouched));
  EXPECT_EQ(untouched, 5.0f);
  EXPECT_TRUE(mixer->ClearFloat("GameSoundsVolume"));
  EXPECT_FLOAT_EQ(mixer->EffectiveVolumeDb(*game), -6.0f);

  auto matches = mixer->FindMatchingGroups("Sounds");
  ASSERT_EQ(matches.size(), 2u);
  EXPECT_EQ(matches.front(), sounds);
  EXPECT_EQ(mixer->FirstMatchingGroup("Sounds"), sounds);
  EXPECT_EQ(mixer->FirstMatchingGroup("Voices"), nullptr);
  EXPECT_EQ(game->path(), "Master/Sounds/GameSounds");
}

TEST_F(AudioTest, AudibleVolumeFollowsTheGroupAndTheListener) {
  auto mixer = AudioMixer::Create("Main");
  auto master = mixer->AddGroup("Master");
  mixer->ExposeParameter("MusicVolume", LinearToDecibel(0.5f));
  mixer->BindGroupVolume(master, "MusicVolume");
  auto src = MakeSource(10.0f);
  src->outputAudioMixerGroup = master;
  src->SetVolume(0.8f);
  src->Play();
  EXPECT_NEAR(src->audibleVolume(), 0.4f, 1e-4f);
  AudioListener::SetPause(true);
  EXPECT_EQ(src->audibleVolume(), 0.0f);
  Advance(1.0);
  EXPECT_EQ(src->time(), 0.0f);
}

}  // namespace
