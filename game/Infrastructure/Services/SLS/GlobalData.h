#pragma once
// The player-wide saved state: every entry is a stored value or list under a fixed key, read and
// written directly by the features through `saveData`. Also the start-up switches the boot loader
// sets.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/math/Vector.h"
#include "game/Core/Businesses/IslandTypes.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Core/Characters/PersonType.h"
#include "game/Infrastructure/Currency/Currency.h"
#include "game/Infrastructure/Saves/StoredList.h"
#include "game/Infrastructure/Saves/StoredValue.h"
#include "game/Infrastructure/Services/IService.h"
#include "game/Infrastructure/Services/SLS/AnalyticsLevelSaveData.h"

namespace Infrastructure::Services {

class GlobalData : public Engine::DataAsset, public IService {
 public:
  template <class T>
  using StoredValue = Core::Infrastructure::Saves::StoredValue<T>;

  class SaveData {
   public:
    SaveData();
    ~SaveData();
    // The load table points into this object.
    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;

    StoredValue<std::string> remoteBusinessFreeze;
    StoredValue<std::string> playerName{"Guest", "PlayerName"};
    StoredValue<int> playerLevel{1, "PlayerLevel"};
    StoredValue<PersonType> selectedPerson{PersonType::Male, "SelectedHero"};
    StoredValue<std::string> playerEquippedSkin{"default_gd_skin", "PlayerSkin"};
    StoredList<std::string> playerOwnedSkins{"PlayerOwnedSkins"};
    StoredList<std::string> playerEquippedAccessories{"PlayerEquippedAccessories"};
    StoredList<std::string> playerOwnedAccessories{"PlayerOwnedAccessories"};
    StoredValue<Engine::Vector3> playerSpawnpoint{Engine::Vector3(0.0f, 0.0f, 0.0f), "PlayerSpawnpoint"};
    StoredValue<int> upgradeVisualSelectedCount{0, "UpgradeVisualSelectedCount"};
    StoredValue<bool> isPersonSelected{false, "IsHeroSelected"};
    StoredValue<bool> isFirstInterstitialDisplayed{false, "IsFirstInterstitialDisplayed"};
    StoredList<LocationKey> purchasedBusinesses{"UnlockedBusinesses"};
    StoredList<LocationKey> completedBusinesses{"CompletedBusinesses"};
    StoredValue<LocationKey> lastLocation{LocationKey::None, "LastLocation"};
    StoredValue<IslandTypes> playerIsland{IslandTypes::Island_A, "PlayerIsland"};
    StoredValue<int> savedStars{0, "SavedStars"};
    StoredValue<float> musicSettings{0.4f, "MusicSettings"};
    StoredValue<float> soundsSettings{0.8f, "SoundsSettings"};
    StoredValue<int> qualitySettings{2, "QualitySettings"};
    StoredValue<bool> autoQualitySettings{true, "AutoQualitySettings"};
    StoredValue<bool> vibrationSettings{false, "VibrationSettings"};
    StoredValue<Currencies::Currency> nextSpendAreaCost{{Currencies::CurrencyType::BlueMoney, 200}, "NextSpendAreaCost"};
    StoredValue<std::string> currentSpendAreaId{"CT_SA_building_H1", "CurrentSpendAreaId"};
    StoredValue<AnalyticsLevelSaveData> currentSpendAreaData{AnalyticsLevelSaveData{}, "AnalyticsLevelSaveData"};
    StoredList<std::string> installedVersions{"InstalledVersions"};
    StoredValue<std::vector<std::string>> purchasedIAPProducts{{}, "BoughtOffers"};

    // The entries that load together, in load order; remoteBusinessFreeze is not among them.
    std::vector<Core::Infrastructure::Saves::ISaveLoadData*> saveDataTable;
  };

  // The frozen table of the city's businesses, as record JSON.
  static const char* const kRemoteBusinessFreezeDefault;
  static constexpr int nextSpendAreaDefaultCost = 200;

  // Start-up switches; the boot loader may overwrite them before the service is created.
  static inline PersonType defaultHeroEditor = PersonType::None;
  static inline LocationKey defaultLocationEditor = LocationKey::None;
  static inline bool hideAllProgressBarsEditor = false;
  static inline bool thirdPersonCameraEditor = false;
  static inline bool isOfflineIncomeEnabledEditor = true;
  static inline bool areOffersEnabled = true;
  static inline bool autoStyleSelect = false;
  static inline bool autoAssistantSelect = false;

  // Back to the values at program start (tests and a restarted game).
  static void ResetStartupSwitches();

  // Made anew when the service is created.
  std::unique_ptr<SaveData> saveData = std::make_unique<SaveData>();

  void OnServiceCreated() override;

 private:
  void RepairNextSpendAreaCost();
  // Saved values no setting can hold (a volume of NaN, a location no key names, a position off
  // every axis) take a usable value, each with a line naming its key and the value used.
  struct Defaults;
  void ReplaceUnusableValues(const Defaults& defaults);
};

}  // namespace Infrastructure::Services
