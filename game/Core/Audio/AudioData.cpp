#include "game/Core/Audio/AudioData.h"

#include "engine/core/Random.h"

namespace Audio {

float AudioData::GetPitch() const {
  if (HasRandomPitch()) return GetRandomPitch();
  if (HasDefaultPitch()) return pitch;
  return 1.0f;
}

float AudioData::GetRandomPitch() const { return Engine::Random::presentation().Range(minPitch, maxPitch); }

void AudioData::OnValidate() {
  if (soundSpace == SoundType::Default) spatialBlend = 0.0f;
  if (soundSpace == SoundType::WorldSpace) spatialBlend = 1.0f;
}

}  // namespace Audio
