#pragma once
// The season pass service, as far as purchases need it: which pass kinds were bought this season.
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "game/Core/BattlePass/BattlePassType.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::BattlePass {

class BattlePass_Service : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  struct SaveData {
    std::vector<BattlePassType> purchasedOffers;
    ENGINE_JSON_FIELDS(SaveData, purchasedOffers)
  };

  std::string uniqueID = "battle_pass_service";
  SaveData saveData;
  Engine::Event<BattlePassType> OnOfferPurchased;

  void OnServiceCreated() override;
  bool HasPurchasedOffer(BattlePassType type) const;
  // Records the pass as bought for the season (once) and announces it.
  void PurchaseOffer(BattlePassType type);
};

}  // namespace Core::BattlePass
