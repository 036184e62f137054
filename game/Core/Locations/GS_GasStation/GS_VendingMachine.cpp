/*
 * Serves the front customer in two halves: MakeItem shakes the body and releases an item, and
 * TakeItem puts that item in his hand and sends him on. If no item has landed when the shake ends,
 * a routine keeps retrying the same drop. Work that finishes later holds Engine::Ptr copies and
 * tests them, since the machine, customer or item may be gone by then.
 */
#include "game/Core/Locations/GS_GasStation/GS_VendingMachine.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/CharacterAnimatorController.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/InteractableItems/ITakeableBehavior.h"
#include "game/Infrastructure/CoroutineRunner.h"

namespace Core::Interactable {

using namespace Engine::Tweening;
using Core::Infrastructure::CoroutineRunner;
using Core::InteractableItems::ITakeableBehavior;

void GS_VendingMachine::OnDestroy() { shakeTween.Kill(); }

void GS_VendingMachine::MakeItem(std::function<void(Item*)> callback) {
  Engine::Ptr<GS_VendingMachine> self = this;
  auto drop = [self, callback = std::move(callback)] {
    // The function runs either at once or when the shake completes, so the machine is tested
    // first.
    if (!self) return;
    if (self->TryDropLandedItem(callback)) return;
    // At most one wait runs per machine: a newer request replaces the older one, whose callback is
    // then not called.
    CoroutineRunner::StopRoutine(self->waitItemRoutine, self.get());
    self->waitItemRoutine = CoroutineRunner::StartRoutine(self->WaitLandedItem(callback), self.get());
  };
  if (!vendingMachineBody) {
    drop();
    return;
  }
  // Completing the old shake, not just stopping it, brings the body back to its resting scale
  // before a new shake starts from there.
  shakeTween.Kill(true);
  shakeTween = DOShakeScale(*vendingMachineBody, shakeTime, shakeScale, 10, 90.0f).OnComplete(std::move(drop)).SetLink(*this);
}

bool GS_VendingMachine::TryDropLandedItem(const std::function<void(Item*)>& callback) {
  Item* item = FirstLandedItem();
  if (!item) return false;
  itemsHolder->RemoveItem(item, true, true, true);
  lastRemoveItem = item;
  // The callback fires kShrinkTime later, so the item is held weakly and a vanished one is not
  // reported.
  Engine::Ptr<Item> dropped = item;
  DOScale(*item->transform(), 0.0f, kShrinkTime)
      .OnComplete([dropped, callback] {
        if (dropped && callback) callback(dropped.get());
      })
      .SetLink(*this);
  return true;
}

// The callback is taken by value because the routine lives on over many frames after MakeItem has
// returned. It yields before its first try, as the drop has just failed in this frame.
Engine::Routine GS_VendingMachine::WaitLandedItem(std::function<void(Item*)> callback) {
  while (true) {
    co_await Engine::NextFrame{};
    if (TryDropLandedItem(callback)) co_return;
  }
}

void GS_VendingMachine::TakeItem(Item* item) {
  if (!item) return;
  Engine::Ptr<Actor> customer = currentActor;
  if (customer) {
    if (auto* animator = customer->AnimatorController()) animator->PlayTakeFromBotAnimation();
  }
  Engine::Ptr<GS_VendingMachine> self = this;
  Engine::Ptr<Item> taken = item;
  // Real time throughout, tied to the machine: a machine gone drops the steps.
  DOVirtual::DelayedCall(takeDelay, [self, customer, taken] {
    if (!self || !taken) return;
    Engine::Ptr<ITakeableBehavior> takeable;
    if (customer && customer->characterVisual && taken->TryGetInteractableItemsBehavior(takeable)) {
      takeable->Take(customer->characterVisual->RightHand());
    }
    DOVirtual::DelayedCall(self->leaveDelay, [self, customer] {
      // LeaveActor acts on whoever is at the front, so it is called only while that is still the
      // customer who took this item.
      if (self && customer && self->currentActor.get() == customer.get()) self->LeaveActor();
    }, true).SetLink(*self);
    DOVirtual::DelayedCall(self->itemDestroyDelay, [self, taken] {
      if (self && taken) self->DespawnItem(taken.get());
    }, true).SetLink(*self);
  }, true).SetLink(*this);
}

}  // namespace Core::Interactable
