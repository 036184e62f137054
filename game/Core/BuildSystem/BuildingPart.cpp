#include "game/Core/BuildSystem/BuildingPart.h"

#include "game/Infrastructure/Saves/SaveLoadSystem.h"

namespace Core::BuildSystem {

using ::Core::Infrastructure::Saves::SaveLoadSystem;

void BuildingPart::Init() {
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  if (saveData.isBuildCompleted) onBuildCompleteImmediately.Invoke(this);
}

void BuildingPart::Save() { SaveLoadSystem::Save(uniqueID, saveData); }

void BuildingPart::StartBuild() {
  if (saveData.isBuildInProgress || saveData.isBuildCompleted) return;
  saveData.isBuildInProgress = true;
  Save();
  onBuildStart.Invoke(this);
}

void BuildingPart::EndTimer() {
  if (!hasTimer || isTimerEnd) return;
  isTimerEnd = true;
  OnTimerEnd.Invoke(this);
}

void BuildingPart::CompleteBuild() {
  if (saveData.isBuildCompleted) return;
  saveData.isBuildCompleted = true;
  Save();
  onBuildComplete.Invoke(this);
}

}  // namespace Core::BuildSystem
