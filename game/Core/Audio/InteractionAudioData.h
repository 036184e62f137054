#pragma once
// The sounds of an interaction and where they come from.
#include <vector>

#include "engine/core/Transform.h"
#include "game/Core/Audio/AudioData.h"

namespace Audio {

class InteractionAudioData {
 public:
  Engine::Ptr<Engine::Transform> Source;
  std::vector<Engine::Ptr<AudioData>> Sounds;

  // The sounds that are present.
  int Count() const;
  // A random present sound; none when there is none.
  AudioData* GetRandom() const;
};

}  // namespace Audio
