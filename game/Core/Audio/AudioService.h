#pragma once
// Plays every sound of the game by key through pooled players; keeps the music and ambience
// channels of the current location and maps the saved volume settings onto the mixer.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/routines/Routine.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioFader.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Audio/AudioRemoteData.h"
#include "game/Core/Audio/LocationAudioData.h"
#include "game/Core/Audio/MusicPlayer.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {

class GlobalData;
class SceneLoader;

class AudioService : public Engine::DataAsset, public IService {
 public:
  static constexpr int kPoolWarmupRounds = 15;
  static constexpr const char* kPlayersParentName = "AudioPlayersParent";

  // The registered service; the static play operations work on it.
  static inline AudioService* Instance = nullptr;

  ::Audio::AudioRemoteData remoteData;
  // What the pool makes players from: an object with an audio source and an AudioPlayer.
  Engine::Template audioPlayerTemplate = DefaultPlayerTemplate();
  std::shared_ptr<Engine::AudioMixer> mixer;
  float soundsFadeDuration = 0.5f;
  float musicFadeInDuration = 1.0f;
  float musicFadeOutDuration = 0.7f;
  Engine::AnimationCurve soundsFadeCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  std::string musicVolumeKey = "MusicVolume";
  std::string soundsVolumeKey = "SoundsVolume";
  std::string gameSoundsVolumeKey = "GameSoundsVolume";
  std::string interfaceSoundsVolumeKey = "InterfaceSoundsVolume";
  std::vector<Engine::Ptr<::Audio::AudioData>> audioData;
  std::vector<::Audio::LocationAudioData> locationsMusic;

  std::unordered_map<::Audio::AudioKey, Engine::Ptr<::Audio::AudioData>> audioDictionary;
  std::unordered_map<LocationKey, ::Audio::LocationAudioData> locationsMusicDictionary;
  Engine::Ptr<Engine::GameObject> audioPlayersParent;
  Core::Audio::AudioFader fader;
  ::Audio::MusicPlayer musicPlayer;
  ::Audio::MusicPlayer ambientPlayer;

  ~AudioService() override;

  void OnServiceCreated() override;

  // A plain player: an audio source and an AudioPlayer on one object.
  static Engine::Template DefaultPlayerTemplate();

  // Nothing, and no player, while sounds are switched off.
  static Engine::Ptr<::Audio::AudioPlayer> PlaySound(::Audio::AudioKey audioKey, Engine::Transform* soundOwner = nullptr);
  static Engine::Ptr<::Audio::AudioPlayer> PlaySound(::Audio::AudioData* audioData, Engine::Transform* soundOwner = nullptr);
  // Nothing, and no player, while music is switched off.
  static Engine::Ptr<::Audio::AudioPlayer> PlayMusic(::Audio::AudioKey audioKey);
  static Engine::Ptr<::Audio::AudioPlayer> PlayAmbient(::Audio::AudioKey audioKey);
  static bool IsSoundsEnabled();
  // Fade the game sounds (not the interface) in or out over soundsFadeDuration.
  static void GameSoundsOn();
  static void GameSoundsOff();

  // An unknown key plays UI_Button_Simple_1 instead.
  Engine::Ptr<::Audio::AudioPlayer> PlayAudio(::Audio::AudioKey audioKey, Engine::Transform* soundParent);
  Engine::Ptr<::Audio::AudioPlayer> PlayAudio(::Audio::AudioData* data, Engine::Transform* soundParent);

  // A setting of 0..1 onto the mixer in decibels.
  void SetMusicVolume(float value);
  void SetSoundsVolume(float value);

 private:
  void BuildDictionaries();
  void WarmupPool();
  void FadeGameSounds(float targetVolume);
  void SceneLoader_OnLocationLoadStart(LocationKey key);
  void SceneLoader_OnLocationLoadEnd(LocationKey key);
  void GlobalData_OnMusicSettingsChanged(float value);
  void GlobalData_OnSoundsSettingsChanged(float value);

  Engine::Ptr<GlobalData> globalData_;
  Engine::Ptr<SceneLoader> sceneLoader_;
  Engine::RoutineHandle gameSoundsFade_;
};

}  // namespace Infrastructure::Services
