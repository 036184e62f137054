/*
 * Decides whether a bay can take a car and places a spawned one there, or despawns it.
 */
#include "game/Core/Locations/LocationFillSystem/CarPlaceFillHelper.h"
#include "game/Core/Locations/LocationFillSystem/CarsLocationFillHelper.h"
#include "game/Core/TrafficSystem/Cars/CarMoveControllerBase.h"

namespace Core::LocationFillSystem {

bool CarPlaceFillHelper::IsCanFill() const {
  const auto* place = Place();
  return place && place->IsActive() && place->carSlot->IsEmpty();
}

void CarPlaceFillHelper::Fill(::Core::TrafficSystem::Car* car) {
  if (!car) return;
  // Checked again because a weighted bay can be drawn several times in one fill; the later cars
  // end here.
  if (!IsCanFill()) {
    car->Despawn();
    return;
  }
  ::Core::TrafficSystem::CarSlot* slot = Place()->carSlot.get();
  slot->Reserve(car);
  if (auto* mover = car->MoveController()) mover->SetPositionOnPath(Place()->enterPathNode.get(), normalizedSpawnDistance);
  slot->EnterToSlot();
}

}  // namespace Core::LocationFillSystem
