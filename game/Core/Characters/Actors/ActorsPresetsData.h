#pragma once
// The skin presets an actor spawner dresses its customers from.
#include <vector>

#include "engine/core/DataAsset.h"
#include "game/Core/Skins/SkinPreset.h"

namespace Core {

class ActorsPresetsData : public Engine::DataAsset {
 public:
  std::vector<Engine::Ptr<SkinPreset>> actorsPresets;

  // Uniformly at random; none for an empty list.
  SkinPreset* GetRandomPreset() const;
};

}  // namespace Core
