#include "game/Core/Characters/CharacterModel.h"

#include "game/Core/Skins/AllSkinsData.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Characters {

void CharacterModel::Awake() { BuildMap(); }

void CharacterModel::BuildMap() {
  if (!skinPartsHoldersMap.empty()) return;
  for (const auto& holder : skinPartHolders) {
    if (!holder) continue;
    if (!skinPartsHoldersMap.emplace(holder->Type(), holder).second) {
      Engine::Log::Error("Two skin part holders of kind " + ToString(holder->Type()) + " on " + gameObject()->name(), this);
    }
  }
}

void CharacterModel::SetSkin(const SkinData& skinData) {
  BuildMap();
  for (auto& [type, holder] : skinPartsHoldersMap) {
    if (!holder) continue;
    SkinPartData* part = nullptr;
    if (skinData.TryGetSkinPart(type, part)) {
      holder->Setup(part->mesh, part->materials);
    } else {
      holder->Hide();
    }
  }
}

void CharacterModel::SetSkin(SkinPreset& preset) { SetSkin(preset.GetSkinData()); }

void CharacterModel::SetRandomSkin(const SkinPreset& preset) {
  BuildMap();
  for (auto& [type, holder] : skinPartsHoldersMap) {
    if (!holder) continue;
    for (const auto& part : preset.skinParts) {
      if (part.type != type) continue;
      if (SkinPartData* variant = part.GetSkinPartData()) {
        holder->Setup(variant->mesh, variant->materials);
      } else {
        holder->Hide();
      }
      break;
    }
  }
}

void CharacterModel::SetSkinPart(const SkinPartData& part, bool isChangeMaterials) {
  SkinPartHolder* holder = GetSkitPartHolder(part.type);
  if (!holder) return;
  if (isChangeMaterials) {
    holder->Setup(part.mesh, part.materials);
  } else {
    holder->Setup(part.mesh);
  }
}

SkinPartHolder* CharacterModel::GetSkitPartHolder(SkinPartType type) const {
  auto it = skinPartsHoldersMap.find(type);
  return it == skinPartsHoldersMap.end() ? nullptr : it->second.get();
}

void CharacterModel::SetAccessories(const AccessoriesData& accessory) {
  BuildMap();
  if (SkinPartHolder* holder = GetSkitPartHolder(accessory.type)) holder->Setup(accessory.mesh, accessory.materials);
}

void CharacterModel::ShowAllAccessories() {
  namespace Svc = ::Infrastructure::Services;
  auto* skins = Svc::Service::Get<AllSkinsData>();
  for (const auto& id : Svc::Service::Get<Svc::GlobalData>()->saveData->playerEquippedAccessories) {
    if (AccessoriesData* accessory = skins->GetAccessoriesData(id)) SetAccessories(*accessory);
  }
}

void CharacterModel::HideAllAccessories() {
  namespace Svc = ::Infrastructure::Services;
  BuildMap();
  auto* skins = Svc::Service::Get<AllSkinsData>();
  for (const auto& id : Svc::Service::Get<Svc::GlobalData>()->saveData->playerEquippedAccessories) {
    AccessoriesData* accessory = skins->GetAccessoriesData(id);
    if (!accessory) continue;
    if (SkinPartHolder* holder = GetSkitPartHolder(accessory->type)) holder->Hide();
  }
}

}  // namespace Core::Characters
