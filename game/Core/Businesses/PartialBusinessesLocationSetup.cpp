#include "game/Core/Businesses/PartialBusinessesLocationSetup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Core/BuildSystem/PartialBusinessBuilding.h"
#include "game/Core/Businesses/BusinessBuilding.h"
#include "game/Core/Businesses/CityBusinessPlacement.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Businesses {

namespace Svc = ::Infrastructure::Services;
using ::Core::BuildSystem::PartialBusinessBuilding;

void PartialBusinessesLocationSetup::ManualAwake() {
  if (Svc::Service::Has<Svc::GlobalData>()) globalData = Svc::Service::Get<Svc::GlobalData>();
  if (Svc::Service::Has<CityBusinessPlacement>()) cityBusinessPlacement = Svc::Service::Get<CityBusinessPlacement>();

  for (const auto& entry : partialBusinessVerificationData) {
    // Entries are newest first: one already bought means every older one was bought too.
    if (IsBusinessPurchased(entry.businessToPurchase)) break;
    PartialBusinessBuilding* building = GetPartialBusinessWithID(entry.completedPartialBusinessID);
    if (!building) {
      Engine::Log::Error("PartialBusinessesLocationSetup finds no partial business " + entry.completedPartialBusinessID + ".",
                         this);
      continue;
    }
    building->Load();
    if (building->IsCompleted()) {
      PurchaseBusinessBuilding(entry.businessToPurchase);
      continue;
    }
    if (std::find(watched.begin(), watched.end(), Engine::Ptr<PartialBusinessBuilding>(building)) != watched.end()) continue;
    building->onComplete.Add(this, &PartialBusinessesLocationSetup::PartialBusiness_OnComplete);
    building->onCompleteImmediately.Add(this, &PartialBusinessesLocationSetup::PartialBusiness_OnComplete);
    watched.emplace_back(building);
  }

  for (const auto& entry : businessVerificationData) {
    const bool completed = globalData && globalData->saveData->completedBusinesses.Contains(entry.completedBusiness);
    if (completed && !IsBusinessPurchased(entry.businessToPurchase)) PurchaseBusinessBuilding(entry.businessToPurchase);
  }
}

void PartialBusinessesLocationSetup::PartialBusiness_OnComplete(PartialBusinessBuilding* building) {
  if (!building) return;
  StopWatching(building);
  auto it = std::find_if(partialBusinessVerificationData.begin(), partialBusinessVerificationData.end(),
                         [building](const PartialBusinessVerification& e) {
                           return e.completedPartialBusinessID == building->UniqueID();
                         });
  if (it != partialBusinessVerificationData.end() && !IsBusinessPurchased(it->businessToPurchase))
    PurchaseBusinessBuilding(it->businessToPurchase);
}

void PartialBusinessesLocationSetup::StopWatching(PartialBusinessBuilding* building) {
  building->onComplete.Remove(this, &PartialBusinessesLocationSetup::PartialBusiness_OnComplete);
  building->onCompleteImmediately.Remove(this, &PartialBusinessesLocationSetup::PartialBusiness_OnComplete);
  std::erase(watched, Engine::Ptr<PartialBusinessBuilding>(building));
}

void PartialBusinessesLocationSetup::PurchaseBusinessBuilding(::LocationKey key) {
  if (!cityBusinessPlacement) return;
  if (BusinessBuilding* building = cityBusinessPlacement->GetBusinessBuilding(key)) building->Unlock();
}

bool PartialBusinessesLocationSetup::IsBusinessPurchased(::LocationKey key) const {
  return globalData && globalData->saveData->purchasedBusinesses.Contains(key);
}

PartialBusinessBuilding* PartialBusinessesLocationSetup::GetPartialBusinessWithID(const std::string& id) const {
  for (const auto& go : Engine::World::Current().FindGameObjectsWithTag(PartialBusinessBuilding::kTag)) {
    if (!go || !go->activeInHierarchy()) continue;
    auto building = go->GetComponent<PartialBusinessBuilding>();
    if (building && building->UniqueID() == id) return building.get();
  }
  return nullptr;
}

void PartialBusinessesLocationSetup::OnDestroy() {
  for (const auto& building : std::vector(watched)) {
    if (!building) continue;
    building->onComplete.RemoveAll(this);
    building->onCompleteImmediately.RemoveAll(this);
  }
  watched.clear();
}

}  // namespace Core::Businesses
