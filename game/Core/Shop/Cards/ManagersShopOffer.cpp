#include "game/Core/Shop/Cards/ManagersShopOffer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Core/Characters/Actors/ManagerSpawner.h"
#include "game/Core/IAP/IAPProvider.h"
#include "game/Core/Shop/Cards/ManagerSaveData.h"
#include "game/Core/Shop/Cards/ManagersBoughtUI.h"

namespace Core::Shop {

using ::Core::Spawners::ManagerSpawner;

// A spot on a temporary hire keeps its end time: that manager is not bought yet.
bool ManagersShopOffer::IsBought(const ManagerPartData& data) {
  const auto saved = ManagerSaveData::Load(data.managerSaveID);
  return saved.isPurchased && saved.workTimeRemain <= 0.0f && saved.endTime == 0;
}

void ManagersShopOffer::OnEnable() {
  iAPProvider = ::Core::IAP::IAPProvider::Instance;
  if (!iAPProvider || !iAPProvider->RemoteData().reviewModeEnabled) {
    gameObject()->SetActive(false);
    return;
  }
  CreateParts();
}

void ManagersShopOffer::OnDisable() { DestroyParts(); }

void ManagersShopOffer::DestroyParts() {
  if (!partParrent) return;
  for (int i = partParrent->childCount() - 1; i >= 0; --i) Engine::Object::DestroyImmediate(partParrent->GetChild(i)->gameObject());
}

void ManagersShopOffer::CreateParts() {
  DestroyParts();
  if (!partParrent) return;
  for (const auto& data : managerPartData) {
    auto part = Engine::Instantiate<ManagerShopOfferPart>(partTemplate, partParrent.get());
    if (!part) continue;
    part->Init(data, IsBought(data), [this](ManagerShopOfferPart& row, const ManagerPartData& bought) { Part_OnPurchased(row, bought); });
  }
}

void ManagersShopOffer::Part_OnPurchased(ManagerShopOfferPart& part, const ManagerPartData& data) {
  part.SetBought();
  if (ManagerSpawner::CanActivateManager() && ManagerSpawner::UniqueID() == data.managerSaveID) {
    ManagerSpawner::PermanentActivateManager();
    return;
  }
  auto saved = ManagerSaveData::Load(data.managerSaveID);
  saved.isPurchased = true;
  saved.workTimeRemain = -1.0f;
  saved.endTime = 0;  // bought for good, also over a temporary hire still running
  saved.Save(data.managerSaveID);
  if (onBoughtUI) onBoughtUI->Init(data);
}

}  // namespace Core::Shop
