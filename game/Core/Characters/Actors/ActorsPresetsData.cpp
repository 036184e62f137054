/*
 * Picks a preset by random index, relying on Range to leave out its upper bound.
 */
#include "game/Core/Characters/Actors/ActorsPresetsData.h"

#include "engine/core/Random.h"

namespace Core {

SkinPreset* ActorsPresetsData::GetRandomPreset() const {
  if (actorsPresets.empty()) return nullptr;
  return actorsPresets[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(actorsPresets.size())))].get();
}

}  // namespace Core
