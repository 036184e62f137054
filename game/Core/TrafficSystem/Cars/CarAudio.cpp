#include "game/Core/TrafficSystem/Cars/CarAudio.h"

#include "engine/core/Random.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Extensions/Extensions.h"

namespace Core::TrafficSystem {

void CarAudio::PlayRandom(const Sounds& sounds, Engine::Transform* owner) {
  if (sounds.empty()) return;
  const auto sound = Extensions::GetRandom(sounds, Engine::Random::presentation());
  ::Infrastructure::Services::AudioService::PlaySound(sound.get(), owner);
}

}  // namespace Core::TrafficSystem
