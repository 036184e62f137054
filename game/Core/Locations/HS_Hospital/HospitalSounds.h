#pragma once
// Sound lists of the hospital's machines and vehicles: one entry chosen at random is played, and a
// kept player can be stopped again.
#include <vector>

#include "engine/core/Transform.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"

namespace Core::Locations::HS_Hospital {

// None when the list is empty or sounds are off.
Engine::Ptr<::Audio::AudioPlayer> PlayRandomSound(const std::vector<Engine::Ptr<::Audio::AudioData>>& sounds,
                                                  Engine::Transform* owner);
// Returns the kept player to its pool and forgets it.
void StopSound(Engine::Ptr<::Audio::AudioPlayer>& player);

}  // namespace Core::Locations::HS_Hospital
