#pragma once
// A car-service bay: one parking slot at the end of a road path. For now it carries what a
// location's car fill needs of it: the slot, the path in, and whether the bay is in use.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/Core/TrafficSystem/Cars/CarSlot.h"
#include "game/Core/TrafficSystem/Path/PathNode.h"

namespace Core::CarService {

class CarPlaceBase : public Engine::Behaviour {
 public:
  // The node at which a car arrives in the place.
  Engine::Ptr<::Core::TrafficSystem::PathNode> enterPathNode;
  // The single parking slot.
  Engine::Ptr<::Core::TrafficSystem::CarSlot> carSlot;

  // The slot's object is active in the hierarchy; a bay without a slot is never in use.
  virtual bool IsActive() const { return carSlot && carSlot->gameObject()->activeInHierarchy(); }
};

}  // namespace Core::CarService
