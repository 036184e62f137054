#include "content/Audio.h"

#include "content/ContentAssets.h"

namespace Content {

namespace {

struct Sound {
  Audio::AudioKey key;
  const char* clip;
  float length;
  float volume;
  bool loop;
  const char* group;
};

constexpr Sound kSounds[] = {
    {Audio::AudioKey::UI_Button_Simple_1, "ui_button_simple_1", 0.2f, 0.6f, false, "Interface"},
    {Audio::AudioKey::Music_City, "music_city", 120.0f, 0.5f, true, "Music"},
    {Audio::AudioKey::Ambient_City, "ambient_city", 60.0f, 0.3f, true, "Sounds"},
};

}  // namespace

void FillAudioService(Infrastructure::Services::AudioService& audio) {
  auto mixer = Engine::AudioMixer::Create("MainMixer");
  auto master = mixer->AddGroup("Master");
  auto music = mixer->AddGroup("Music", master);
  auto sounds = mixer->AddGroup("Sounds", master);
  auto interface = mixer->AddGroup("Interface", sounds);
  auto game = mixer->AddGroup("Game", sounds);
  for (const char* parameter : {"MusicVolume", "SoundsVolume", "GameSoundsVolume", "InterfaceSoundsVolume"})
    mixer->ExposeParameter(parameter, 0.0f);
  mixer->BindGroupVolume(music, "MusicVolume");
  mixer->BindGroupVolume(sounds, "SoundsVolume");
  mixer->BindGroupVolume(game, "GameSoundsVolume");
  mixer->BindGroupVolume(interface, "InterfaceSoundsVolume");
  audio.mixer = mixer;

  for (const Sound& s : kSounds) {
    auto& data = ContentAssets::Current().Get<Audio::AudioData>(std::string("Audio/") + s.clip);
    data.audioKey = s.key;
    data.audioClip = Engine::AudioClip::Create(s.clip, s.length);
    data.audioMixerGroup = mixer->FindMatchingGroups(s.group).empty() ? master : mixer->FindMatchingGroups(s.group).front();
    data.volume = s.volume;
    data.loop = s.loop;
    audio.audioData.emplace_back(&data);
  }
  audio.locationsMusic = {{LocationKey::CT_City, Audio::AudioKey::Music_City, Audio::AudioKey::Ambient_City}};
}

}  // namespace Content
