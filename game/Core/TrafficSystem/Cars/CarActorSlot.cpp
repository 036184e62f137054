#include "game/Core/TrafficSystem/Cars/CarActorSlot.h"

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"

namespace Core::TrafficSystem {

void CarActorSlot::SetActor(::Core::Characters::Actors::Actor* actor) {
  currentActor = actor;
  if (!actor) return;
  if (actor->Mover()) actor->Mover()->DisableNavMeshAgent();
  if (actor->AnimatorController()) actor->AnimatorController()->PlayIdleCarAnimation();
  Engine::Transform* seat = sitPlace ? sitPlace.get() : transform();
  actor->transform()->SetParent(seat, false);
  actor->transform()->SetLocalPosition(Engine::Vec3::zero);
  actor->transform()->SetLocalRotation(Engine::Quat::identity);
  actor->transform()->SetLocalScale(Engine::Vec3::one);
}

}  // namespace Core::TrafficSystem
