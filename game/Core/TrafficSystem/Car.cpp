#include "game/Core/TrafficSystem/Car.h"

#include <algorithm>

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactions/Interactor.h"

namespace Core::TrafficSystem {

using ::Core::Characters::Actors::Actor;

void Car::Awake() {
  if (!actorsHolder) actorsHolder = GetComponentInChildren<::Core::Interactions::ActorHolder>(true);
}

void Car::EnterToCar(Actor* actor) {
  if (!actor) return;
  if (animator) animator->SetTrigger("Enter");
  if (enterSound) enterSound->Play();
  // The seat is the slot the customer walked to; the first seat for one placed by other means.
  Engine::Transform* seat = nullptr;
  if (actor->TaskManager() && actor->TaskManager()->currentSlot) seat = actor->TaskManager()->currentSlot->transform();
  if (!seat && actorsHolder && !actorsHolder->Slots().empty() && actorsHolder->Slots().front()) {
    seat = actorsHolder->Slots().front()->transform();
  }
  if (seat) {
    seated.emplace_back(actor, actor->transform()->parent());
    actor->transform()->SetParent(seat, false);
    actor->transform()->SetLocalPosition(Engine::Vec3::zero);
    actor->transform()->SetLocalRotation(Engine::Quat::identity);
  }
  if (actor->Interactor()) actor->Interactor()->Disable();
}

void Car::ExitFromCar(Actor* actor) {
  if (!actor) return;
  if (animator) animator->SetTrigger("Exit");
  if (exitSound) exitSound->Play();
  auto it = std::find_if(seated.begin(), seated.end(), [actor](const auto& entry) { return entry.first == actor; });
  if (it != seated.end()) {
    actor->transform()->SetParent(it->second.get(), true);
    seated.erase(it);
  }
  if (actor->Interactor()) actor->Interactor()->Enable();
}

}  // namespace Core::TrafficSystem
