#include "game/Core/TaskSystem/Tasks/Helicopter_Task/HelicopterPadTarget.h"

#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsController.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Tasks {

void HelicopterPadTarget::FindPad() {
  ::Infrastructure::Services::Service::SetTo(helicopterSpotsController);
  helicopterMountSpot = helicopterSpotsController->GetSpotById(targetSpotID);
}

Engine::Transform* HelicopterPadTarget::BoardingArea() const {
  auto* area = helicopterMountSpot ? helicopterMountSpot->InteractableArea() : nullptr;
  return area ? area->transform() : nullptr;
}

}  // namespace Core::TaskSystem::Tasks
