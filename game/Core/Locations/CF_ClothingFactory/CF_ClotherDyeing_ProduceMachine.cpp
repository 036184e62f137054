/*
 * Runs one timed batch at a time: an item landing or an output leaving calls
 * TryToMoveItemsToMachine, which sets isBusy and starts a tween as long as produceDuration. When
 * that tween completes, EndBatch stops the effects, has the inputs taken and then puts out the
 * product. Alongside this, the first slot of the first input acts as a gate. RemoveItem reserves
 * it, and it is freed when an output leaves or a hero arrives with a matching item, provided the
 * holder is empty. Events may destroy the machine, so longer methods hold a self pointer and test
 * it before going on.
 */
#include "game/Core/Locations/CF_ClothingFactory/CF_ClotherDyeing_ProduceMachine.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::Locations::CF_ClothingFactory {

using namespace Engine::Tweening;
using Core::InteractableItems::ItemSlot;

CF_ClotherDyeing_ProduceMachine::ItemHolder* CF_ClotherDyeing_ProduceMachine::InputItemsHolder() const {
  return inputs.empty() ? nullptr : inputs.front().itemsHolder.get();
}

// ---- Subscriptions ---------------------------------------------------------------------------------

void CF_ClotherDyeing_ProduceMachine::Subscribe() {
  // Without this guard a second call would add the handlers twice and also run the base
  // subscription again.
  if (isSubscribed) return;
  Recept_ProduceMachine::Subscribe();
  ItemHolder* holder = InputItemsHolder();
  auto areas = holder ? holder->InteractableAreas() : std::vector<Engine::Ptr<Core::Interactions::InteractableArea>>{};
  if (!areas.empty() && areas.front()) {
    // The area is remembered so that Unsubscribe detaches from this same object even if the inputs
    // have changed by then.
    subscribedArea_ = areas.front();
    subscribedArea_->OnEnterArea.Add(this, &CF_ClotherDyeing_ProduceMachine::InteractableArea_OnEnterArea);
    subscribedArea_->OnExitArea.Add(this, &CF_ClotherDyeing_ProduceMachine::InteractableArea_OnExitArea);
  }
  // Set even when no area was found, so a later Subscribe does nothing until Unsubscribe has reset
  // it.
  isSubscribed = true;
}

void CF_ClotherDyeing_ProduceMachine::Unsubscribe() {
  Recept_ProduceMachine::Unsubscribe();
  if (subscribedArea_) {
    subscribedArea_->OnEnterArea.Remove(this, &CF_ClotherDyeing_ProduceMachine::InteractableArea_OnEnterArea);
    subscribedArea_->OnExitArea.Remove(this, &CF_ClotherDyeing_ProduceMachine::InteractableArea_OnExitArea);
  }
  subscribedArea_ = nullptr;
  isSubscribed = false;
}

// ---- Input guard -----------------------------------------------------------------------------------

void CF_ClotherDyeing_ProduceMachine::ReserveInputSlot() {
  ItemHolder* holder = InputItemsHolder();
  if (!holder || holder->slots.empty() || !holder->slots.front()) return;
  ItemSlot* slot = holder->slots.front().get();
  // Reserves for whatever lies in the slot at this moment, which is null when the slot is empty.
  slot->Reserve(slot->item.get());
}

void CF_ClotherDyeing_ProduceMachine::ClearInputReservation() {
  ItemHolder* holder = InputItemsHolder();
  // A holder that still has an item in it keeps its reservation.
  if (!holder || !holder->IsEmpty() || holder->slots.empty() || !holder->slots.front()) return;
  holder->slots.front()->Clear(nullptr);
}

void CF_ClotherDyeing_ProduceMachine::InteractableArea_OnEnterArea(Core::Characters::IInteractableObject* character) {
  auto* hero = dynamic_cast<Core::Characters::Player::Hero*>(character);
  if (!hero || !hero->ItemsHolder()) return;
  for (const auto& input : inputs) {
    // One match among all inputs is enough: a hero carrying only the second input's item still
    // frees the first input's slot.
    if (input.item && hero->ItemsHolder()->HasItem(input.item->type)) {
      ClearInputReservation();
      return;
    }
  }
}

void CF_ClotherDyeing_ProduceMachine::InteractableArea_OnExitArea(Core::Characters::IInteractableObject* /*character*/) {
  // With room left in the output nothing is reserved on leaving, so the slot stays as the visit
  // left it.
  if (output_ItemSpawner && output_ItemSpawner->IsFull()) ReserveInputSlot();
}

// ---- Cycle -----------------------------------------------------------------------------------------

void CF_ClotherDyeing_ProduceMachine::ItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* item) {
  Engine::Ptr<CF_ClotherDyeing_ProduceMachine> self = this;
  CheckToHideBars();
  const ItemType landed = item ? item->Type() : ItemType::None;
  // Copied: a listener may change the inputs.
  const auto entries = inputs;
  for (const auto& input : entries) {
    if (!self) return;
    // Completion goes out for every input with an item set, then need for those of another type.
    // With inputs A and B, A landing sends complete for A and B, then need for B alone.
    if (input.item) InvokeOnInteractionComplete_Item(ItemsCarrierTask(this, input.itemsHolder, input.item->type));
  }
  for (const auto& input : entries) {
    if (!self) return;
    if (input.item && input.item->type != landed) {
      InvokeOnInteractionNeed_Item(ItemsCarrierTask(this, input.itemsHolder, input.item->type));
    }
  }
  if (self) TryToMoveItemsToMachine();
}

// The reservation outlives the last garment on purpose: the bars stay as they are.
void CF_ClotherDyeing_ProduceMachine::ItemsHolder_OnLastItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {}

void CF_ClotherDyeing_ProduceMachine::ItemsSpawner_OnItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {
  // The gate opens before a new batch is tried.
  ClearInputReservation();
  CheckToShowBars();
  UpdateOutputIcon();
  TryToMoveItemsToMachine();
}

void CF_ClotherDyeing_ProduceMachine::TryToMoveItemsToMachine() {
  if (isBusy || !CheckToCanSpawn()) return;
  isBusy = true;
  Engine::Ptr<CF_ClotherDyeing_ProduceMachine> self = this;
  // Zero or negative counts become 1, which keeps the division valid. With 8 seconds and 4
  // iterations, pulses start at 0, 2, 4 and 6, each growing for 1 second and shrinking for 1.
  const int count = std::max(1, iterationsCount);
  const float interval = produceDuration / static_cast<float>(count);

  shakeSequence.Kill(false);
  if (ballon) {
    Sequence pulse = DOTween::Sequence();
    for (int i = 0; i < count; ++i) {
      pulse.Insert(interval * static_cast<float>(i),
                   DOScale(*ballon, ballonScale, interval / 2.0f).SetRelative(true).SetLoops(2, LoopType::Yoyo));
    }
    // The pulses share the drum's curve and total length, so each one spans one full turn.
    pulse.SetEase(curve).SetLink(*gameObject());
    shakeSequence = pulse;
    pulse.Play();
  }
  const float turn = 360.0f * static_cast<float>(count);
  if (rotatingMechanism) {
    // LocalAxisAdd adds the whole angle, 1440 degrees for 4 iterations, where a shortest-path
    // rotation would lose the full turns.
    rotation_ = DOLocalRotate(*rotatingMechanism, Engine::Vector3(0.0f, turn, 0.0f), produceDuration, RotateMode::LocalAxisAdd)
                    .SetEase(curve);
  } else {
    // With no drum set, an empty delayed call keeps the time, so the batch still reaches EndBatch.
    rotation_ = DOVirtual::DelayedCall(produceDuration, [] {});
  }
  // Dies with the machine: a destroyed machine dyes nothing.
  rotation_.SetLink(*gameObject()).OnComplete([self] {
    if (self) self->EndBatch();
  });
  processLoop = ::Audio::AudioExtensions::Play(processSFX, transform());
  paintLoop = ::Audio::AudioExtensions::Play(paintSFX, transform());
  if (paintEffect) paintEffect->Play();
}

void CF_ClotherDyeing_ProduceMachine::EndBatch() {
  // Cleared first, so IsDyeing is already false for listeners reached by the steps below.
  rotation_ = Tween();
  StopLoops();
  if (paintEffect) paintEffect->Stop();
  Engine::Ptr<CF_ClotherDyeing_ProduceMachine> self = this;
  MoveItemsToMachine();
  if (self) SpawnOutput();
}

void CF_ClotherDyeing_ProduceMachine::StopLoops() {
  ::Audio::AudioExtensions::Stop(processLoop);
  ::Audio::AudioExtensions::Stop(paintLoop);
}

void CF_ClotherDyeing_ProduceMachine::RemoveItem(ItemHolderBase* holder, Item* item) {
  if (!holder || !item) return;
  ItemHolder* input = InputItemsHolder();
  const ItemSlot* first = input && !input->slots.empty() ? input->slots.front().get() : nullptr;
  // Only the first input slot stays blocked; any other slot would keep the consumed item, which
  // goes back to its pool and may be handed out again, and never take another.
  const bool keepSlot = holder->SlotOf(item) == first;
  // Runs for an item of any input, and before the removal, while the slot can still name its item.
  ReserveInputSlot();
  Engine::Ptr<Item> consumed = item;
  // The last argument is false only for the gated slot.
  holder->RemoveItem(item, true, true, !keepSlot);
  if (!consumed) return;
  consumed->transform()->SetLocalScale(Engine::Vector3(0.0f));
  DespawnItemBehavior(consumed.get(), false);
}

}  // namespace Core::Locations::CF_ClothingFactory
