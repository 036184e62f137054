#pragma once
// The one parking place of a car place: which car is assigned (from the moment it is reserved,
// not only once it has arrived) and the three moments the place reacts to.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Core::TrafficSystem {

class Car;

class CarSlot : public Engine::Behaviour {
 public:
  Engine::Ptr<Car> currentCar;
  Engine::Ptr<Car> lastCar;
  bool isEmpty = true;

  Engine::Event<CarSlot*, Car*> OnSlotReserved;
  Engine::Event<CarSlot*, Car*> OnEnterToSlot;
  Engine::Event<CarSlot*, Car*> OnExitFromSlot;

  Car* GetCar() const { return currentCar.get(); }
  bool IsEmpty() const { return isEmpty; }

  void Reserve(Car* car);
  // No argument, so that it can be a route's callback.
  void EnterToSlot();
  void ExitFromSlot();
  // Forgets the car only: no event, the slot stays as full or empty as it was.
  void ClearSlot() { currentCar = nullptr; }

 private:
  std::string GrandparentName() const;
};

}  // namespace Core::TrafficSystem
