#include "game/Infrastructure/Services/SLS/GlobalData.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Infrastructure/Services/SLS/DataTransferHelper.h"

namespace Infrastructure::Services {

const char* const GlobalData::kRemoteBusinessFreezeDefault =
    R"({"businessesRemote":[)"
    R"({"businessUniqueID":"CT_building_H1","cityPlacementKey":1,"requiredStars":0},)"
    R"({"businessUniqueID":"CT_building_C1","cityPlacementKey":2,"requiredStars":9},)"
    R"({"businessUniqueID":"CT_building_GS","cityPlacementKey":3,"requiredStars":48},)"
    R"({"businessUniqueID":"CT_Helicopter","cityPlacementKey":4,"requiredStars":98},)"
    R"({"businessUniqueID":"CT_building_CS","cityPlacementKey":5,"requiredStars":99},)"
    R"({"businessUniqueID":"CT_building_BS","cityPlacementKey":6,"requiredStars":152},)"
    R"({"businessUniqueID":"CT_building_PO","cityPlacementKey":7,"requiredStars":203},)"
    R"({"businessUniqueID":"CT_building_RS","cityPlacementKey":8,"requiredStars":286},)"
    R"({"businessUniqueID":"CT_building_CF","cityPlacementKey":9,"requiredStars":373})"
    R"(]})";

// Out of line: destroying every stored entry (and their JSON code) is compiled once, here.
GlobalData::SaveData::~SaveData() = default;

GlobalData::SaveData::SaveData() : remoteBusinessFreeze(kRemoteBusinessFreezeDefault, "RemoteBusinessFreeze") {
  saveDataTable = {&lastLocation,
                   &playerLevel,
                   &musicSettings,
                   &soundsSettings,
                   &vibrationSettings,
                   &purchasedBusinesses,
                   &completedBusinesses,
                   &savedStars,
                   &selectedPerson,
                   &isPersonSelected,
                   &playerName,
                   &playerEquippedSkin,
                   &playerOwnedSkins,
                   &playerEquippedAccessories,
                   &playerOwnedAccessories,
                   &purchasedIAPProducts,
                   &upgradeVisualSelectedCount,
                   &currentSpendAreaData,
                   &playerSpawnpoint,
                   &playerIsland,
                   &installedVersions,
                   &qualitySettings,
                   &autoQualitySettings,
                   &isFirstInterstitialDisplayed,
                   &nextSpendAreaCost,
                   &currentSpendAreaId};
}

void GlobalData::ResetStartupSwitches() {
  defaultHeroEditor = PersonType::None;
  defaultLocationEditor = LocationKey::None;
  hideAllProgressBarsEditor = false;
  thirdPersonCameraEditor = false;
  isOfflineIncomeEnabledEditor = true;
  areOffersEnabled = true;
  autoStyleSelect = false;
  autoAssistantSelect = false;
}

void GlobalData::OnServiceCreated() {
  saveData = std::make_unique<SaveData>();
  SaveData& d = *saveData;

  const std::string applicationVersion = Engine::Application::version();
  DataTransferHelper::TransferData(d.saveDataTable, d.installedVersions, applicationVersion);
  for (auto* entry : d.saveDataTable) entry->Load();

  if (defaultHeroEditor != PersonType::None) {
    d.isPersonSelected.SetValue(true);
    d.selectedPerson.SetValue(defaultHeroEditor);
  }

  if (!d.installedVersions.Contains(applicationVersion)) {
    d.installedVersions.Add(applicationVersion);
    Engine::Log::Info("App version " + applicationVersion + " has been added to saved data.");
  }

  RepairNextSpendAreaCost();
}

void GlobalData::RepairNextSpendAreaCost() {
  SaveData& d = *saveData;
  if (d.nextSpendAreaCost.value().value != static_cast<uint64_t>(nextSpendAreaDefaultCost)) return;
  if (d.completedBusinesses.Count() == 0) return;
  static constexpr std::pair<LocationKey, uint64_t> kCostAfter[] = {
      {LocationKey::H1_HotDog_Truck, 200},       {LocationKey::C1_Coffee_House, 600},
      {LocationKey::GS_Gas_Station, 4800},       {LocationKey::CS_Car_Service, 75000},
      {LocationKey::BS_Beauty_Salon, 3500000},   {LocationKey::PO_Post_Office, 35000000},
  };
  const LocationKey last = d.completedBusinesses.items->back();
  for (const auto& [business, amount] : kCostAfter) {
    if (business == last) {
      d.nextSpendAreaCost.SetValue({Currencies::CurrencyType::BlueMoney, amount});
      return;
    }
  }
}

}  // namespace Infrastructure::Services
