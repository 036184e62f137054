#include "game/Core/Locations/HS_Hospital/HospitalSounds.h"

#include "engine/core/Random.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Extensions/Extensions.h"

namespace Core::Locations::HS_Hospital {

Engine::Ptr<::Audio::AudioPlayer> PlayRandomSound(const std::vector<Engine::Ptr<::Audio::AudioData>>& sounds,
                                                  Engine::Transform* owner) {
  if (sounds.empty()) return {};
  auto sound = Extensions::GetRandom(sounds, Engine::Random::presentation());
  return Infrastructure::Services::AudioService::PlaySound(sound.get(), owner);
}

void StopSound(Engine::Ptr<::Audio::AudioPlayer>& player) {
  if (!player) return;
  auto kept = player;
  player = nullptr;
  kept->Despawn();
}

}  // namespace Core::Locations::HS_Hospital
