#pragma once
// A customer's car: a pooled vehicle that drives its driver along the road graph into a car place
// and out again. Its looks (door and hood motion, sounds, effects, paint, wheels, parts) are
// children found by the editor's wiring; a car built without them drives all the same.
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
class CarAnimator;
class CarAssembly;
class CarAudio;
class CarMaterialChanger;
class CarMovePathChecker;
class CarVfxHolder;
class CarWheelsRotator;

class Car : public CarBase {
 public:
  Engine::Ptr<CarAnimator> animator;
  Engine::Ptr<CarAudio> audioPlayer;
  Engine::Ptr<CarVfxHolder> vfxHolder;
  Engine::Ptr<CarActorSlot> actorSlot;
  Engine::Ptr<CarMovePathChecker> movePathChecker;
  Engine::Ptr<CarMaterialChanger> materialChanger;
  Engine::Ptr<CarWheelsRotator> carWheelsRotator;
  Engine::Ptr<CarAssembly> assembly;
  // The spot the driver walks back to.
  Engine::Ptr<::Core::Interactions::ActorHolder> actorsHolder;
  // The car's own trigger: the areas it drives through see its driver.
  Engine::Ptr<::Core::Interactions::Interactor> interactor;

  CarAnimator* Animator() const { return animator.get(); }
  CarAudio* AudioPlayer() const { return audioPlayer.get(); }
  CarMaterialChanger* MaterialChanger() const { return materialChanger.get(); }
  CarWheelsRotator* WheelsRotator() const { return carWheelsRotator.get(); }
  CarAssembly* Assembly() const { return assembly.get(); }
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
  // The customer into the seat with the door's motion and sound, its trigger off.
  void EnterToCar(::Core::Characters::Actors::Actor* actor);
  // The customer out of the car with the door's motion and sound, its trigger on again.
  void ExitFromCar(::Core::Characters::Actors::Actor* actor);

  void Awake() override;

 private:
  Engine::Ptr<::Core::Characters::Actors::Actor> actor_;
};

}  // namespace Core::TrafficSystem
