#include "game/Core/Audio/AudioTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Extensions/Extensions.h"

namespace Audio {

void AudioTrigger::Start() {
  if (!playerTrigger) playerTrigger = GetComponent<Core::Interactions::InteractableArea>();
  if (!playerTrigger) {
    Engine::Log::Error("AudioTrigger has no interactable area.", this);
    return;
  }
  playerTrigger->OnEnterArea.Add(this, &AudioTrigger::PlayerTrigger_OnEnterArea);
  playerTrigger->OnExitArea.Add(this, &AudioTrigger::PlayerTrigger_OnExitArea);
}

void AudioTrigger::OnDestroy() {
  if (!playerTrigger) return;
  playerTrigger->OnEnterArea.Remove(this, &AudioTrigger::PlayerTrigger_OnEnterArea);
  playerTrigger->OnExitArea.Remove(this, &AudioTrigger::PlayerTrigger_OnExitArea);
}

void AudioTrigger::PlayerTrigger_OnEnterArea(Character* /*character*/) {
  PlayEnterSound();
  StartAreaSounds();
}

void AudioTrigger::PlayerTrigger_OnExitArea(Character* /*character*/) {
  PlayExitSound();
  StopAreaSounds();
}

void AudioTrigger::PlayEnterSound() {
  if (onEnterSounds.empty() || Engine::Time::time() - lastEnterSoundTime < onEnterCooldown) return;
  AudioExtensions::Play(onEnterSounds, transform());
  lastEnterSoundTime = Engine::Time::time();
}

void AudioTrigger::PlayExitSound() {
  if (onExitSounds.empty() || Engine::Time::time() - lastExitSoundTime < onExitCooldown) return;
  AudioExtensions::Play(onExitSounds, transform());
  lastExitSoundTime = Engine::Time::time();
}

void AudioTrigger::StartAreaSounds() {
  if (onAreaSounds.empty()) return;
  StopAreaSounds();
  onAreaSoundsRoutine = StartCoroutine(AreaSounds());
}

void AudioTrigger::StopAreaSounds() {
  StopCoroutine(onAreaSoundsRoutine);
  onAreaSoundsRoutine = {};
}

Engine::Routine AudioTrigger::AreaSounds() {
  while (true) {
    co_await Engine::WaitForSeconds{::Extensions::GetRandom(onAreaRandomCooldown, Engine::Random::presentation())};
    AudioExtensions::Play(onAreaSounds, transform());
  }
}

}  // namespace Audio
