/*
 * Runs a coroutine over a holder's items, one at a time, to place actors in queues. For an item it
 * takes the first rule of the same type, waits for room in that rule's holder, gets the actor by
 * spawning or from the item itself, hands it a slot, and then lets go of the item. As the items
 * are worked in order, a full queue also holds back later items meant for another queue.
 */
#include "game/Core/Interactable/InteractionBehavior/ItemToActor_InteractionBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/Helpers/ItemActorHelper.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/InteractionBehavior/StepItems.h"

namespace Core::Interactable::InteractionBehavior {

using ::Core::Characters::Actors::Actor;
using ::Core::InteractableItems::Items::Item;

namespace {
std::string KindName(const ::ItemData* data) { return data ? data->name() : "None"; }
}  // namespace

void ItemToActor_InteractionBehavior::OnValidate() {
  for (ConvertRule& rule : rules) {
    std::string to;
    if (rule.IsGenerateMode()) {
      to = rule.Spawner ? rule.Spawner->ActorName() : "ANone";
    } else {
      to = KindName(rule.CastType.get());
    }
    rule._name = KindName(rule.In.get()) + " -> " + to;
  }
}

void ItemToActor_InteractionBehavior::Init() {
  InteractionBehaviorBase::Init();
  for (ConvertRule& rule : rules)
    if (rule.IsGenerateMode() && rule.Spawner) rule.Spawner->ManualAwake();
}

void ItemToActor_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  StartCoroutine(ConvertRoutine());
}

Engine::Routine ItemToActor_InteractionBehavior::ConvertRoutine() {
  // A list of its own, as items leave the source holder inside the loop and the loop can sleep
  // over frames.
  const auto items = sourceItemsHolder ? sourceItemsHolder->RealItems() : std::vector<Engine::Ptr<Item>>();
  for (const auto& item : items) {
    if (!item) continue;
    // Points into rules, so that list must keep its elements in place while the routine waits.
    const ConvertRule* rule = nullptr;
    for (const ConvertRule& r : rules)
      if (r.In && r.In->Type() == item->Type()) {
        rule = &r;
        break;
      }
    if (!rule || !rule->Holder) continue;
    Engine::Ptr<::Core::Interactions::ActorHolder> queue = rule->Holder;
    while (queue && queue->AvailableSlotsCount() <= 0) co_await Engine::NextFrame{};
    // The wait may have lasted many frames, in which the queue or the item can have gone.
    if (!queue || !item) continue;
    Engine::Ptr<Actor> actor;
    if (rule->IsGenerateMode()) {
      if (rule->Spawner) actor = rule->Spawner->Spawn();
    } else {
      actor = item->GetComponent<Actor>();
      if (actor && rule->CastType)
        if (auto helper = actor->GetComponent<::Core::Characters::Actors::Helpers::ItemActorHelper>())
          if (helper->TransferableCharacter()) helper->TransferableCharacter()->SetType(rule->CastType->Type());
    }
    auto slot = queue->GetEmptySlot();
    if (actor && slot && actor->TaskManager()) {
      if (rule->IsCreateDestinationTask) {
        actor->TaskManager()->SetDestinationTask(slot.get(), false, nullptr);
      } else {
        // Without a destination task the actor takes the slot at once: it is made current and
        // reserved before EnterSlot runs.
        actor->TaskManager()->currentSlot = slot;
        slot->Reserve(actor.get());
        if (rule->IsResetNavmesh && actor->Mover()) {
          actor->Mover()->DisableNavMeshAgent();
          actor->Mover()->EnableNavMeshAgent();
        }
        slot->EnterSlot();
      }
    }
    if (isRemoveFromItemsHolder && sourceItemsHolder) sourceItemsHolder->RemoveItem(item.get(), true, true, true);
    if (rule->IsGenerateMode()) {
      StepItems::Despawn(*item, false);
    } else {
      // The cast actor is a component of the item's own object, so the item is detached here;
      // despawning it would take the customer along.
      item->transform()->SetParent(nullptr, true);
    }
  }
  CompleteInteraction();
}

}  // namespace Core::Interactable::InteractionBehavior
