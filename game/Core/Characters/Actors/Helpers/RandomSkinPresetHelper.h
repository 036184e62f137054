#pragma once
// Random looks per person type, for a step that dresses the current customer anew.
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/Characters/PersonType.h"
#include "game/Core/Generation/SkinPreset_WeightedGenerator.h"

namespace Core::Characters::Actors::Helpers {

struct RandomSkinPresetPart {
  PersonType HeroType = PersonType::Male;
  Engine::Ptr<::Core::Generation::SkinPreset_WeightedGenerator> PresetGenerator;
};

class RandomSkinPresetHelper : public Engine::Behaviour {
 public:
  std::vector<RandomSkinPresetPart> skinPresets;

  // From the generator of a part chosen uniformly; none when there is no part.
  Engine::Ptr<SkinPreset> GetSkinPreset();
  // From a part of that person type chosen uniformly; none when no part has it.
  Engine::Ptr<SkinPreset> GetSkinPreset(PersonType sex);
};

}  // namespace Core::Characters::Actors::Helpers
