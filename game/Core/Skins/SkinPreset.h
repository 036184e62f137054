#pragma once
// An authored outfit for one body kind: per part kind, the mesh variants that may be worn.
// Generators compare presets by identity.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "engine/render/Sprite.h"
#include "game/Core/Characters/PersonType.h"
#include "game/Core/Skins/SkinData.h"
#include "game/Core/Skins/SkinPartData.h"

class SkinPart {
 public:
  SkinPartType type = SkinPartType::None;
  std::vector<Engine::Ptr<SkinPartData>> data;

  // One variant drawn uniformly at random; none when the list is empty.
  SkinPartData* GetSkinPartData() const;
};

class SkinPreset : public Engine::DataAsset {
 public:
  std::string uniqueID;
  PersonType characterType = PersonType::None;
  std::vector<SkinPart> skinParts;

  // A fresh random pick through the AllSkinsData service.
  SkinData GetSkinData();
  // Authoring check: drops variants whose kind differs from their part's, with an error each.
  void OnValidate();
};

class PlayerSkinPreset : public SkinPreset {
 public:
  std::shared_ptr<Engine::Rendering::Sprite> icon;
};
