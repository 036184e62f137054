#include "game/Core/TrafficSystem/Cars/Car.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/TrafficSystem/Cars/CarActorSlot.h"
#include "game/Core/TrafficSystem/Cars/CarAnimator.h"
#include "game/Core/TrafficSystem/Cars/CarAssembly.h"
#include "game/Core/TrafficSystem/Cars/CarAudio.h"
#include "game/Core/TrafficSystem/Cars/CarMaterialChanger.h"
#include "game/Core/TrafficSystem/Cars/CarMovePathChecker.h"
#include "game/Core/TrafficSystem/Cars/CarVfxHolder.h"
#include "game/Core/TrafficSystem/Cars/CarWheelsRotator.h"

namespace Core::TrafficSystem {

using ActorT = ::Core::Characters::Actors::Actor;

ActorT* Car::Actor() const { return actor_.get(); }

void Car::SetActor(ActorT* actor) { actor_ = actor; }

void Car::Awake() {
  OnValidate();
  CarBase::Awake();
}

void Car::OnValidate() {
  CarBase::OnValidate();
  if (!animator) animator = GetComponentInChildren<CarAnimator>(true);
  if (!audioPlayer) audioPlayer = GetComponentInChildren<CarAudio>(true);
  if (!vfxHolder) vfxHolder = GetComponentInChildren<CarVfxHolder>(true);
  if (!actorSlot) actorSlot = GetComponentInChildren<CarActorSlot>(true);
  if (!materialChanger) materialChanger = GetComponentInChildren<CarMaterialChanger>(true);
  if (!carWheelsRotator) carWheelsRotator = GetComponentInChildren<CarWheelsRotator>(true);
  if (!assembly) assembly = GetComponentInChildren<CarAssembly>(true);
  if (!movePathChecker) movePathChecker = GetComponentInChildren<CarMovePathChecker>(true);
  if (!actorsHolder) actorsHolder = GetComponentInChildren<::Core::Interactions::ActorHolder>(true);
  if (!interactor) interactor = GetComponentInChildren<::Core::Interactions::Interactor>(true);
}

void Car::Init() {
  InvokeOnInitialized();
  if (interactor) {
    interactor->Init([this]() -> ::Core::Interactions::Interactor::Character* { return actor_.get(); });
  }
}

void Car::Despawn() {
  if (ActorT* driver = actor_.get(); driver && driver->TaskManager()) driver->TaskManager()->SetDespawnTask();
  CarBase::Despawn();
}

bool Car::IsMovementAvailable() const {
  const bool pathFree = !movePathChecker || movePathChecker->IsPathFree();
  return pathFree && IsCanMove();
}

void Car::InitCharacter(ActorT* actor) {
  actor_ = actor;
  if (!actor) return;
  actor->CurrentCar = this;
  if (actor->Interactor()) actor->Interactor()->Disable();
  if (actorSlot) actorSlot->SetActor(actor);
}

void Car::EnterToCar(ActorT* actor) {
  if (!actor) return;
  if (animator) animator->PlayEnterToCarAnimation();
  if (audioPlayer) audioPlayer->PlayEnterToCarSound();
  // The seat is the driver's seat; a car without one seats the customer at its holder's first spot.
  Engine::Transform* seat = actorSlot && actorSlot->sitPlace ? actorSlot->sitPlace.get() : nullptr;
  if (!seat && actorsHolder && !actorsHolder->Slots().empty() && actorsHolder->Slots().front()) {
    seat = actorsHolder->Slots().front()->transform();
  }
  if (seat) actor->transform()->SetParent(seat, true);
  Engine::Tweening::DOScale(*actor->transform(), 1.0f, 1.0f).SetEase(Engine::Tweening::Ease::Linear);
  if (ActorT* driver = actor_.get(); driver && driver->Interactor()) driver->Interactor()->Disable();
  else if (actor->Interactor()) actor->Interactor()->Disable();
}

void Car::ExitFromCar(ActorT* actor) {
  if (!actor) return;
  if (animator) animator->PlayExitFromCarAnimation();
  if (audioPlayer) audioPlayer->PlayExitFromCarSound();
  actor->transform()->SetParent(nullptr, true);
  Engine::Tweening::DOScale(*actor->transform(), 1.0f, 1.0f).SetEase(Engine::Tweening::Ease::Linear);
  if (ActorT* driver = actor_.get(); driver && driver->Interactor()) driver->Interactor()->Enable();
  else if (actor->Interactor()) actor->Interactor()->Enable();
}

}  // namespace Core::TrafficSystem
