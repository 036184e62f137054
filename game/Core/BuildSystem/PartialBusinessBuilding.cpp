/*
 * Runs a building that is bought and built part by part, and keeps its progress in one saved
 * record. Start hooks the part events, loads the record, gives each part its data row, and then
 * shows the finished building, leaves a running part to continue, or offers the next one. From
 * there the parts drive everything: their start, skip and complete events advance the saved
 * counters, send analytics and lead to the next offer. When the last part is built, the completion
 * flag is saved and the finished look appears.
 */
#include "game/Core/BuildSystem/PartialBusinessBuilding.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/BuildSystem/BuildingPart.h"
#include "game/Core/Effects/EffectBase.h"
#include "game/Infrastructure/Analytics/AnalyticsHelper.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"
#include "sdk/RemoteGameConfig.h"

namespace Core::BuildSystem {

namespace Svc = ::Infrastructure::Services;
using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Infrastructure::Analytics::AnalyticsHelper;

void PartialBusinessBuilding::Load() {
  // Start calls this too, so an earlier call from outside is fine. A second read would replace the
  // record in memory with the stored one.
  if (isLoaded) return;
  isLoaded = true;
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
}

void PartialBusinessBuilding::Save() { SaveLoadSystem::Save(uniqueID, saveData); }

std::string PartialBusinessBuilding::GetJson() const { return Engine::RecordJson::ToJson(remoteData); }

PartialBusinessBuilding::RemoteData PartialBusinessBuilding::MergeRemote(const RemoteData& authored,
                                                                         const std::string& remoteJson) {
  RemoteData merged = authored;
  if (remoteJson.empty()) return merged;
  RemoteData remote;
  if (!Engine::RecordJson::FromJsonOverwrite(remoteJson, remote)) {
    Engine::Log::Error("ZooBuildingData is not a valid part table; the authored part rows are kept.");
    return merged;
  }
  // The loop walks the authored rows, so remote data can replace a row but not add or remove one.
  // With authored rows A and B and remote rows B and C, the result is the authored A and the
  // remote B; C is ignored. A match replaces the whole row, not single fields.
  for (auto& row : merged.buildingPartsData) {
    auto it = std::find_if(remote.buildingPartsData.begin(), remote.buildingPartsData.end(),
                           [&row](const BuildingPartData& r) { return r.uniqueID == row.uniqueID; });
    if (it != remote.buildingPartsData.end()) row = *it;
  }
  return merged;
}

void PartialBusinessBuilding::Start() {
  if (Svc::Service::Has<Svc::GlobalData>()) globalData = Svc::Service::Get<Svc::GlobalData>();
  // Handlers go on before the parts are initialised, so an event raised from Init onwards is
  // heard.
  for (const auto& part : buildingParts) {
    if (!part) continue;
    part->onBuildStart.Add(this, &PartialBusinessBuilding::Part_OnBuildStart);
    part->onBuildComplete.Add(this, &PartialBusinessBuilding::Part_OnBuildComplete);
    part->OnBuildSkipped.Add(this, &PartialBusinessBuilding::Part_OnBuildSkipped);
  }
  // The record must be in memory before any part is initialised: the handlers raise its counters
  // and save it whole, which on an unread record would overwrite the stored progress.
  Load();
  const RemoteData rows = MergeRemote(remoteData, RemoteGameConfig::TextOf(Orvanta::remoteConfig().ZooBuildingData));
  for (const auto& part : buildingParts) {
    if (!part) continue;
    auto it = std::find_if(rows.buildingPartsData.begin(), rows.buildingPartsData.end(),
                           [&part](const BuildingPartData& r) { return r.uniqueID == part->uniqueID; });
    if (it == rows.buildingPartsData.end()) {
      Engine::Log::Error("PartialBusinessBuilding " + uniqueID + " has no part row for " + part->uniqueID + ".", this);
      // A part without a row is still initialised, with a row holding just its id, so it keeps its
      // place in the build order.
      part->Init(BuildingPartData{part->uniqueID});
    } else {
      part->Init(*it);
    }
  }
  // The saved flag decides here, not the state of the parts, so a finished building stays
  // finished. Listeners get the separate immediate event and can tell loading from completing
  // during play.
  if (saveData.isBuildCompleted) {
    ShowBuilt();
    onCompleteImmediately.Invoke(this);
    return;
  }
  // A part in progress resumes by itself.
  if (std::any_of(buildingParts.begin(), buildingParts.end(), [](const auto& p) { return p && p->IsBuildInProgress(); }))
    return;
  WaitForNextPart();
}

void PartialBusinessBuilding::WaitForNextPart() {
  // Offers the first part not yet purchased and stops there. A part that is purchased but still
  // being built is passed over, which is why Start looks for a build in progress before calling
  // this. With all parts purchased nothing happens.
  for (const auto& part : buildingParts) {
    if (part && !part->IsPurchased()) {
      part->WaitForPurchase();
      return;
    }
  }
}

void PartialBusinessBuilding::ShowBuilt() {
  for (const auto& go : hideAfterBuild)
    if (go) go->SetActive(false);
  for (const auto& go : showAfterBuild)
    if (go) go->SetActive(true);
  for (const auto& effect : afterBuildEffects)
    if (effect) effect->Play();
}

const std::string& PartialBusinessBuilding::CurrentTileID() const {
  // The return type is a reference, so the fallback has to be a static that outlives the call.
  static const std::string none;
  return globalData ? globalData->saveData->currentSpendAreaId.value() : none;
}

void PartialBusinessBuilding::Part_OnBuildStart(BuildingPart* part) {
  // The number is raised and saved before it is sent, so a restart does not use it again; the
  // first timer shown on a new record reports 1.
  saveData.showedTimerAnalyticsNumID += 1;
  Save();
  AnalyticsHelper::businessTimer.Showed(saveData.showedTimerAnalyticsNumID, part ? part->UniqueID() : "", CurrentTileID());
}

void PartialBusinessBuilding::Part_OnBuildSkipped(BuildingPart* part) {
  saveData.skippedTimerAnalyticsNumID += 1;
  Save();
  AnalyticsHelper::businessTimer.Skipped(saveData.skippedTimerAnalyticsNumID, part ? part->UniqueID() : "", CurrentTileID());
}

void PartialBusinessBuilding::Part_OnBuildComplete(BuildingPart* part) {
  WaitForNextPart();
  // Empty list entries count as built, otherwise one unfilled slot would keep the building from
  // ever completing.
  const bool allBuilt = std::all_of(buildingParts.begin(), buildingParts.end(),
                                    [](const auto& p) { return !p || p->IsBuildCompleted(); });
  // The flag check lets completion run once. It is saved before the listeners are called, so the
  // finished state is already stored when they react.
  if (allBuilt && !saveData.isBuildCompleted) {
    saveData.isBuildCompleted = true;
    Save();
    ShowBuilt();
    onComplete.Invoke(this);
  }
  // Counts each finished part, not just the last one, so this sits outside the completion branch
  // and needs its own save.
  saveData.finishedTimerAnalyticsNumID += 1;
  Save();
  AnalyticsHelper::businessTimer.Finished(saveData.finishedTimerAnalyticsNumID, part ? part->UniqueID() : "",
                                           CurrentTileID());
}

void PartialBusinessBuilding::OnDestroy() {
  for (const auto& part : buildingParts) {
    if (!part) continue;
    part->onBuildStart.RemoveAll(this);
    part->onBuildComplete.RemoveAll(this);
    part->OnBuildSkipped.RemoveAll(this);
  }
}

}  // namespace Core::BuildSystem
