#pragma once
// Every skin the game knows: part data by mesh name, accessories by id, and the player's skins.
// The hero, customers and the wardrobe look skins up here.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/DataAsset.h"
#include "game/Core/Characters/PersonType.h"
#include "game/Core/Skins/AccessoriesData.h"
#include "game/Core/Skins/SkinData.h"
#include "game/Core/Skins/SkinPreset.h"
#include "game/Infrastructure/Services/IService.h"

class AllSkinsData : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  std::vector<Engine::Ptr<SkinPartData>> skinsPartData;
  std::vector<Engine::Ptr<AccessoriesData>> accessoriesData;
  std::vector<Engine::Ptr<PlayerSkinPreset>> playerSkinPresets;
  std::unordered_map<std::string, Engine::Ptr<SkinPartData>> skinDataMap;
  std::unordered_map<std::string, Engine::Ptr<AccessoriesData>> accessoriesDataMap;

  // Builds both maps.
  void OnServiceCreated() override;

  // Per part of the preset, one variant at random, replaced by the registered data of its mesh.
  SkinData GetSkinData(const SkinPreset& preset) const;
  // The first player skin with the id for the person; none when there is none.
  PlayerSkinPreset* GetPlayerSkinPreset(const std::string& uniqueID, PersonType personType) const;
  // None for an id that is not registered.
  AccessoriesData* GetAccessoriesData(const std::string& accessoriesID) const;

  // A mesh data's key: its unique name, else its mesh's name.
  static std::string KeyOf(const MeshData& data);
};
