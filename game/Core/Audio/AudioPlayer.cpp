#include "game/Core/Audio/AudioPlayer.h"

#include "engine/core/GameObject.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Audio {

using Core::Infrastructure::CoroutineRunner;

void AudioPlayer::Awake() {
  if (!audioSource) audioSource = GetComponent<Engine::AudioSource>();
}

void AudioPlayer::OnEnable() {
  if (!manualSetup) return;
  Setup();
  Play();
}

void AudioPlayer::OnDestroy() { StopWait(); }

float AudioPlayer::Volume() const { return audioSource ? audioSource->volume() : 0.0f; }

void AudioPlayer::SetVolume(float value) {
  if (audioSource) audioSource->SetVolume(value);
}

void AudioPlayer::Setup(std::shared_ptr<Engine::AudioMixer> mixer, AudioData* data) {
  audioMixer = std::move(mixer);
  audioData = Engine::Ptr<AudioData>(data);
  Setup();
}

void AudioPlayer::Setup() {
  if (!audioSource) audioSource = GetComponent<Engine::AudioSource>();
  AudioData* data = audioData.get();
  if (!audioSource || !data) return;
  Engine::AudioSource& s = *audioSource;
  s.SetClip(data->audioClip);
  s.outputAudioMixerGroup =
      (audioMixer && data->audioMixerGroup) ? audioMixer->FirstMatchingGroup(data->audioMixerGroup->name()) : nullptr;
  s.SetVolume(data->volume);
  s.loop = data->loop;
  s.SetPriority(data->priority);
  s.SetSpatialBlend(data->spatialBlend);
  // The minimum first: the source keeps its maximum at or above it.
  s.SetMinDistance(data->minSoundDistance);
  s.SetMaxDistance(data->maxSoundDistance);
  s.SetSpread(data->spread);
  s.rolloffMode = data->rollOffMode;
}

void AudioPlayer::Play() {
  AudioData* data = audioData.get();
  if (!audioSource || !data) return;
  audioSource->SetPitch(data->GetPitch());
  if (data->loop) {
    audioSource->Play();
    return;
  }
  if (!gameObject()->activeInHierarchy()) {
    Despawn();
    return;
  }
  audioSource->Play();
  StopWait();
  float length = data->audioClip ? data->audioClip->length() : 0.0f;
  waitAudioClipEndRoutine = CoroutineRunner::StartRoutine(WaitAudioClipEnd(length + kReturnDelay));
}

Engine::Routine AudioPlayer::WaitAudioClipEnd(float seconds) {
  // The routine lives on the shared runner, so it must not outlive this player.
  Engine::Ptr<AudioPlayer> self(this);
  co_await Engine::WaitForSeconds{seconds};
  if (!self) co_return;
  self->waitAudioClipEndRoutine = {};
  self->Despawn();
}

void AudioPlayer::StopWait() {
  if (waitAudioClipEndRoutine.valid()) Engine::StopRoutine(waitAudioClipEndRoutine);
  waitAudioClipEndRoutine = {};
}

void AudioPlayer::Despawn() {
  // Already back in its pool: despawning again would destroy the pooled object.
  if (inPool_) return;
  Engine::Pool::Despawn(gameObject());
}

void AudioPlayer::OnSpawn() {
  inPool_ = false;
  onSpawn.Invoke(this);
}

void AudioPlayer::OnDespawn() {
  // Returned early by its user: the end-of-clip wait must not return it a second time.
  inPool_ = true;
  StopWait();
  if (audioSource) audioSource->Stop();
  onDespawn.Invoke(this);
}

}  // namespace Audio
