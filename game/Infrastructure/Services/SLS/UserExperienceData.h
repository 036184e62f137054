#pragma once
// Experience flags tunable from the remote configuration, read by everybody through static
// accessors named after the flags.
#include "engine/core/DataAsset.h"
#include "game/Infrastructure/Saves/RemoteData.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {

class UserExperienceData : public Engine::DataAsset,
                           public IService,
                           public Core::Infrastructure::Saves::IRemoteDataHandler {
 public:
  class RemoteData : public Core::Infrastructure::Saves::RemoteData<RemoteData> {
   public:
    bool isHotDogTruckStepsTutorialEnabled = false;
    bool isHotDogTruckExitLockerEnabled = false;
    bool isNotEnoughMoneyWarningEnabled = false;
    bool isPreviewTutorialEnabled = false;
    int defaultSelectedVisualStyle = 1;
    bool isCompletedBusinessUIEnabled = false;
    bool isCompletedBusinessRewardsHasDemand = false;
    float moneyOffersUpdateIntervalInSeconds = 420.0f;

    ENGINE_JSON_FIELDS(RemoteData, isHotDogTruckStepsTutorialEnabled, isHotDogTruckExitLockerEnabled,
                       isNotEnoughMoneyWarningEnabled, isPreviewTutorialEnabled, defaultSelectedVisualStyle,
                       isCompletedBusinessUIEnabled, isCompletedBusinessRewardsHasDemand,
                       moneyOffersUpdateIntervalInSeconds)
  };

  RemoteData remoteData;
  bool isOverwriteByRemote = true;

  // The created service; empty before creation, and again once the asset is destroyed.
  static inline UserExperienceData* Instance = nullptr;

  ~UserExperienceData() override;

  void OnServiceCreated() override;
  // Overwrites the authored flags from the remote "UserExperienceData" text; the argument is not used.
  void HandleRemoteData(Core::Infrastructure::Saves::RemoteDataBase& data) override;

  // Each reads the flag of Instance; before the service exists, a new record's default.
  static bool isHotDogTruckStepsTutorialEnabled() { return Current().isHotDogTruckStepsTutorialEnabled; }
  static bool isHotDogTruckExitLockerEnabled() { return Current().isHotDogTruckExitLockerEnabled; }
  static bool isNotEnoughMoneyWarningEnabled() { return Current().isNotEnoughMoneyWarningEnabled; }
  static bool isPreviewTutorialEnabled() { return Current().isPreviewTutorialEnabled; }
  static int defaultSelectedVisualStyle() { return Current().defaultSelectedVisualStyle; }
  static bool isCompletedBusinessUIEnabled() { return Current().isCompletedBusinessUIEnabled; }
  static bool isCompletedBusinessRewardsHasDemand() { return Current().isCompletedBusinessRewardsHasDemand; }
  static float moneyOffersUpdateIntervalInSeconds() { return Current().moneyOffersUpdateIntervalInSeconds; }

 private:
  static const RemoteData& Current();
};

}  // namespace Infrastructure::Services
