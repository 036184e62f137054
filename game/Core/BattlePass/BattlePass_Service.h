#pragma once
// The season pass service, as far as purchases need it: which pass kinds were bought this season.
#include <cstdint>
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
  // One season started on this device.
  struct EventSaveData {
    std::string uniqueID;
    int64_t eventStartDateTicks = 0;
    int64_t eventEndDateTicks = 0;
    std::vector<BattlePassType> purchasedOffers;
    ENGINE_JSON_FIELDS(EventSaveData, uniqueID, eventStartDateTicks, eventEndDateTicks, purchasedOffers)
  };
  // The part of the pass record that purchases touch; the seasons themselves are run elsewhere.
  struct SaveData {
    std::string currentEventID;
    std::vector<EventSaveData> eventsData;
    ENGINE_JSON_FIELDS(SaveData, currentEventID, eventsData)
  };

  std::string uniqueID = "battle_pass_service";
  SaveData saveData;
  Engine::Event<BattlePassType> OnOfferPurchased;

  void OnServiceCreated() override;
  bool HasPurchasedOffer(BattlePassType type) const;
  // Records the pass as bought for the current season (once) and announces it.
  void PurchaseOffer(BattlePassType type);

 private:
  const EventSaveData* CurrentEvent() const;
};

}  // namespace Core::BattlePass
