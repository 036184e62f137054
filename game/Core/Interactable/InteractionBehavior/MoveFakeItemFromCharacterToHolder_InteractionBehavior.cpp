/*
 * Spawns a pooled item at the customer's hands, books it into the target holder and moves it by a
 * path tween. LayFakeItem reports whether an item was laid; if not, DoNeedInteraction schedules
 * the completion itself. Otherwise it is scheduled right after the tween's start or at its end, as
 * isWaitItemAnimation says. These ways all go through CompleteSoon, whose delayed call OnDestroy
 * cancels; the tween is not cancelled there.
 */
#include "game/Core/Interactable/InteractionBehavior/MoveFakeItemFromCharacterToHolder_InteractionBehavior.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "engine/math/Spline.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/InteractionBehavior/StepDelays.h"

namespace Core::Interactable::InteractionBehavior {

using ::Core::InteractableItems::ItemHolderBase;
using ::Core::InteractableItems::ItemSlot;
using ::Core::InteractableItems::Items::Item;

namespace {
constexpr int kPathResolution = 10;
}

void MoveFakeItemFromCharacterToHolder_InteractionBehavior::DoNeedInteraction() {
  if (!LayFakeItem()) CompleteSoon();
  InteractionBehaviorBase::DoNeedInteraction();
}

void MoveFakeItemFromCharacterToHolder_InteractionBehavior::TryComplete() {
  if (!isWaitItemAnimation) CompleteSoon();
}

void MoveFakeItemFromCharacterToHolder_InteractionBehavior::CompleteSoon() {
  pendingComplete_ = StepDelays::CompleteAfter(this, StepDelays::kShortDelay, StepDelays::Clock::Game);
}

bool MoveFakeItemFromCharacterToHolder_InteractionBehavior::LayFakeItem() {
  if (!targetHolder || !fakeItemData) {
    Engine::Log::Error("Fake item step " + gameObject()->name() + " has no holder or item kind", this);
    return false;
  }
  // From the customer's top item, or from its first cell when it carries nothing.
  Engine::Vector3 from = transform()->position();
  // With no place, customer or cell to start from, the step's own position stays in use.
  auto* actor = WorkInteractablePlace() ? WorkInteractablePlace()->CurrentActor() : nullptr;
  ItemHolderBase* hands = actor ? actor->ItemsHolder() : nullptr;
  ItemSlot* source = hands ? hands->GetLastSlotWithItem() : nullptr;
  if (!source && hands && !hands->Slots().empty()) source = hands->Slots().front().get();
  if (source) from = source->transform()->position();

  auto item = Engine::Pool::Spawn<Item>(fakeItemData->itemTemplate, from, Engine::Quat::identity);
  if (!item) return false;
  // An empty slot alone is not enough: an item of cell size 2 is turned away when the free space
  // is 1.
  if (!targetHolder->HasEmptySlot() || targetHolder->FreeSpaceSize() < item->CellSize()) {
    // A full holder gets nothing: the item goes back unseen.
    Engine::Log::Warning("Fake item step " + gameObject()->name() + ": holder " + targetHolder->gameObject()->name() +
                             " has no free cell, no item is laid",
                         this);
    Engine::Pool::Despawn(item.get());
    return false;
  }
  targetHolder->AddItem(item.get(), true);
  Engine::Ptr<ItemSlot> slot(targetHolder->SlotOf(item.get()));
  // The cell is taken from the start, but its item is marked unavailable until the tween ends.
  if (slot) slot->SetIsItemAvailable(false);
  Engine::Transform* t = item->transform();
  t->SetParent(nullptr, true);
  const Engine::Vector3 start = t->position();
  const Engine::Vector3 end = slot ? slot->transform()->position() : start;
  // jumpDistance is a share of the way, held to 0..1: with start x 0, end x 4 and a share of 0.5,
  // the waypoint's x is 2. jumpHeight is then added to the y found the same way.
  Engine::Vector3 waypoint = start + (end - start) * std::clamp(jumpDistance, 0.0f, 1.0f);
  waypoint.y += jumpHeight;
  // The callback keeps these pointers and tests them one by one, as the step, holder, slot or item
  // may be gone when the tween ends.
  Engine::Ptr<MoveFakeItemFromCharacterToHolder_InteractionBehavior> self(this);
  Engine::Ptr<::Core::InteractableItems::ItemHolder> holder = targetHolder;
  Engine::Tweening::DOPath(*t, {waypoint}, jumpDuration, Engine::PathType::CatmullRom, kPathResolution)
      .SetEase(jumpCurve)
      .OnComplete([self, holder, slot, item] {
        if (slot) slot->SetIsItemAvailable(true);
        if (holder && item) holder->InvokeOnItemAvailable(item.get());
        if (self && self->isWaitItemAnimation) self->CompleteSoon();
      });
  // Without isWaitItemAnimation the step may complete while the item is still on its way.
  TryComplete();
  return true;
}

void MoveFakeItemFromCharacterToHolder_InteractionBehavior::OnDestroy() { StepDelays::Cancel(pendingComplete_); }

}  // namespace Core::Interactable::InteractionBehavior
