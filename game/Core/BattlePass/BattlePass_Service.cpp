#include "game/Core/BattlePass/BattlePass_Service.h"

#include <algorithm>

#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace Core::BattlePass {

using ::Core::Infrastructure::Saves::SaveLoadSystem;

void BattlePass_Service::OnServiceCreated() { saveData = SaveLoadSystem::Load<SaveData>(uniqueID); }

bool BattlePass_Service::HasPurchasedOffer(BattlePassType type) const {
  const auto& bought = saveData.purchasedOffers;
  return std::find(bought.begin(), bought.end(), type) != bought.end();
}

void BattlePass_Service::PurchaseOffer(BattlePassType type) {
  if (!HasPurchasedOffer(type)) {
    saveData.purchasedOffers.push_back(type);
    SaveLoadSystem::Save(uniqueID, saveData);
  }
  OnOfferPurchased.Invoke(type);
}

}  // namespace Core::BattlePass
