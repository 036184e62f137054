/*
 * Drives the audio service through a simulated world and checks mixer levels, pooled players,
 * music changes and trigger sounds. The service fixture builds a mixer and a small set of sound
 * definitions, and a test calls Start to register the services once its own early changes are in
 * place. Sounds are then requested through the static play methods, the loader's location events
 * or a trigger's area events, and Advance or Step moves game time on. Results are read from mixer
 * parameters, the counts of the AudioPlayer pool and the log. Pitch, spatial blend and listener
 * rotation are checked without the service.
 */
#include <gtest/gtest.h>

#include "engine/core/Pool.h"
#include "engine/camera/Camera.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/Audio/AudioListenerRotator.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Audio/AudioTrigger.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "test_support/WorldFixture.h"

using namespace Infrastructure::Services;
using Audio::AudioData;
using Audio::AudioKey;
using Audio::AudioPlayer;

namespace {

class AudioServiceTest : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    locator = std::make_unique<ServiceLocator>();
    locator->Init();
    mixer = Engine::AudioMixer::Create("Mixer");
    auto master = mixer->AddGroup("Master");
    mixer->AddGroup("Music", master);
    sounds = mixer->AddGroup("Sounds", master);
    // The parameters start at 0 dB, so a level such as -7.9588 read later must have been written
    // after this point.
    for (const char* p : {"MusicVolume", "SoundsVolume", "GameSoundsVolume", "InterfaceSoundsVolume"}) {
      mixer->ExposeParameter(p, 0.0f);
    }
    audio.mixer = mixer;
    Add(AudioKey::UI_Button_Simple_1, 0.2f, false, "button");
    Add(AudioKey::Money_Pickup_1, 0.5f, false, "money");
    Add(AudioKey::Music_City, 0.6f, true, "city music");
    Add(AudioKey::Music_Cafe, 0.6f, true, "cafe music");
    Add(AudioKey::Ambient_City, 0.3f, true, "city ambience");
    // Each row holds a location, its music and its ambience. City and coffee house share a music
    // key, while the gas station changes the music but has the city's ambience, which gives the
    // cross-fade test both kinds of change.
    audio.locationsMusic = {{LocationKey::CT_City, AudioKey::Music_City, AudioKey::Ambient_City},
                            {LocationKey::C1_Coffee_House, AudioKey::Music_City, AudioKey::None},
                            {LocationKey::GS_Gas_Station, AudioKey::Music_Cafe, AudioKey::Ambient_City}};
  }
  void TearDown() override {
    // The services are members of the fixture and were registered by address, so the locator goes
    // first, while they still exist.
    locator.reset();
    WorldTest::TearDown();
  }

  // The definitions vector owns the data and the service's list only points to it. Each object
  // lives on the heap, so the returned reference stays valid when a later call makes the vector
  // grow.
  AudioData& Add(AudioKey key, float volume, bool loop, const std::string& name, float length = 1.0f) {
    auto d = std::make_unique<AudioData>();
    d->SetName(name);
    d->audioKey = key;
    d->volume = volume;
    d->loop = loop;
    d->audioClip = Engine::AudioClip::Create(name, length);
    d->audioMixerGroup = sounds;
    audio.audioData.emplace_back(d.get());
    definitions.push_back(std::move(d));
    return *definitions.back();
  }

  // Kept apart from SetUp so that a test can add definitions or change remoteData before the
  // service is registered. The audio service comes last, after the data, scenes and loader.
  void Start() {
    locator->Register(&globalData);
    locator->Register(&scenes);
    locator->Register(&loader);
    locator->Register(&audio);
  }

  float Db(const std::string& parameter) const {
    // Starts from a value that no expectation uses, so a parameter that was never read into v
    // cannot pass for a real level.
    float v = 1234.0f;
    mixer->GetFloat(parameter, v);
    return v;
  }
  int Idle() const { return world->System<Engine::PoolSystem>().IdleCount("AudioPlayer"); }
  int Spawned() const { return world->System<Engine::PoolSystem>().SpawnedCount("AudioPlayer"); }

  std::unique_ptr<ServiceLocator> locator;
  std::shared_ptr<Engine::AudioMixer> mixer;
  std::shared_ptr<Engine::AudioMixerGroup> sounds;
  std::vector<std::unique_ptr<AudioData>> definitions;
  GlobalData globalData;
  AllScenesData scenes;
  SceneLoader loader;
  AudioService audio;
};

// A setting s between 0 and 1 becomes 20 * log10(s) decibels: 0.4 gives -7.9588 and 0.8 gives
// -1.9382.
TEST_F(AudioServiceTest, SavedSettingsDriveTheMixerInDecibels) {
  Start();
  EXPECT_NEAR(Db("MusicVolume"), -7.9588f, 1e-3f);  // the default 0.4
  EXPECT_NEAR(Db("SoundsVolume"), -1.9382f, 1e-3f);  // the default 0.8
  struct Case {
    float setting, db;
  };
  // The floor is -80 dB. Zero has no logarithm and 0.00001 would give -100, so both end at the
  // floor, while 1 gives 0 dB. Start is not called again, so a changed setting has to reach the
  // mixer by itself.
  for (Case c : {Case{0.0f, -80.0f}, Case{1.0f, 0.0f}, Case{0.4f, -7.9588f}, Case{0.00001f, -80.0f}}) {
    globalData.saveData->musicSettings.SetValue(c.setting);
    globalData.saveData->soundsSettings.SetValue(c.setting);
    EXPECT_NEAR(Db("MusicVolume"), c.db, 1e-3f) << c.setting;
    EXPECT_NEAR(Db("SoundsVolume"), c.db, 1e-3f) << c.setting;
  }
}

// One player waits in the pool before any sound is asked for, and it counts as idle, not spawned.
TEST_F(AudioServiceTest, StartWarmsOnePooledPlayerUnderThePersistentParent) {
  Start();
  EXPECT_EQ(Idle(), 1);
  EXPECT_EQ(Spawned(), 0);
  ASSERT_TRUE(audio.audioPlayersParent);
  EXPECT_EQ(audio.audioPlayersParent->name(), "AudioPlayersParent");
}

TEST_F(AudioServiceTest, DuplicateDefinitionLogsAndTheFirstWins) {
  AudioData& dup = Add(AudioKey::Money_Pickup_1, 0.9f, false, "money again");
  Start();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "AudioData dictionary contains key <Money_Pickup_1>. Trouble with AudioData <money again>."));
  // Compares addresses, because both definitions carry the same key and only the pointer tells
  // which one was kept.
  EXPECT_NE(audio.audioDictionary.at(AudioKey::Money_Pickup_1).get(), &dup);
}

// SetUp defines no Door_Open_1, so the lookup fails and the button sound stands in. The caller
// still gets a playing player instead of null.
TEST_F(AudioServiceTest, UnknownKeyLogsAndPlaysTheDefaultButton) {
  Start();
  auto player = AudioService::PlaySound(AudioKey::Door_Open_1);
  EXPECT_TRUE(log.Contains("<color=#FFEB04>Sound Door_Open_1 not found. Default sound will be played instead..</color>"));
  ASSERT_TRUE(player);
  EXPECT_EQ(player->GetAudioData()->audioKey, AudioKey::UI_Button_Simple_1);
  EXPECT_TRUE(player->Source()->isPlaying());
}

TEST_F(AudioServiceTest, PlayerIsSetUpFromItsDefinitionAtItsOwner) {
  AudioData& d = Add(AudioKey::Door_Open_1, 0.7f, false, "door");
  // Without this type GetPitch would return 1 and the 1.5 set below would be ignored.
  d.pitchType = Audio::PitchType::Default;
  d.pitch = 1.5f;
  d.priority = 40;
  d.soundSpace = Audio::SoundType::WorldSpace;
  // Turns WorldSpace into a spatial blend of 1, which the audio source is expected to carry
  // further down.
  d.OnValidate();
  d.minSoundDistance = 2.0f;
  d.maxSoundDistance = 30.0f;
  Start();
  auto owner = Engine::GameObject::Create("door");
  owner->transform()->SetPosition({3.0f, 0.0f, 4.0f});
  auto player = AudioService::PlaySound(AudioKey::Door_Open_1, owner->transform());
  ASSERT_TRUE(player);
  Engine::AudioSource& s = *player->Source();
  EXPECT_EQ(player->transform()->parent(), owner->transform());
  EXPECT_EQ(player->transform()->position(), Engine::Vector3(3.0f, 0.0f, 4.0f));
  EXPECT_EQ(s.outputAudioMixerGroup, sounds);
  EXPECT_FLOAT_EQ(s.volume(), 0.7f);
  EXPECT_FLOAT_EQ(s.pitch(), 1.5f);
  EXPECT_EQ(s.priority(), 40);
  EXPECT_FLOAT_EQ(s.spatialBlend(), 1.0f);
  EXPECT_FLOAT_EQ(s.minDistance(), 2.0f);
  EXPECT_FLOAT_EQ(s.maxDistance(), 30.0f);
}

// Either a null result or a silent player is accepted. What matters is that the pool still has one
// idle player and none spawned.
TEST_F(AudioServiceTest, InactiveOwnerPlaysNothingAndLeavesThePoolAsItWas) {
  Start();
  auto owner = Engine::GameObject::Create("hidden");
  owner->SetActive(false);
  auto player = AudioService::PlaySound(AudioKey::Money_Pickup_1, owner->transform());
  EXPECT_EQ(Idle(), 1);
  EXPECT_EQ(Spawned(), 0);
  if (player) {
    EXPECT_FALSE(player->Source()->isPlaying());
  }
}

// A one-shot player goes back to the pool shortly after its clip: still out at 1.05 s for a 1 s
// clip, back by 1.15 s.
TEST_F(AudioServiceTest, OneShotReturnsToThePoolAfterItsClipAndOnlyOnce) {
  Start();
  auto first = AudioService::PlaySound(AudioKey::Money_Pickup_1);  // a 1 s clip
  ASSERT_TRUE(first);
  Advance(1.05);
  EXPECT_EQ(Spawned(), 1);
  Advance(0.1);
  EXPECT_EQ(Spawned(), 0);

  // Returned early by hand, then reused: the first play's wait must not take the new one back.
  auto early = AudioService::PlaySound(AudioKey::Money_Pickup_1);
  Advance(0.5);
  early->Despawn();
  auto reused = AudioService::PlaySound(AudioKey::UI_Button_Simple_1);
  // The rest of the test depends on getting the same object back, since only then could the first
  // play's wait hit the second sound.
  ASSERT_EQ(reused.get(), early.get());
  // Now 1.2 s after the first play but 0.7 s into the second, so the player must still be out. The
  // next 0.5 s takes the second past its own 1 s clip.
  Advance(0.7);
  EXPECT_EQ(Spawned(), 1);
  Advance(0.5);
  EXPECT_EQ(Spawned(), 0);
}

// With both channels off, every way of starting a sound gives null: by key, by definition, as
// music and as ambience. Callers therefore have to accept a missing player.
TEST_F(AudioServiceTest, SwitchedOffChannelsReturnNoPlayer) {
  audio.remoteData.IsSoundsEnabled = false;
  audio.remoteData.IsMusicEnabled = false;
  Start();
  EXPECT_FALSE(AudioService::PlaySound(AudioKey::Money_Pickup_1));
  EXPECT_FALSE(AudioService::PlaySound(definitions[0].get()));
  EXPECT_FALSE(AudioService::PlayMusic(AudioKey::Music_City));
  EXPECT_FALSE(AudioService::PlayAmbient(AudioKey::Ambient_City));
  EXPECT_FALSE(AudioService::IsSoundsEnabled());
  // A location change takes its own path to the music, so it is checked separately to spawn
  // nothing.
  loader.OnLocationLoadStart.Invoke(LocationKey::CT_City);
  EXPECT_EQ(Spawned(), 0);
}

// Empty lists, lists of None and lists of null pointers give no player. In a mixed list None is
// passed over, so the one real key is played every time.
TEST_F(AudioServiceTest, ExtensionsPlayNothingForListsWithoutSounds) {
  Start();
  EXPECT_FALSE(Audio::AudioExtensions::Play(std::vector<AudioKey>{}));
  EXPECT_FALSE(Audio::AudioExtensions::Play(std::vector<AudioKey>{AudioKey::None, AudioKey::None}));
  EXPECT_FALSE(Audio::AudioExtensions::Play(std::vector<Engine::Ptr<AudioData>>{nullptr}));
  auto p = Audio::AudioExtensions::Play(std::vector<AudioKey>{AudioKey::None, AudioKey::Money_Pickup_1});
  ASSERT_TRUE(p);
  EXPECT_EQ(p->GetAudioData()->audioKey, AudioKey::Money_Pickup_1);
}

// The mute is immediate, with no time passing before the check, while the return is a fade:
// partway after 0.25 s and at 0 dB after 1.25 s.
TEST_F(AudioServiceTest, LocationLoadMutesGameSoundsAndTheEndFadesThemIn) {
  Start();
  loader.OnLocationLoadStart.Invoke(LocationKey::CT_City);
  EXPECT_FLOAT_EQ(Db("GameSoundsVolume"), -80.0f);
  loader.OnLocationLoadEnd.Invoke(LocationKey::CT_City);
  Advance(0.25);
  float mid = Db("GameSoundsVolume");
  EXPECT_GT(mid, -80.0f);
  EXPECT_LT(mid, 0.0f);
  Advance(1.0);
  EXPECT_FLOAT_EQ(Db("GameSoundsVolume"), 0.0f);
  AudioService::GameSoundsOff();
  Advance(1.0);
  EXPECT_FLOAT_EQ(Db("GameSoundsVolume"), -80.0f);
}

TEST_F(AudioServiceTest, LocationMusicCrossFadesAndKeepsTheSameTrack) {
  Start();
  loader.OnLocationLoadStart.Invoke(LocationKey::CT_City);
  // Own pointers are kept because the service clears or replaces its current player as soon as a
  // change begins, while the old one is still fading out.
  auto music = audio.musicPlayer.currentMusicPlayer;
  auto ambience = audio.ambientPlayer.currentMusicPlayer;
  ASSERT_TRUE(music && ambience);
  // A new track starts silent and rises to the volume of its definition, 0.6 for the music and 0.3
  // for the ambience.
  EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
  Advance(2.0);
  EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
  EXPECT_FLOAT_EQ(ambience->Volume(), 0.3f);

  // Same music key, no ambience: the music track stays untouched, the ambience fades out.
  loader.OnLocationLoadStart.Invoke(LocationKey::C1_Coffee_House);
  EXPECT_EQ(audio.musicPlayer.currentMusicPlayer.get(), music.get());
  EXPECT_FALSE(audio.ambientPlayer.currentMusicPlayer);
  Advance(0.3);
  EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
  EXPECT_LT(ambience->Volume(), 0.3f);
  Advance(1.5);
  // The faded player must also leave the spawned set, 1.8 s after the change, or location changes
  // would pile up silent players.
  EXPECT_FALSE(Engine::Pool::IsSpawned(ambience->gameObject()));

  // Another music key cross-fades; the same ambience as before starts again.
  loader.OnLocationLoadStart.Invoke(LocationKey::GS_Gas_Station);
  auto cafe = audio.musicPlayer.currentMusicPlayer;
  ASSERT_TRUE(cafe && audio.ambientPlayer.currentMusicPlayer);
  // The old track is still fading out and so still spawned, which means the new one needs a player
  // of its own.
  EXPECT_NE(cafe.get(), music.get());
  EXPECT_EQ(cafe->GetAudioData()->audioKey, AudioKey::Music_Cafe);
  EXPECT_EQ(audio.ambientPlayer.currentMusicPlayer->GetAudioData()->audioKey, AudioKey::Ambient_City);
  Advance(0.3);
  EXPECT_LT(music->Volume(), 0.6f);
  EXPECT_GT(cafe->Volume(), 0.0f);
  Advance(2.0);
  EXPECT_FALSE(Engine::Pool::IsSpawned(music->gameObject()));
  EXPECT_FLOAT_EQ(cafe->Volume(), 0.6f);
}

// The zoo has no row in locationsMusic, so the city's music is used and the log says so. The text
// between the two checked fragments is left open.
TEST_F(AudioServiceTest, UnknownLocationLogsAndUsesTheCity) {
  Start();
  loader.OnLocationLoadStart.Invoke(LocationKey::Z1_Zoo_Part_1);
  EXPECT_TRUE(log.Contains("<color=yellow>Music for "));
  EXPECT_TRUE(log.Contains(" not found. Default music will be played instead..</color>"));
  ASSERT_TRUE(audio.musicPlayer.currentMusicPlayer);
  EXPECT_EQ(audio.musicPlayer.currentMusicPlayer->GetAudioData()->audioKey, AudioKey::Music_City);
}

class AudioDataTest : public TestSupport::WorldTest {};

// A fresh definition ignores its pitch field and gives 1. Default uses the field, here 1.4, and
// Random stays between minPitch and maxPitch.
TEST_F(AudioDataTest, PitchRulesAndSpatialBlend) {
  AudioData d;
  d.pitch = 1.4f;
  d.minPitch = 0.9f;
  d.maxPitch = 1.1f;
  EXPECT_FLOAT_EQ(d.GetPitch(), 1.0f);
  d.pitchType = Audio::PitchType::Default;
  EXPECT_FLOAT_EQ(d.GetPitch(), 1.4f);
  d.pitchType = Audio::PitchType::Random;
  float p = d.GetPitch();
  EXPECT_GE(p, 0.9f);
  EXPECT_LE(p, 1.1f);

  struct Case {
    Audio::SoundType space;
    float blend;
    bool is3d;
  };
  for (Case c : {Case{Audio::SoundType::Default, 0.0f, false}, Case{Audio::SoundType::WorldSpace, 1.0f, true},
                 Case{Audio::SoundType::Mixed, 0.4f, true}}) {
    d.soundSpace = c.space;
    // Set again on every pass because OnValidate overwrites it: Default forces 0, WorldSpace
    // forces 1, and Mixed keeps the 0.4.
    d.spatialBlend = 0.4f;
    d.OnValidate();
    EXPECT_FLOAT_EQ(d.spatialBlend, c.blend);
    EXPECT_EQ(d.Has3DSoundSpace(), c.is3d);
  }
}

// The camera looks down 40 degrees and is turned 90. The listener takes over the turn but keeps
// its own 10 degrees of pitch, so the result is (10, 90, 0).
TEST_F(AudioDataTest, ListenerTakesTheCameraYawAndKeepsItsOwnPitch) {
  auto cam = Engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Engine::Camera>();
  cam->transform()->SetRotation(Engine::Euler(40.0f, 90.0f, 0.0f));
  auto listener = Engine::GameObject::Create("Listener");
  listener->transform()->SetRotation(Engine::Euler(10.0f, 0.0f, 0.0f));
  listener->AddComponent<Audio::AudioListenerRotator>();
  Step(2);
  Engine::Vector3 e = Engine::EulerAngles(listener->transform()->rotation());
  EXPECT_NEAR(e.x, 10.0f, 1e-3f);
  EXPECT_NEAR(e.y, 90.0f, 1e-3f);
  EXPECT_NEAR(e.z, 0.0f, 1e-3f);
}

}  // namespace

namespace {

class AudioTriggerTest : public AudioServiceTest {};

// Enter and exit keep separate times. The second enter comes 0.5 s after the first and makes no
// sound, yet it still counts as being inside, which the area sounds below rely on.
TEST_F(AudioTriggerTest, EnterCooldownAreaSoundsAndExit) {
  Start();
  Add(AudioKey::Money_Pickup_1, 0.5f, false, "short", 0.05f);
  auto go = Engine::GameObject::Create("Shop door");
  auto area = go->AddComponent<Core::Interactions::InteractableArea>();
  auto trigger = go->AddComponent<Audio::AudioTrigger>();
  trigger->onEnterSounds = {AudioKey::UI_Button_Simple_1};
  trigger->onExitSounds = {AudioKey::UI_Button_Simple_1};
  trigger->onAreaSounds = {AudioKey::Money_Pickup_1};
  Advance(1.5);  // past the first cooldown, measured from game time 0

  area->OnEnterArea.Invoke(nullptr);
  const float firstEnter = trigger->LastEnterSoundTime();
  EXPECT_GT(firstEnter, 1.0f);
  EXPECT_EQ(Spawned(), 1);
  Advance(0.5);
  area->OnExitArea.Invoke(nullptr);
  area->OnEnterArea.Invoke(nullptr);  // within 1 s of the last enter sound: silent
  EXPECT_FLOAT_EQ(trigger->LastEnterSoundTime(), firstEnter);
  EXPECT_GT(trigger->LastExitSoundTime(), firstEnter);

  // Area sounds come every 4 to 7 s while someone stays, and stop on leaving.
  auto playsOver = [&](int frames) {
    // Counts the frames in which the number of spawned players rose. A player returning in the
    // same frame as a new one starts hides that play, so the result is a lower bound.
    int plays = 0;
    for (int i = 0; i < frames; ++i) {
      const int before = Spawned();
      Step();
      if (Spawned() > before) ++plays;
    }
    return plays;
  };
  // With gaps of at most 7 s, 10 s must hold at least one play.
  EXPECT_GE(playsOver(600), 1);  // 10 s at 60 frames per second
  area->OnExitArea.Invoke(nullptr);
  Advance(0.2);
  EXPECT_EQ(playsOver(600), 0);
}

}  // namespace
