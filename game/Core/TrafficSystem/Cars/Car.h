#pragma once
// A customer's car: a pooled vehicle that drives its driver along the road graph into a car place
// and out again. It carries no looks (door animation, sounds, turning wheels, paint) yet, so
// getting in and out and driving animate nothing of the car itself.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/Core/TrafficSystem/Cars/CarBase.h"

namespace Core::Interactions {
class ActorHolder;
class Interactor;
}
namespace Core::Characters::Actors {
class Actor;
}

namespace Core::TrafficSystem {

class CarActorSlot;
class CarMovePathChecker;

class Car : public CarBase {
 public:
  Engine::Ptr<CarActorSlot> actorSlot;
  Engine::Ptr<CarMovePathChecker> movePathChecker;
  // The spot the driver walks back to.
  Engine::Ptr<::Core::Interactions::ActorHolder> actorsHolder;
  // The car's own trigger: the areas it drives through see its driver.
  Engine::Ptr<::Core::Interactions::Interactor> interactor;

  ::Core::Interactions::ActorHolder* ActorsHolder() const { return actorsHolder.get(); }
  CarMoveControllerBase* MoveController() const { return moveController.get(); }
  // The driver.
  ::Core::Characters::Actors::Actor* Actor() const;
  void SetActor(::Core::Characters::Actors::Actor* actor);

  void OnValidate() override;
  void Init() override;
  // The driver, when there is one, is despawned with its car.
  void Despawn() override;
  bool IsMovementAvailable() const override;

  // Seats the actor as this car's driver.
  void InitCharacter(::Core::Characters::Actors::Actor* actor);
  // The customer into the seat, its trigger off.
  void EnterToCar(::Core::Characters::Actors::Actor* actor);
  // The customer out of the car, its trigger on again.
  void ExitFromCar(::Core::Characters::Actors::Actor* actor);

  void Awake() override;

 private:
  Engine::Ptr<::Core::Characters::Actors::Actor> actor_;
};

}  // namespace Core::TrafficSystem
