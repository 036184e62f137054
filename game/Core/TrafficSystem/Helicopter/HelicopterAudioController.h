#pragma once
// The helicopter's sound lists. Each play picks one random present entry and plays it without an
// owning transform; the engine's end sound and the flying loop are kept so they can be stopped.
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"

namespace Core::TrafficSystem {

class HelicopterAudioController : public Engine::Behaviour {
 public:
  using Sounds = std::vector<Engine::Ptr<::Audio::AudioData>>;

  Sounds startEngineSounds;
  Sounds endEngineSounds;
  Sounds flyingSounds;
  Sounds enterDoorSounds;
  Sounds exitDoorSounds;
  Engine::Ptr<::Audio::AudioPlayer> flyingSoundLoop;
  Engine::Ptr<::Audio::AudioPlayer> endEngineSoundPlayer;

  void PlayStartEngineSound();
  void PlayEndEngineSound();
  // Returns the end sound's player to its pool while it still plays; otherwise nothing.
  void StopEndEngineSound();
  void PlayFlyingSound();
  // With sounds switched off no loop was kept, and there is nothing to return.
  void StopFlyingSound();
  void PlayEnterDoorSound();
  void PlayExitDoorSound();

 protected:
  void OnDestroy() override;

 private:
  // A one-shot player that went back to its pool may already play another sound: forget it then.
  void EndEngineSound_OnDespawn(::Audio::AudioPlayer* player);
  void ForgetEndEngineSound();
};

}  // namespace Core::TrafficSystem
