#include "game/Core/Businesses/StuffBuilder.h"

namespace Core {

void StuffBuilder::ShowBuilt(bool built) {
  for (const auto& go : objectsToShow)
    if (go) go->SetActive(built);
  for (const auto& go : objectsToHide)
    if (go) go->SetActive(!built);
}

void StuffBuilder::ManualStart() {
  ShowBuilt(isBuilded);
  if (isBuilded) onBuildImmediately_.Invoke(this);
}

void StuffBuilder::Build() {
  if (isBuilded) return;
  isBuilded = true;
  ShowBuilt(true);
  onBuildComplete_.Invoke(this);
}

bool StuffBuilder::TryAutoBuild(RoomBuildStage buildStage) {
  if (!isAutoBuildOnRoomBuilded || isBuilded || buildStage != roomBuildStage) return false;
  Build();
  return true;
}

}  // namespace Core
