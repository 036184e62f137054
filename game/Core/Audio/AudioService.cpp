#include "game/Core/Audio/AudioService.h"

#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"

namespace Infrastructure::Services {

using ::Audio::AudioKey;
using ::Audio::AudioPlayer;

namespace {
constexpr float kSilenceDb = -80.0f;
}

AudioService::~AudioService() {
  if (globalData_ && globalData_->saveData) {
    globalData_->saveData->musicSettings.OnValueChanged.Remove(this, &AudioService::GlobalData_OnMusicSettingsChanged);
    globalData_->saveData->soundsSettings.OnValueChanged.Remove(this, &AudioService::GlobalData_OnSoundsSettingsChanged);
  }
  if (sceneLoader_) {
    sceneLoader_->OnLocationLoadStart.Remove(this, &AudioService::SceneLoader_OnLocationLoadStart);
    sceneLoader_->OnLocationLoadEnd.Remove(this, &AudioService::SceneLoader_OnLocationLoadEnd);
  }
  if (Instance == this) Instance = nullptr;
}

Engine::Template AudioService::DefaultPlayerTemplate() {
  return Engine::Template("AudioPlayer", [](Engine::GameObject& root) {
    auto source = root.AddComponent<Engine::AudioSource>();
    source->playOnAwake = false;
    auto player = root.AddComponent<AudioPlayer>();
    player->audioSource = source;
  });
}

void AudioService::OnServiceCreated() {
  Instance = this;
  Service::SetTo(globalData_);
  Service::SetTo(sceneLoader_);
  fader = Core::Audio::AudioFader(soundsFadeCurve);
  musicPlayer = ::Audio::MusicPlayer(&fader, musicFadeInDuration, musicFadeOutDuration);
  ambientPlayer = ::Audio::MusicPlayer(&fader, musicFadeInDuration, musicFadeOutDuration);

  audioPlayersParent = Engine::GameObject::Create(kPlayersParentName);
  Engine::Object::DontDestroyOnLoad(audioPlayersParent.get());

  sceneLoader_->OnLocationLoadStart.Add(this, &AudioService::SceneLoader_OnLocationLoadStart);
  sceneLoader_->OnLocationLoadEnd.Add(this, &AudioService::SceneLoader_OnLocationLoadEnd);
  globalData_->saveData->musicSettings.OnValueChanged.Add(this, &AudioService::GlobalData_OnMusicSettingsChanged);
  globalData_->saveData->soundsSettings.OnValueChanged.Add(this, &AudioService::GlobalData_OnSoundsSettingsChanged);

  BuildDictionaries();
  WarmupPool();
  SetMusicVolume(globalData_->saveData->musicSettings.value());
  SetSoundsVolume(globalData_->saveData->soundsSettings.value());
}

void AudioService::BuildDictionaries() {
  audioDictionary.clear();
  for (const auto& data : audioData) {
    if (!data) continue;
    if (audioDictionary.count(data->audioKey)) {
      Engine::Log::Error("AudioData dictionary contains key <" + ::Audio::ToString(data->audioKey) +
                             ">. Trouble with AudioData <" + data->name() + ">.",
                         this);
      continue;
    }
    audioDictionary[data->audioKey] = data;
  }
  locationsMusicDictionary.clear();
  for (const auto& entry : locationsMusic) locationsMusicDictionary.emplace(entry.locationKey, entry);
}

void AudioService::WarmupPool() {
  if (!audioPlayerTemplate) return;
  for (int i = 0; i < kPoolWarmupRounds; ++i) {
    auto go = Engine::Pool::Spawn(audioPlayerTemplate, audioPlayersParent->transform());
    if (go) Engine::Pool::Despawn(go.get());
  }
}

Engine::Ptr<AudioPlayer> AudioService::PlaySound(AudioKey audioKey, Engine::Transform* soundOwner) {
  if (!Instance || !Instance->remoteData.IsSoundsEnabled) return {};
  return Instance->PlayAudio(audioKey, soundOwner);
}

Engine::Ptr<AudioPlayer> AudioService::PlaySound(::Audio::AudioData* data, Engine::Transform* soundOwner) {
  if (!Instance || !Instance->remoteData.IsSoundsEnabled) return {};
  return Instance->PlayAudio(data, soundOwner);
}

Engine::Ptr<AudioPlayer> AudioService::PlayMusic(AudioKey audioKey) {
  if (!Instance || !Instance->remoteData.IsMusicEnabled) return {};
  return Instance->PlayAudio(audioKey, nullptr);
}

Engine::Ptr<AudioPlayer> AudioService::PlayAmbient(AudioKey audioKey) {
  if (!Instance || !Instance->remoteData.IsMusicEnabled) return {};
  return Instance->PlayAudio(audioKey, nullptr);
}

bool AudioService::IsSoundsEnabled() { return Instance && Instance->remoteData.IsSoundsEnabled; }

void AudioService::GameSoundsOn() {
  if (Instance) Instance->FadeGameSounds(1.0f);
}

void AudioService::GameSoundsOff() {
  if (Instance) Instance->FadeGameSounds(0.0f);
}

void AudioService::FadeGameSounds(float targetVolume) {
  // One fade of the parameter at a time: a newer request replaces a running one.
  if (gameSoundsFade_.valid()) Engine::StopRoutine(gameSoundsFade_);
  gameSoundsFade_ = fader.FadeAudio(mixer, gameSoundsVolumeKey, soundsFadeDuration, targetVolume);
}

Engine::Ptr<AudioPlayer> AudioService::PlayAudio(AudioKey audioKey, Engine::Transform* soundParent) {
  auto it = audioDictionary.find(audioKey);
  if (it == audioDictionary.end() || !it->second) {
    Engine::Log::Info("<color=#FFEB04>Sound " + ::Audio::ToString(audioKey) +
                          " not found. Default sound will be played instead..</color>",
                      this);
    it = audioDictionary.find(AudioKey::UI_Button_Simple_1);
    // Without the default sound there is nothing to fall back on.
    if (it == audioDictionary.end() || !it->second) return {};
  }
  return PlayAudio(it->second.get(), soundParent);
}

Engine::Ptr<AudioPlayer> AudioService::PlayAudio(::Audio::AudioData* data, Engine::Transform* soundParent) {
  if (!data || !audioPlayerTemplate) return {};
  Engine::Ptr<Engine::GameObject> go;
  if (soundParent) {
    go = Engine::Pool::Spawn(audioPlayerTemplate, soundParent->position(), Engine::Quat::identity, soundParent);
  } else {
    go = Engine::Pool::Spawn(audioPlayerTemplate, audioPlayersParent ? audioPlayersParent->transform() : nullptr);
  }
  if (!go) return {};
  Engine::Ptr<AudioPlayer> player = go->GetComponent<AudioPlayer>();
  if (!player) return {};
  player->Setup(mixer, data);
  player->Play();
  return player;
}

void AudioService::SetMusicVolume(float value) {
  if (mixer) mixer->SetFloat(musicVolumeKey, Engine::LinearToDecibel(value));
}

void AudioService::SetSoundsVolume(float value) {
  if (mixer) mixer->SetFloat(soundsVolumeKey, Engine::LinearToDecibel(value));
}

void AudioService::SceneLoader_OnLocationLoadStart(LocationKey key) {
  if (gameSoundsFade_.valid()) Engine::StopRoutine(gameSoundsFade_);
  gameSoundsFade_ = {};
  if (mixer) mixer->SetFloat(gameSoundsVolumeKey, kSilenceDb);
  if (!remoteData.IsMusicEnabled) return;
  auto it = locationsMusicDictionary.find(key);
  if (it == locationsMusicDictionary.end()) {
    Engine::Log::Info("<color=yellow>Music for " + ToString(key) +
                          " not found. Default music will be played instead..</color>",
                      this);
    it = locationsMusicDictionary.find(LocationKey::CT_City);
    if (it == locationsMusicDictionary.end()) return;
  }
  musicPlayer.PlayMusic(it->second.musicKey);
  ambientPlayer.PlayMusic(it->second.ambientKey);
}

void AudioService::SceneLoader_OnLocationLoadEnd(LocationKey /*key*/) { GameSoundsOn(); }

void AudioService::GlobalData_OnMusicSettingsChanged(float value) { SetMusicVolume(value); }

void AudioService::GlobalData_OnSoundsSettingsChanged(float value) { SetSoundsVolume(value); }

}  // namespace Infrastructure::Services
