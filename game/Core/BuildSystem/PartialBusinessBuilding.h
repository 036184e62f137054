#pragma once
// A business built on the city map part by part (the zoo). Its parts are offered one at a time in
// list order; once the last is applied the business counts as built, which is saved and final, and
// the city buys the matching business building. Part rows (build times, skip terms) can be
// replaced from the remote section "ZooBuildingData".
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "game/Core/BuildSystem/BuildingPartData.h"

namespace Core::Effects {
class EffectBase;
}
namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::BuildSystem {

class BuildingPart;

class PartialBusinessBuilding : public Engine::Behaviour {
 public:
  static constexpr const char* kTag = "PartialBusiness";

  struct SaveData {
    bool isBuildCompleted = false;
    int showedTimerAnalyticsNumID = 0;
    int skippedTimerAnalyticsNumID = 0;
    int finishedTimerAnalyticsNumID = 0;
    ENGINE_JSON_FIELDS(SaveData, isBuildCompleted, showedTimerAnalyticsNumID, skippedTimerAnalyticsNumID,
                       finishedTimerAnalyticsNumID)
  };
  struct RemoteData {
    std::vector<BuildingPartData> buildingPartsData;
    ENGINE_JSON_FIELDS(RemoteData, buildingPartsData)
  };

  std::string uniqueID;
  // In build order.
  std::vector<Engine::Ptr<BuildingPart>> buildingParts;
  std::vector<Engine::Ptr<Engine::GameObject>> showAfterBuild;
  std::vector<Engine::Ptr<Engine::GameObject>> hideAfterBuild;
  std::vector<Engine::Ptr<::Core::Effects::EffectBase>> afterBuildEffects;
  // The authored part rows.
  RemoteData remoteData;
  // Scene events.
  Engine::Event<PartialBusinessBuilding*> onComplete;
  Engine::Event<PartialBusinessBuilding*> onCompleteImmediately;

  SaveData saveData;
  ::Infrastructure::Services::GlobalData* globalData = nullptr;
  bool isLoaded = false;

  const std::string& UniqueID() const { return uniqueID; }
  bool IsCompleted() const { return saveData.isBuildCompleted; }

  // Reads the saved record once per scene life.
  void Load();
  // Authoring: the current part rows as JSON.
  std::string GetJson() const;
  // The authored rows with the remote rows of the same id in their place.
  static RemoteData MergeRemote(const RemoteData& authored, const std::string& remoteJson);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Save();
  void ShowBuilt();
  void WaitForNextPart();
  const std::string& CurrentTileID() const;
  void Part_OnBuildStart(BuildingPart* part);
  void Part_OnBuildComplete(BuildingPart* part);
  void Part_OnBuildSkipped(BuildingPart* part);
};

}  // namespace Core::BuildSystem
