#include "game/Core/BattlePass/BattlePass_Service.h"

#include <algorithm>

#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace Core::BattlePass {

using ::Core::Infrastructure::Saves::SaveLoadSystem;

void BattlePass_Service::OnServiceCreated() { saveData = SaveLoadSystem::Load<SaveData>(uniqueID); }

const BattlePass_Service::EventSaveData* BattlePass_Service::CurrentEvent() const {
  for (const auto& e : saveData.eventsData)
    if (e.uniqueID == saveData.currentEventID) return &e;
  return nullptr;
}

bool BattlePass_Service::HasPurchasedOffer(BattlePassType type) const {
  const EventSaveData* season = CurrentEvent();
  if (!season) return false;
  return std::find(season->purchasedOffers.begin(), season->purchasedOffers.end(), type) != season->purchasedOffers.end();
}

void BattlePass_Service::PurchaseOffer(BattlePassType type) {
  if (!HasPurchasedOffer(type)) {
    if (!CurrentEvent()) saveData.eventsData.push_back({saveData.currentEventID, 0, 0, {}});
    for (auto& e : saveData.eventsData)
      if (e.uniqueID == saveData.currentEventID) {
        e.purchasedOffers.push_back(type);
        break;
      }
    SaveLoadSystem::Save(uniqueID, saveData);
  }
  OnOfferPurchased.Invoke(type);
}

}  // namespace Core::BattlePass
