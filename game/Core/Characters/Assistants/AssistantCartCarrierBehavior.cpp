/*
 * Adds a shared push cart to the planned multi-item trip. PreInit makes the cart's holder the
 * assistant's stack; StartNewTask plans a trip, and MoveToItemSpawnerByOrder either sends
 * MountCart to fetch the cart first or waits for its driver to dismount. Once mounted, plans go
 * straight to the inherited walk. isCanStartNewTask blocks new tasks while a trip is being set up,
 * isHasTarget holds back spawn events, and isBreakRoutine tells a waiting MountCart to give up.
 */
#include "game/Core/Characters/Assistants/AssistantCartCarrierBehavior.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Assistants/Assistant.h"
#include "game/Core/Characters/Assistants/AssistantSpawner.h"
#include "game/Core/Characters/Assistants/CarrierParts.h"
#include "game/Core/Characters/Assistants/CartAssistant_SpawnerAditionalData.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Core/TrafficSystem/Cart/CartController.h"
#include "game/Core/TrafficSystem/Cart/CartMountSpot.h"

namespace Core::Characters::Assistants {

using Cart = AssistantCartCarrierBehavior;

void Cart::PreInit(Assistant* a, AssistantSpawner* s, const ::AssistantData&) {
  ::Core::Spawners::CartAssistant_SpawnerAditionalData* data = nullptr;
  if (s && s->TryGetAdditionalData(data)) cartController = data->CartController();
  if (!a) return;
  // Read before the swap below, since afterwards ItemsHolder returns the cart's holder.
  defaultItemHolder = a->ItemsHolder();
  if (cartController && cartController->cartItemHolder) {
    defaultItemFilter = cartController->cartItemHolder->InputItemsFilter();
    a->SetItemsHolder(cartController->cartItemHolder.get());
  }
}

void Cart::OnDestroy() {
  if (cartController) {
    // The flags record which handlers are attached, so only those are removed.
    if (listensForDismount_) cartController->OnDismounted.Remove(this, &Cart::CartController_OnDismounted);
    if (listensForMount_) cartController->OnMounted.Remove(this, &Cart::CartController_OnMounted);
  }
  AssistantMultiitemsCarrierBehavior::OnDestroy();
}

void Cart::SetCurrentItemsFilter(const std::vector<ItemType>& filter) {
  if (auto* holder = Holder()) holder->SetItemsFilter(filter);
}

void Cart::StartNewTask() {
  if (!isCanStartNewTask || isMoveToSpawnerOrder) return;
  auto* holder = Holder();
  if (!holder) return;
  holder->OnLastItemRemoved.Remove(this, &Cart::AssistantItemHolder_OnLastItemRemoved);
  delayedTaskTween.Kill();
  // Until the cart is mounted the stack is already the cart's holder, so even a loaded cart leads
  // to a plan here, and the plan leads to mounting.
  if (holder->IsEmpty() || !isHasCart) {
    SetCurrentTarget(CarrierParts::FirstWithRoom(needItemsPlaces));
    if (IsHasCurrentTask()) {
      // Wanted items already in the cart count as stops without a source, so a loaded cart can
      // give a plan even when no source has stock.
      Plan plan = CreateSpawnerOrder();
      if (!plan.empty()) {
        MoveToItemSpawnerByOrder(plan);
        return;
      }
      SetCurrentTarget(nullptr);
      SetCurrentItemsFilter(defaultItemFilter);
    }
    ReturnToWaitPoint();
    return;
  }
  auto last = holder->GetLastItem();
  const ItemsCarrierTask* found = nullptr;
  if (last)
    for (const auto& task : needItemsPlaces)
      if (task.needItem == last->Type()) {
        // The first task of the last item's kind is taken without asking whether its holder has
        // room.
        found = &task;
        break;
      }
  SetCurrentTarget(found);
  if (IsHasCurrentTask()) MoveToTarget();
  else MoveToTrashCan();
}

void Cart::MoveToTarget() {
  isHasTarget = true;
  AssistantMultiitemsCarrierBehavior::MoveToTarget();
}

void Cart::MoveToTrashCan() {
  isHasTarget = true;
  AssistantMultiitemsCarrierBehavior::MoveToTrashCan();
}

void Cart::ReturnToWaitPoint() {
  isHasTarget = false;
  SetItemsHolderNotWorked();
  // Stops a MountCart still walking to the cart, which would otherwise go on to mount it after the
  // assistant was sent back.
  isBreakRoutine = true;
  auto* mover = assistant ? assistant->Mover() : nullptr;
  if (mover && spawner) mover->MoveToTarget(spawner->transform(), true, [] {}, true);
}

void Cart::Spawner_OnItemSpawned(IItemSpawner* source, ItemType kind) {
  // A cart on its way somewhere finishes that first.
  if (isHasTarget) return;
  AssistantMultiitemsCarrierBehavior::Spawner_OnItemSpawned(source, kind);
}

void Cart::CartController_OnDismounted(::Core::Characters::ICharacter*) {
  // A trip in progress keeps its task; only an idle assistant reacts to the freed cart.
  if (!IsHasCurrentTask()) StartNewTask();
}

void Cart::MoveToItemSpawnerByOrder(const Plan& plan) {
  isCanStartNewTask = false;
  isHasTarget = true;
  if (!cartController) return;
  // Lets the assistant through when the cart is busy because it is driving it itself.
  const bool mine = cartController->currentMountedCharacter.get() == static_cast<ICharacter*>(assistant.get());
  if (!cartController->IsBussy() || mine) {
    if (listensForDismount_) cartController->OnDismounted.Remove(this, &Cart::CartController_OnDismounted);
    listensForDismount_ = false;
    StartCoroutine(MountCart(plan));
    return;
  }
  // The flag keeps repeated attempts on a busy cart from adding the handler twice.
  if (!listensForDismount_) cartController->OnDismounted.Add(this, &Cart::CartController_OnDismounted);
  listensForDismount_ = true;
  currentTarget.reset();
  // Lifted again, or the StartNewTask that follows the dismount would return at its first check.
  isCanStartNewTask = true;
  ReturnToWaitPoint();
}

// Takes the plan by value: the routine outlives the caller, whose plan is a local of StartNewTask.
Engine::Routine Cart::MountCart(Plan plan) {
  if (isHasCart) {
    StartPlanWalk(plan);
    co_return;
  }
  // ReturnToWaitPoint may have left this set; the loop below would then quit on its first check.
  isBreakRoutine = false;
  cartController->OnMounted.Add(this, &Cart::CartController_OnMounted);
  listensForMount_ = true;
  auto* spot = cartController->CartMountSpot();
  auto* area = spot ? spot->MountInteractableArea() : nullptr;
  auto* mover = assistant ? assistant->Mover() : nullptr;
  // Shared with the mover's callback, so the flag stays valid if the callback runs after this
  // routine has ended.
  auto arrived = std::make_shared<bool>(false);
  if (mover && area) mover->MoveToTarget(area->transform(), true, [arrived] { *arrived = true; }, true);
  while (true) {
    if (isBreakRoutine) {
      if (listensForMount_ && cartController) cartController->OnMounted.Remove(this, &Cart::CartController_OnMounted);
      listensForMount_ = false;
      co_return;
    }
    if (*arrived) break;
    co_await Engine::NextFrame{};
  }
  // Has to come before Mount: from here on a mount is this assistant's own, and the handler would
  // take it for somebody else's and cancel the trip.
  cartController->OnMounted.Remove(this, &Cart::CartController_OnMounted);
  listensForMount_ = false;
  Engine::RoutineHandle mount = spot ? spot->Mount(assistant.get()) : Engine::RoutineHandle();
  while (mount.IsRunning()) co_await Engine::NextFrame{};
  isHasCart = true;
  StartPlanWalk(plan);
}

// Somebody else took the cart during the walk to it. The flag ends the waiting MountCart, and
// after 0.5 s a new task is chosen, which finds the cart busy and waits for the dismount. The
// pause gives the old routine time to see the flag before another MountCart clears it.
void Cart::CartController_OnMounted(::Core::Characters::ICharacter*) {
  if (cartController) cartController->OnMounted.Remove(this, &Cart::CartController_OnMounted);
  listensForMount_ = false;
  currentTarget.reset();
  isBreakRoutine = true;
  isCanStartNewTask = true;
  Engine::Ptr<Cart> self(this);
  Engine::Tweening::DOVirtual::DelayedCall(0.5f, [self] {
    if (self) self->StartNewTask();
  }).SetLink(*this);
}

}  // namespace Core::Characters::Assistants
