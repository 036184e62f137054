/*
 * Weaves one cotton at a time as a single tween sequence. TryToMoveItemsToMachine claims the
 * place, remembers the cotton and reserves its slot, and PlayWeaving lays out the timeline. On
 * completion the loom parts get their starting look back, then CompleteWeaving consumes the cotton
 * and puts out the fabric. The state of a weaving lives in isBusy, wovenItem_, inputResource and
 * weaving_, all reset at its end.
 */
#include "game/Core/Locations/CF_ClothingFactory/CF_CottonLoom_ProducePlace.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/InteractableItems/ItemSlot.h"

namespace Core::Locations::CF_ClothingFactory {

using namespace Engine::Tweening;
using Core::InteractableItems::ItemSlot;

void CF_CottonLoom_ProducePlace::Awake() {
  // Set ahead of the base Awake, so whatever runs there already finds the holder.
  inputItemHolder = inputs.empty() ? nullptr : inputs.front().itemsHolder;
  Recept_ProduceMachine::Awake();
}

Core::UI::ProgressBar* CF_CottonLoom_ProducePlace::ProgressBar() const {
  return inputs.empty() ? nullptr : inputs.front().progressBar.get();
}

void CF_CottonLoom_ProducePlace::TryToMoveItemsToMachine() {
  if (isBusy || !CheckToCanSpawn()) return;
  ItemSlot* slot = inputItemHolder ? inputItemHolder->GetFirstAvailableSlot() : nullptr;
  // Leaves before isBusy is set, so the place stays idle and can be asked again.
  if (!slot) return;
  isBusy = true;
  inputResource = resources ? resources->GetInput(slot) : nullptr;
  // Kept so that the end consumes the very cotton that was animated, whatever else has landed
  // meanwhile.
  wovenItem_ = slot->item;
  slot->Reserve(slot->item.get());
  PlayWeaving(slot);
}

void CF_CottonLoom_ProducePlace::PlayWeaving(ItemSlot* slot) {
  Engine::Ptr<CF_CottonLoom_ProducePlace> self = this;
  Engine::Transform* thread =
      inputResource && inputResource->ThreadLine ? inputResource->ThreadLine->thread.get() : nullptr;
  Engine::Ptr<Engine::Transform> threadPtr = thread;
  Engine::Transform* item = slot->item ? slot->item->transform() : nullptr;
  // These values are read before any tween runs, because the completion callback restores them for
  // the next weaving.
  const Engine::Vector3 fabricPosition = loomFabric ? loomFabric->localPosition() : Engine::Vector3(0.0f);
  const Engine::Vector3 fabricScale = loomFabric ? loomFabric->localScale() : Engine::Vector3(1.0f);
  const Engine::Vector3 outputScale = outputFabric ? outputFabric->localScale() : Engine::Vector3(1.0f);

  // With the default times of 3 and 2 seconds, weaving starts at 0.35, the thread leaves at 3.35,
  // the output grows from 3.45 and all ends at 5.45.
  const float woven = 0.35f;
  const float leaving = woven + produceAnimationTime;
  const float output = leaving + 0.1f;
  const float end = output + outputAnimationTime;
  Sequence sequence = DOTween::Sequence();
  // 1: the thread comes up, then the fabric on the loom takes its full width.
  if (thread) sequence.Insert(0.0f, DOScale(*thread, 1.0f, 0.35f).SetEase(Ease::OutBack));
  sequence.InsertCallback(woven, [self] {
    if (!self || !self->loomFabric) return;
    const Engine::Vector3 s = self->loomFabric->localScale();
    self->loomFabric->SetLocalScale(Engine::Vector3(1.0f, 1.0f, s.z));
  });
  // 2: the cotton thins out while the fabric grows.
  if (item) {
    // Only X and Z shrink, so the cotton gets thinner but keeps its Y scale.
    sequence.Insert(woven, DOScaleX(*item, 0.0f, produceAnimationTime).SetEase(Ease::Linear));
    sequence.Insert(woven, DOScaleZ(*item, 0.0f, produceAnimationTime).SetEase(Ease::Linear));
  }
  if (loomFabric) sequence.Insert(woven, DOScale(*loomFabric, fabricEndScale, produceAnimationTime).SetEase(Ease::Linear));
  // 3: the thread goes on its own; the fabric leaves the loom and the output piece grows.
  sequence.InsertCallback(leaving, [self, threadPtr] {
    if (self && threadPtr) DOScale(*threadPtr, 0.0f, 0.25f).SetLink(*self->gameObject());
  });
  if (outputFabric) {
    // The 0.1 seconds fill the gap between leaving and output, so the start scale is reached just
    // as the growth begins.
    sequence.Insert(leaving, DOScale(*outputFabric, outputItemStartScale, 0.1f).SetEase(Ease::Linear));
    // Growth ends 0.25 seconds before the sequence does, at 5.2 with the default times. This needs
    // outputAnimationTime above 0.25.
    sequence.Insert(output, DOScale(*outputFabric, 1.0f, outputAnimationTime - 0.25f).SetEase(Ease::Linear));
  }
  if (loomFabric) {
    // Along the forward direction it has when the weaving starts.
    const Engine::Vector3 ahead = loomFabric->position() + loomFabric->forward();
    sequence.Insert(output, DOMove(*loomFabric, ahead, outputAnimationTime).SetEase(Ease::Linear));
    sequence.Insert(output, DOScaleZ(*loomFabric, 0.0f, outputAnimationTime).SetEase(Ease::Linear));
  }
  // The full length even with parts missing.
  sequence.InsertCallback(end, [] {});
  // 4: the loom looks as before and the fabric is put out.
  sequence.OnComplete([self, fabricPosition, fabricScale, outputScale] {
    if (!self) return;
    if (self->loomFabric) {
      self->loomFabric->SetLocalPosition(fabricPosition);
      self->loomFabric->SetLocalScale(fabricScale);
    }
    if (self->outputFabric) self->outputFabric->SetLocalScale(outputScale);
    self->CompleteWeaving();
  });
  // Dies with the place: a destroyed loom puts nothing out.
  sequence.SetLink(*gameObject());
  weaving_ = sequence;
  sequence.Play();
}

void CF_CottonLoom_ProducePlace::CompleteWeaving() {
  // Dropping the handle makes IsWeaving false before the events of the next steps are raised.
  weaving_ = Sequence();
  Engine::Ptr<CF_CottonLoom_ProducePlace> self = this;
  MoveItemsToMachine();
  if (self) Recept_ProduceMachine::SpawnOutput();
}

void CF_CottonLoom_ProducePlace::MoveItemsToMachine() {
  // Must come before the removal: the loom's StopShake reads IsBusy and would otherwise still
  // count this place as weaving.
  isBusy = false;
  Engine::Ptr<Item> woven = wovenItem_;
  wovenItem_ = nullptr;
  // If the cotton or the holder is gone the removal is skipped, yet CompleteWeaving still puts out
  // the fabric.
  if (woven && inputItemHolder) RemoveItem(inputItemHolder.get(), woven.get());
  inputResource = nullptr;
}

void CF_CottonLoom_ProducePlace::RemoveItem(ItemHolderBase* holder, Item* item) {
  if (!holder || !item) return;
  // Looked up first, since after the removal the item can no longer be relied on to lead to its
  // slot.
  ItemSlot* slot = holder->SlotOf(item);
  Engine::Ptr<Item> consumed = item;
  holder->RemoveItem(item, false, true, true);
  // Ends the reservation made when the weaving started.
  if (slot) slot->SetIsReserved(false);
  if (!consumed) return;
  consumed->transform()->SetLocalScale(Engine::Vector3(0.0f));
  // Back to its pool: left hidden in the scene, every weaving would lose one pooled cotton.
  DespawnItemBehavior(consumed.get(), false);
}

void CF_CottonLoom_ProducePlace::ItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* item) {
  CheckToHideBars();
  const ItemType kind = item ? item->Type() : ItemType::None;
  InvokeOnInteractionComplete_Item(ItemsCarrierTask(this, InputHolderOf(kind), kind));
}

void CF_CottonLoom_ProducePlace::ItemsSpawner_OnItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {
  UpdateOutputIcon();
  // No restart is tried here; the loom listens to this event and picks a place itself.
  OnItemRemoved.Invoke();
}

}  // namespace Core::Locations::CF_ClothingFactory
