/*
 * Joins the parts of one character and turns their events into animation, pose and callbacks.
 * Awake fills the references, hands the actor to its interactor and task manager, and registers it
 * with the mover, whose frame call then feeds the walk animation. A car trip has two halves:
 * EnterCar or ExitCar stores a callback and starts the animation, and the matching animation-end
 * handler finishes the trip. Item holder events switch the carry pose.
 */
#include "game/Core/Characters/Actors/Actor.h"

#include "engine/tween/TransformTweens.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/AnimationEventsHandler.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterIKController.h"
#include "game/Core/Characters/CharacterItemHolder.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Interactable/ActorHolder.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/Tools/Tool.h"
#include "game/Core/Interactions/Interactor.h"
#include "game/Core/Skins/SkinData.h"
#include "game/Core/TrafficSystem/Cars/Car.h"

namespace Core::Characters::Actors {

void Actor::Awake() {
  if (!taskManager) taskManager = GetComponent<ActorTaskManager>();
  if (!mover) mover = GetComponent<ActorMover>();
  if (!animator) animator = GetComponentInChildren<CharacterAnimatorController>(true);
  if (!characterVisual) characterVisual = GetComponentInChildren<::Core::Characters::CharacterModel>(true);
  if (!interactor) interactor = GetComponentInChildren<::Core::Interactions::Interactor>(true);
  if (!itemsHolder) itemsHolder = GetComponentInChildren<::Core::Characters::CharacterItemHolder>(true);
  if (!ikController) ikController = GetComponentInChildren<::Core::Characters::CharacterIKController>(true);
  if (itemsHolder) {
    itemsHolder->OnFirstItemAdded.Add(this, &Actor::ItemsHolder_OnFirstItemAdded);
    itemsHolder->OnLastItemRemoved.Add(this, &Actor::ItemsHolder_OnLastItemRemoved);
  }
  if (interactor) interactor->Init(static_cast<IInteractableObject*>(this));
  if (taskManager) taskManager->Init(this);
  // Only a customer with an animation rig has anything to feed each frame.
  if (animator && mover) mover->SetFrameListener(this);
}

void Actor::OnMoverFrame() {
  if (animator) animator->PlayMoveAnimation(mover->GetRelativeSpeed(), mover->IsMoving());
}

// Tweens aimed at this transform, the mover's turn among them, must not go on moving a disabled
// actor.
void Actor::OnDisable() { Engine::Tweening::DOKill(*transform()); }

void Actor::OnDestroy() {
  // The mover calls its listener every frame, so it has to let go of this actor before the actor
  // is gone.
  if (mover) mover->SetFrameListener(nullptr);
  if (!itemsHolder) return;
  itemsHolder->OnFirstItemAdded.Remove(this, &Actor::ItemsHolder_OnFirstItemAdded);
  itemsHolder->OnLastItemRemoved.Remove(this, &Actor::ItemsHolder_OnLastItemRemoved);
}

bool Actor::IsMoving() const { return mover && mover->IsMoving(); }

::Core::InteractableItems::ItemHolderBase* Actor::ItemsHolder() const { return itemsHolder.get(); }

void Actor::Init(const ::SkinData& skin, PersonType heroType) {
  CharacterSexType = heroType;
  if (characterVisual) characterVisual->SetSkin(skin);
  OnInited.Invoke();
}

void Actor::Init() { OnInited.Invoke(); }

void Actor::MoveToCar(::Core::TrafficSystem::Car* car, std::function<void()> callback) {
  CurrentCar = car;
  // CurrentCar is already set at this point, even to null; when a part is missing no walk is
  // started and the callback is not run.
  if (!car || !car->ActorsHolder() || !taskManager) return;
  taskManager->SetDestinationTask(car->ActorsHolder()->GetEmptySlot().get(), true, std::move(callback));
}

void Actor::EnterCar(std::function<void()> callback) {
  onEnterToCarCallback = std::move(callback);
  // Subscribed before the animation is started, so its end cannot be missed. The stored callback
  // is run from that event, so it needs an animator with an events handler.
  if (animator && animator->EventsHandler()) {
    animator->EventsHandler()->OnEnterCarAnimationEnd.Add(this, &Actor::EventsHandler_OnEnterCarAnimationEnd);
  }
  if (animator) animator->PlayEnterToCarAnimation();
  if (auto* car = CurrentCar.get()) car->EnterToCar(this);
}

void Actor::ExitCar(std::function<void()> callback) {
  onExitFromCarCallback = std::move(callback);
  if (animator && animator->EventsHandler()) {
    animator->EventsHandler()->OnExitCarAnimationEnd.Add(this, &Actor::EventsHandler_OnExitCarAnimationEnd);
  }
  if (animator) animator->PlayExitFromCarAnimation();
  if (auto* car = CurrentCar.get()) car->ExitFromCar(this);
}

void Actor::EventsHandler_OnEnterCarAnimationEnd() {
  if (animator && animator->EventsHandler()) {
    // Each trip subscribes anew; without this removal a second trip would run the handler twice.
    animator->EventsHandler()->OnEnterCarAnimationEnd.Remove(this, &Actor::EventsHandler_OnEnterCarAnimationEnd);
  }
  // Taken out of the field before the call, so a callback that calls EnterCar again can store a
  // new one without it being cleared afterwards.
  auto callback = std::move(onEnterToCarCallback);
  onEnterToCarCallback = nullptr;
  if (callback) callback();
  SetTransformToModelPosition();
  OnEnterCar.Invoke(this);
}

void Actor::EventsHandler_OnExitCarAnimationEnd() {
  if (animator && animator->EventsHandler()) {
    animator->EventsHandler()->OnExitCarAnimationEnd.Remove(this, &Actor::EventsHandler_OnExitCarAnimationEnd);
  }
  // The pose comes first here, unlike on entering: the next line warps the agent to the root's
  // position, which must already be where the animation left the model.
  SetTransformToModelPosition();
  if (mover) mover->SetToNavMesh(transform()->position(), true);
  auto callback = std::move(onExitFromCarCallback);
  onExitFromCarCallback = nullptr;
  if (callback) callback();
  OnExitCar.Invoke(this);
}

void Actor::SetTransformToModelPosition() {
  if (!characterVisual) return;
  Engine::Transform* model = characterVisual->transform();
  if (model == transform()) return;
  // Both are read before the root moves, because moving the root carries a child model along. With
  // an unrotated root at (0,0,0) and its child model at local (2,0,0), the root goes to (2,0,0)
  // and the model's local offset to zero, so nothing jumps on screen.
  const Engine::Vector3 position = model->position();
  const Engine::Quaternion rotation = model->rotation();
  transform()->SetPosition(position);
  transform()->SetRotation(rotation);
  model->SetLocalPosition(Engine::Vec3::zero);
  model->SetLocalRotation(Engine::Quat::identity);
}

// Negative means no estimate: there is no mover, or the mover found no complete path.
float Actor::GetNeedTimeToMoveToPoint(const Engine::Vector3& pos) const {
  return mover ? mover->GetNeedTimeToMoveToPoint(pos) : -1.0f;
}

void Actor::ItemsHolder_OnFirstItemAdded(::Core::InteractableItems::ItemHolderBase*, ::Core::InteractableItems::Items::Item* item) {
  // A tool in the hand is no load: no carry pose.
  if (!item || dynamic_cast<::Core::InteractableItems::Tools::Tool*>(item)) return;
  if (ikController) {
    const Engine::Transform* bounds = item->Bounds();
    // Half the width of the item's bounds sets the hands apart: a scale of 0.6 gives 0.3, and an
    // item without bounds gives 0.
    ikController->EnableHandsCarryIK(bounds ? bounds->localScale().x * 0.5f : 0.0f);
  }
  if (animator) animator->PlayCarryAnimation(true);
}

void Actor::ItemsHolder_OnLastItemRemoved(::Core::InteractableItems::ItemHolderBase*, ::Core::InteractableItems::Items::Item*) {
  if (animator) animator->PlayCarryAnimation(false);
  if (ikController) ikController->DisableHandsCarryIK();
}

void Actor::InvokeOnDespawn() {
  // Whatever the customer carried leaves with it, before anyone hears of the despawn.
  if (itemsHolder) itemsHolder->RemoveAll();
  OnDespawn.Invoke(this);
  OnDespawn_static.Invoke(this);
}

}  // namespace Core::Characters::Actors
