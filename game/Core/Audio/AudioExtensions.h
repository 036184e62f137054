#pragma once
// Playing one random sound of a list, or all of them.
#include <vector>

#include "engine/core/Transform.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioPlayer.h"

namespace Audio::AudioExtensions {

// A random present entry through the sound channel; no player when there is none.
Engine::Ptr<AudioPlayer> Play(const std::vector<Engine::Ptr<AudioData>>& sounds, Engine::Transform* soundOwner = nullptr);
// A random entry other than None; no player when there is none.
Engine::Ptr<AudioPlayer> Play(const std::vector<AudioKey>& sounds, Engine::Transform* soundOwner = nullptr);
// Every entry, in list order (a click made of layered sounds).
void PlayAll(const std::vector<AudioKey>& sounds);
// Returns a kept player (a loop, say) to its pool and forgets it; nothing when none is kept.
void Stop(Engine::Ptr<AudioPlayer>& player);

}  // namespace Audio::AudioExtensions
