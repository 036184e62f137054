#pragma once
// The shape the building-part waits share: complete at start when the part is already far enough,
// otherwise listen to one event of the part and to its loaded-as-built event, releasing both before
// completing.
#include "game/Core/BuildSystem/BuildingPart.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core {

class WaitBuildingPartTaskBase : public ::Core::TaskSystem::BasicTask {
 public:
  using TaskBase = ::Core::TaskSystem::TaskBase;
  using BuildingPart = ::Core::BuildSystem::BuildingPart;

  Engine::Ptr<BuildingPart> buildingPart;

  void StartTask() override;
  void CompleteTask() override { Release(); }
  void ManualOnDestroy() override { Release(); }

 protected:
  virtual bool IsReached(const BuildingPart& part) const = 0;
  // The part's own event besides onBuildCompleteImmediately.
  virtual Engine::Event<BuildingPart*>& WatchedEvent(BuildingPart& part) const = 0;

 private:
  void BuildingPart_OnEvent(BuildingPart* part);
  void Release();
};

}  // namespace Core
