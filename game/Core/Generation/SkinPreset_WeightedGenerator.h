#pragma once
// The skin preset of a spawned customer; presets compare by identity.
#include "game/Core/Skins/SkinPreset.h"
#include "game/Core/Generation/WeightedGeneratorBase.h"

namespace Core::Generation {

class SkinPreset_WeightedGenerator : public WeightedGeneratorBase<Engine::Ptr<SkinPreset>> {
 public:
  SkinPreset_WeightedGenerator() = default;
};

}  // namespace Core::Generation
