#include "game/Core/Audio/MusicPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "game/Core/Audio/AudioService.h"

namespace Audio {

void MusicPlayer::PlayMusic(AudioKey audioKey) {
  // A track that went back to its pool some other way is no longer current.
  if (currentMusicPlayer && !Engine::Pool::IsSpawned(currentMusicPlayer->gameObject())) currentMusicPlayer = nullptr;

  if (audioKey == AudioKey::None) {
    FadeOutCurrent();
    return;
  }
  if (!currentMusicPlayer) {
    SetMusic(audioKey);
    return;
  }
  AudioData* current = currentMusicPlayer->GetAudioData();
  if (current && current->audioKey == audioKey) return;
  FadeOutCurrent();
  SetMusic(audioKey);
}

void MusicPlayer::FadeOutCurrent() {
  if (!currentMusicPlayer) return;
  if (fadeInRoutine_.valid()) Engine::StopRoutine(fadeInRoutine_);
  fadeInRoutine_ = {};
  Engine::Ptr<AudioPlayer> track = currentMusicPlayer;
  currentMusicPlayer = nullptr;
  auto despawn = [track] {
    if (track) track->Despawn();
  };
  if (audioFader) {
    audioFader->FadeAudio(track.get(), fadeOutDuration, 0.0f, despawn);
  } else {
    despawn();
  }
}

void MusicPlayer::SetMusic(AudioKey audioKey) {
  Engine::Ptr<AudioPlayer> track = Infrastructure::Services::AudioService::PlayMusic(audioKey);
  if (!track) return;
  currentMusicPlayer = track;
  track->SetVolume(0.0f);
  AudioData* data = track->GetAudioData();
  float target = data ? data->volume : 0.0f;
  if (audioFader) {
    fadeInRoutine_ = audioFader->FadeAudio(track.get(), fadeInDuration, target);
  } else {
    track->SetVolume(target);
  }
}

}  // namespace Audio
