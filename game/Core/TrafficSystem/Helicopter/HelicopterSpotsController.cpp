#include "game/Core/TrafficSystem/Helicopters/HelicopterSpotsController.h"

#include "game/Infrastructure/Services/Service.h"

namespace Core::TrafficSystem {

void HelicopterSpotsController::ManualAwake() {
  ::Infrastructure::Services::Service::Register<HelicopterSpotsController>(this);
}

}  // namespace Core::TrafficSystem
