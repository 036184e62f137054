/*
 * Plays the helicopter's sounds through the shared Sound helpers and ties each kept player to a
 * field. The end-engine player is dropped on its despawn event, on a replay and on destruction, so
 * the field and the subscription are cleared together.
 */
#include "game/Core/TrafficSystem/Helicopter/HelicopterAudioController.h"

#include "engine/core/Pool.h"
#include "game/Core/Audio/AudioExtensions.h"

namespace Core::TrafficSystem {

namespace Sound = ::Audio::AudioExtensions;

void HelicopterAudioController::PlayStartEngineSound() { Sound::Play(startEngineSounds); }

void HelicopterAudioController::PlayEndEngineSound() {
  // Drops the subscription on the previous player before the field is overwritten; otherwise that
  // player could still call back here.
  ForgetEndEngineSound();
  endEngineSoundPlayer = Sound::Play(endEngineSounds);
  if (endEngineSoundPlayer) endEngineSoundPlayer->onDespawn.Add(this, &HelicopterAudioController::EndEngineSound_OnDespawn);
}

void HelicopterAudioController::StopEndEngineSound() {
  if (!endEngineSoundPlayer || !Engine::Pool::IsSpawned(endEngineSoundPlayer->gameObject())) return;
  // The local copy is needed because forgetting clears the field. Unsubscribing before Stop keeps
  // the resulting despawn from calling back here.
  auto player = endEngineSoundPlayer;
  ForgetEndEngineSound();
  Sound::Stop(player);
}

void HelicopterAudioController::EndEngineSound_OnDespawn(::Audio::AudioPlayer* player) {
  if (player == endEngineSoundPlayer.get()) ForgetEndEngineSound();
}

void HelicopterAudioController::ForgetEndEngineSound() {
  if (endEngineSoundPlayer) endEngineSoundPlayer->onDespawn.Remove(this, &HelicopterAudioController::EndEngineSound_OnDespawn);
  endEngineSoundPlayer = nullptr;
}

void HelicopterAudioController::OnDestroy() { ForgetEndEngineSound(); }

void HelicopterAudioController::PlayFlyingSound() { flyingSoundLoop = Sound::Play(flyingSounds); }

void HelicopterAudioController::StopFlyingSound() { Sound::Stop(flyingSoundLoop); }

void HelicopterAudioController::PlayEnterDoorSound() { Sound::Play(enterDoorSounds); }

void HelicopterAudioController::PlayExitDoorSound() { Sound::Play(exitDoorSounds); }

}  // namespace Core::TrafficSystem
