#pragma once
// The car's door and hood sounds, one random clip of each list, played where the door or the
// hood is. An empty list plays nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/Core/Audio/AudioData.h"

namespace Core::TrafficSystem {

class CarAudio : public Engine::Behaviour {
 public:
  using Sounds = std::vector<Engine::Ptr<::Audio::AudioData>>;

  Engine::Ptr<Engine::Transform> doors;
  Engine::Ptr<Engine::Transform> hood;
  Sounds enterSounds;
  Sounds exitSounds;
  Sounds openHoodSounds;
  Sounds closeHoodSounds;

  void PlayEnterToCarSound() { PlayRandom(enterSounds, doors.get()); }
  void PlayExitFromCarSound() { PlayRandom(exitSounds, doors.get()); }
  void PlayOpenHoodSound() { PlayRandom(openHoodSounds, hood.get()); }
  void PlayCloseHoodSound() { PlayRandom(closeHoodSounds, hood.get()); }

 private:
  static void PlayRandom(const Sounds& sounds, Engine::Transform* owner);
};

}  // namespace Core::TrafficSystem
