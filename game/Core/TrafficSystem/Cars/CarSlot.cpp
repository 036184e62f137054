/*
 * Tracks the car assigned to a parking place and tells listeners when it is reserved, entered and
 * left.
 */
#include "game/Core/TrafficSystem/Cars/CarSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/Core/TrafficSystem/Cars/Car.h"

namespace Core::TrafficSystem {

std::string CarSlot::GrandparentName() const {
  Engine::Transform* parent = transform()->parent();
  Engine::Transform* grandparent = parent ? parent->parent() : nullptr;
  return grandparent ? grandparent->gameObject()->name() : std::string();
}

void CarSlot::Reserve(Car* car) {
  // Only reported: the new car still replaces the old one, and the event still goes out.
  if (!isEmpty) Engine::Log::Error("Reserved slot was overwritten. Trouble in " + GrandparentName(), gameObject());
  currentCar = car;
  isEmpty = false;
  OnSlotReserved.Invoke(this, car);
}

void CarSlot::EnterToSlot() { OnEnterToSlot.Invoke(this, currentCar.get()); }

void CarSlot::ExitFromSlot() {
  // Set before the null check, so the slot becomes free even when its car is already gone; in that
  // case no exit event follows.
  isEmpty = true;
  Car* car = currentCar.get();
  if (!car) {
    Engine::Log::Error("Something went wrong. CurrentCar is null in " + GrandparentName() + ".", gameObject());
    return;
  }
  lastCar = car;
  // Cleared before the event, so a listener may reserve the slot again at once without its new car
  // being wiped.
  currentCar = nullptr;
  OnExitFromSlot.Invoke(this, car);
}

}  // namespace Core::TrafficSystem
