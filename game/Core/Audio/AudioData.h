#pragma once
// One authored sound definition: what to play, through which mixer group, and how.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/DataAsset.h"
#include "game/Core/Audio/AudioKey.h"

namespace Audio {

class AudioData : public Engine::DataAsset {
 public:
  AudioKey audioKey = AudioKey::None;
  std::shared_ptr<Engine::AudioClip> audioClip;
  // Only its name matters: the player's output is the group of that name in the service's mixer.
  std::shared_ptr<Engine::AudioMixerGroup> audioMixerGroup;
  float volume = 0.0f;
  bool loop = false;
  PitchType pitchType = PitchType::None;
  SoundType soundSpace = SoundType::Default;
  int priority = 128;
  float pitch = 1.0f;
  float minPitch = 1.0f;
  float maxPitch = 1.0f;
  float spatialBlend = 0.0f;
  float spread = 0.0f;
  float minSoundDistance = 1.0f;
  float maxSoundDistance = 500.0f;
  Engine::AudioRolloffMode rollOffMode = Engine::AudioRolloffMode::Logarithmic;

  // A random pitch for Random, the fixed pitch for Default, 1 otherwise.
  float GetPitch() const;
  float GetRandomPitch() const;
  bool HasRandomPitch() const { return pitchType == PitchType::Random; }
  bool HasDefaultPitch() const { return pitchType == PitchType::Default; }
  bool HasMixedSoundSpace() const { return soundSpace == SoundType::Mixed; }
  bool Has3DSoundSpace() const { return soundSpace == SoundType::WorldSpace || soundSpace == SoundType::Mixed; }

  // Authoring rule, run after the definition is edited: 2D sounds are fully flat, world sounds
  // fully spatial; mixed ones keep their blend.
  void OnValidate();
};

}  // namespace Audio
