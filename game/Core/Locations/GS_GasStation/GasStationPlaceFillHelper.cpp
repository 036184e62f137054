/*
 * Places a car in a pump's slot with the same Reserve and EnterToSlot steps the cars spawner uses,
 * skipping the drive between them.
 */
#include "game/Core/Locations/GS_GasStation/GasStationPlaceFillHelper.h"

#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarMoveControllerBase.h"
#include "game/Core/TrafficSystem/Cars/CarSlot.h"

namespace Core::LocationFillSystem {

bool GasStationPlaceFillHelper::IsCanFill() const {
  auto* pump = Place();
  return pump && pump->IsActive() && pump->CarSlot() && pump->CarSlot()->IsEmpty();
}

void GasStationPlaceFillHelper::Fill(::Core::TrafficSystem::Car* car) {
  if (!car) return;
  if (!IsCanFill()) {
    car->Despawn();
    return;
  }
  auto* pump = Place();
  ::Core::TrafficSystem::CarSlot* slot = pump->CarSlot();
  // EnterToSlot is given no car, so the slot must be told which one it holds beforehand.
  slot->Reserve(car);
  if (pump->PathNode() && car->MoveController()) car->MoveController()->SetPositionOnPath(pump->PathNode(), 1.0f);
  slot->EnterToSlot();
}

}  // namespace Core::LocationFillSystem
