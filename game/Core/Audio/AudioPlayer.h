#pragma once
// A pooled sound player: set up from a definition, played, and returned to its pool by itself when
// a one-shot clip has ended.
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Pool.h"
#include "engine/routines/Routine.h"
#include "game/Core/Audio/AudioData.h"

namespace Audio {

class AudioPlayer : public Engine::Behaviour, public Engine::IPoolable {
 public:
  // Seconds a one-shot player stays after its clip before going back to the pool.
  static constexpr float kReturnDelay = 0.1f;

  Engine::Ptr<Engine::AudioSource> audioSource;
  // Set on players placed in a scene with their own definition: they set up and play when enabled.
  bool manualSetup = false;
  Engine::Ptr<AudioData> audioData;
  std::shared_ptr<Engine::AudioMixer> audioMixer;
  Engine::RoutineHandle waitAudioClipEndRoutine;
  Engine::Event<AudioPlayer*> onSpawn;
  Engine::Event<AudioPlayer*> onDespawn;

  AudioData* GetAudioData() const { return audioData.get(); }
  Engine::AudioSource* Source() const { return audioSource.get(); }
  float Volume() const;
  void SetVolume(float value);

  void Setup(std::shared_ptr<Engine::AudioMixer> mixer, AudioData* data);
  void Setup();
  void Play();
  void Despawn();

  virtual void OnSpawn() override;
  virtual void OnDespawn() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Engine::Routine WaitAudioClipEnd(float seconds);
  void StopWait();
  bool inPool_ = false;
};

}  // namespace Audio
