#include "game/Core/Characters/Actors/Helpers/RandomSkinPresetHelper.h"

#include "game/Extensions/Extensions.h"

namespace Core::Characters::Actors::Helpers {

namespace {
Engine::Ptr<SkinPreset> Draw(const RandomSkinPresetPart* part) {
  if (!part || !part->PresetGenerator) return {};
  return part->PresetGenerator->GetGeneratedValue();
}
}  // namespace

Engine::Ptr<SkinPreset> RandomSkinPresetHelper::GetSkinPreset() {
  const int index = ::Extensions::GetRandomIndex(skinPresets);
  return index < 0 ? Engine::Ptr<SkinPreset>() : Draw(&skinPresets[static_cast<size_t>(index)]);
}

Engine::Ptr<SkinPreset> RandomSkinPresetHelper::GetSkinPreset(PersonType sex) {
  std::vector<const RandomSkinPresetPart*> matching;
  for (const RandomSkinPresetPart& part : skinPresets) {
    if (part.HeroType == sex) matching.push_back(&part);
  }
  return matching.empty() ? Engine::Ptr<SkinPreset>() : Draw(::Extensions::GetRandom(matching));
}

}  // namespace Core::Characters::Actors::Helpers
