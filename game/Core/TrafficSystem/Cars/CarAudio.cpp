#include "game/Core/TrafficSystem/Cars/CarAudio.h"

#include "game/Core/Audio/AudioService.h"
#include "game/Extensions/Extensions.h"

namespace Core::TrafficSystem {

void CarAudio::PlayRandom(const Sounds& sounds, Engine::Transform* owner) {
  if (sounds.empty()) return;
  ::Infrastructure::Services::AudioService::PlaySound(Extensions::GetRandom(sounds).get(), owner);
}

}  // namespace Core::TrafficSystem
