#include "game/Core/Audio/InteractionAudioData.h"

#include "engine/core/Random.h"

namespace Audio {

int InteractionAudioData::Count() const {
  int n = 0;
  for (const auto& s : Sounds) {
    if (s) ++n;
  }
  return n;
}

AudioData* InteractionAudioData::GetRandom() const {
  std::vector<AudioData*> present;
  for (const auto& s : Sounds) {
    if (s) present.push_back(s.get());
  }
  if (present.empty()) return nullptr;
  return present[Engine::Random::presentation().Range(0, static_cast<int>(present.size()))];
}

}  // namespace Audio
