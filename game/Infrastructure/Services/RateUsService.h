#pragma once
// When the game asks for a rating: a fixed game-time delay after a required spend area is open,
// once per installation. The prompt itself is the rate popup module's.
#include <cstdint>
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "engine/tween/Tween.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Infrastructure/Saves/RemoteData.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::Businesses {
class SpendAreaData;
}

namespace Infrastructure::Services {

class RateUsService : public Engine::DataAsset, public IService {
 public:
  struct RemoteData : Core::Infrastructure::Saves::RemoteData<RemoteData> {
    bool isEnabled = true;
    std::string firstShowAfterArea = "C1_SA_table_2_upgrade_1";
    int showDelayInSeconds = 10;
    ENGINE_JSON_FIELDS(RemoteData, isEnabled, firstShowAfterArea, showDelayInSeconds)
  };
  struct SaveData {
    bool isDisplayed = false;
    ENGINE_JSON_FIELDS(SaveData, isDisplayed)
  };

  std::string uniqueID = "rate_us";
  RemoteData remoteData;
  SaveData saveData;
  Core::Businesses::SpendAreaData* needSpendAreaData = nullptr;
  Core::Businesses::SpendArea::SaveData needSpendAreaSaveData;

  ~RateUsService() override;

  void OnServiceCreated() override;
  std::string GetRemoteJson() const { return remoteData.GetJson(); }
  void Save() const;
  void ShowRateUsPopup();

 private:
  void StartDelay();
  void SpendArea_OnComplete_static(Core::Businesses::SpendArea* area);
  void Unsubscribe();

  Engine::SubscriptionId completeSubscription_ = 0;
  Engine::Tweening::Tween delay_;
};

}  // namespace Infrastructure::Services
