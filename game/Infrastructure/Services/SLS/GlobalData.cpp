#include "game/Infrastructure/Services/SLS/GlobalData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/dotnet/Format.h"
#include "game/Infrastructure/Saves/ValueRange.h"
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

struct GlobalData::Defaults {
  float music, sounds;
  LocationKey location;
  Engine::Vector3 spawnpoint;
};

void GlobalData::OnServiceCreated() {
  saveData = std::make_unique<SaveData>();
  SaveData& d = *saveData;

  const std::string applicationVersion = Engine::Application::version();
  DataTransferHelper::TransferData(d.saveDataTable, d.installedVersions, applicationVersion);
  const Defaults defaults{d.musicSettings.value(), d.soundsSettings.value(), d.lastLocation.value(),
                          d.playerSpawnpoint.value()};
  for (auto* entry : d.saveDataTable) entry->Load();
  ReplaceUnusableValues(defaults);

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

namespace {
void LogReplaced(const std::string& key, const std::string& held, const char* why, const std::string& used) {
  Engine::Log::Warning("Saved \"" + key + "\" holds " + held + ", which is " + why + "; " + used + " is used.");
}
std::string Text(const Engine::Vector3& v) { return Engine::Format("({0}, {1}, {2})", v.x, v.y, v.z); }

void ReplaceVolume(Core::Infrastructure::Saves::StoredValue<float>& entry, float byDefault) {
  const float v = entry.value();
  if (v >= 0.0f && v <= 1.0f) return;
  const float used = std::isnan(v) ? byDefault : std::clamp(v, 0.0f, 1.0f);
  LogReplaced(entry.uniqueID, Engine::Format("{0}", v), "no volume from 0 to 1", Engine::Format("{0}", used));
  entry.SetValue(used);
}
}  // namespace

void GlobalData::ReplaceUnusableValues(const Defaults& defaults) {
  SaveData& d = *saveData;
  ReplaceVolume(d.musicSettings, defaults.music);
  ReplaceVolume(d.soundsSettings, defaults.sounds);
  const LocationKey location = d.lastLocation.value();
  if (ToString(location) == std::to_string(static_cast<int>(location))) {
    LogReplaced(d.lastLocation.uniqueID, ToString(location), "no location", ToString(defaults.location));
    d.lastLocation.SetValue(defaults.location);
  }
  // Levels start at 1; one far below would overflow the distance to the level-priced amounts.
  int level = d.playerLevel.value();
  if (!Core::Infrastructure::Saves::KeepInRange(Core::Infrastructure::Saves::SavedSource(d.playerLevel.uniqueID), "currentValue",
                                                level, 1, std::numeric_limits<int>::max(), 1))
    d.playerLevel.SetValue(level);
  const Engine::Vector3 p = d.playerSpawnpoint.value();
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
    LogReplaced(d.playerSpawnpoint.uniqueID, Text(p), "no position", Text(defaults.spawnpoint));
    d.playerSpawnpoint.SetValue(defaults.spawnpoint);
  }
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
