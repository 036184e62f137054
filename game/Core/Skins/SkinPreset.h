#pragma once
// An authored outfit for one body kind. Generators compare presets by identity.
#include <string>

#include "engine/core/DataAsset.h"
#include "game/Core/Characters/PersonType.h"

class SkinPreset : public Engine::DataAsset {
 public:
  std::string uniqueID;
  PersonType characterType = PersonType::None;
};
