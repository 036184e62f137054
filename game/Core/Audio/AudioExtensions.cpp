#include "game/Core/Audio/AudioExtensions.h"

#include "engine/core/Random.h"
#include "game/Core/Audio/AudioService.h"

namespace Audio::AudioExtensions {

using Infrastructure::Services::AudioService;

Engine::Ptr<AudioPlayer> Play(const std::vector<Engine::Ptr<AudioData>>& sounds, Engine::Transform* soundOwner) {
  std::vector<AudioData*> present;
  for (const auto& s : sounds) {
    if (s) present.push_back(s.get());
  }
  if (present.empty()) return {};
  const int pick = Engine::Random::presentation().Range(0, static_cast<int>(present.size()));
  return AudioService::PlaySound(present[static_cast<size_t>(pick)], soundOwner);
}

Engine::Ptr<AudioPlayer> Play(const std::vector<AudioKey>& sounds, Engine::Transform* soundOwner) {
  std::vector<AudioKey> present;
  for (AudioKey k : sounds) {
    if (k != AudioKey::None) present.push_back(k);
  }
  if (present.empty()) return {};
  const int pick = Engine::Random::presentation().Range(0, static_cast<int>(present.size()));
  return AudioService::PlaySound(present[static_cast<size_t>(pick)], soundOwner);
}

void PlayAll(const std::vector<AudioKey>& sounds) {
  for (auto key : sounds) AudioService::PlaySound(key, nullptr);
}

void Stop(Engine::Ptr<AudioPlayer>& player) {
  if (!player) return;
  // Forgotten first: despawning may call back into the owner.
  auto kept = player;
  player = nullptr;
  kept->Despawn();
}

}  // namespace Audio::AudioExtensions
