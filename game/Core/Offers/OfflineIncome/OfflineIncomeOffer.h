#pragma once
// Offers the main money earned while the game was closed, scaled to the next spend area's price,
// in the offline-income window with its ways of claiming.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/core/DataAsset.h"
#include "engine/data/Json.h"
#include "game/Core/UI/UICallback.h"
#include "game/Infrastructure/Saves/RemoteData.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::Offers {

class OfflineIncomeItem;
class OfflineIncomeItemsHandler;

class OfflineIncomeOffer : public Engine::DataAsset,
                           public ::Infrastructure::Services::IService,
                           public ::Core::Infrastructure::Saves::IRemoteDataHandler {
 public:
  class RemoteData : public ::Core::Infrastructure::Saves::RemoteData<RemoteData> {
   public:
    bool isEnabled = false;
    int32_t maxPaidHoursOffline = 8;
    int32_t currencyVariantCost = 40;
    float spendAreaCostMultiplier = 2.0f;
    float minMoneyPercentToShow = 0.1f;
    ENGINE_JSON_FIELDS(RemoteData, isEnabled, maxPaidHoursOffline, currencyVariantCost, spendAreaCostMultiplier,
                       minMoneyPercentToShow)
  };
  struct SaveData {
    bool isFirstLoad = true;
    ENGINE_JSON_FIELDS(SaveData, isFirstLoad)
  };

  std::string uniqueID = "offline_income";
  RemoteData remoteData;
  bool overwriteDataFromRemote = true;
  std::vector<Engine::Ptr<OfflineIncomeItem>> rewardsData;
  uint64_t offlineIncomeValue = 0;
  SaveData saveData;

  ~OfflineIncomeOffer() override;
  void OnServiceCreated() override;
  void HandleRemoteData(::Core::Infrastructure::Saves::RemoteDataBase& data) override;
  // Computes the offered amount; true when it is worth showing.
  bool TryGenerateOfflineIncome();
  // A developer entry: 1000 offered, shown without the checks.
  void Test();

 private:
  bool IsValid() const;
  void Initialize();
  void Show();
  void OfflineIncomeUIProvider_ItemRequest(OfflineIncomeItem* item, std::function<void(UICallback)> callback);
  void DropHandlers();

  bool subscribed_ = false;
  Engine::SubscriptionId request_ = 0, closed_ = 0;
  std::vector<std::shared_ptr<OfflineIncomeItemsHandler>> handlers_;
};

}  // namespace Core::Offers
