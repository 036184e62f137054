/*
 * Runs a machine's production cycle with tweened parts, effects and a looping sound. An item
 * landing in the input or leaving the output tries to start a cycle; if it can, the inputs are
 * consumed at the start or the end, depending on removeItemsMode, and a delayed call spawns the
 * output after produceTime. Carriers' tasks are completed on landing or, with
 * isAssistantWaitForEnd, together at the end. In single-slot mode an empty input slot is held by a
 * reservation to keep it from being filled too early.
 */
#include "game/Core/Interactable/Animated_ProduceMachine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Extensions/Extensions.h"

namespace Core::Interactable {

using namespace Engine::Tweening;

// ---- Queries ---------------------------------------------------------------------------------------

Recept_ProduceMachine::ItemHolder* Animated_ProduceMachine::InputItemsHolder() const {
  // Single-slot handling works on this first input alone; further inputs are not reserved.
  return inputs.empty() ? nullptr : inputs.front().itemsHolder.get();
}

bool Animated_ProduceMachine::NeedSingleSlotAlert() const {
  auto* holder = InputItemsHolder();
  return isSingleProduceSlot && holder && holder->slots.size() > 1;
}

int Animated_ProduceMachine::GetLoopsCount(int loopCount, float processTime, float iterationTime) {
  // A count of -1 asks for as many loops as fit the process: 6 s with a 2 s part gives 3. Halves
  // round to the even number in the default rounding mode, so 5 s gives 2 and 7 s gives 4.
  if (loopCount != -1) return loopCount;
  // A zero-length part cannot fill the process; it plays once instead of dividing by zero.
  if (!(iterationTime > 0.0f)) return 1;
  const float ratio = processTime / iterationTime;
  // Written as a negated comparison so that NaN is caught as well; converting NaN or a value
  // beyond int's range would be undefined.
  if (!(ratio < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
  return static_cast<int>(std::nearbyint(ratio));
}

// ---- Subscriptions ---------------------------------------------------------------------------------

void Animated_ProduceMachine::Subscribe() {
  // A second pass would add the area handlers again, and each entry or exit would then be handled
  // twice.
  if (isSubscribed) return;
  Recept_ProduceMachine::Subscribe();
  if (isSingleProduceSlot) {
    auto* holder = InputItemsHolder();
    auto areas = holder ? holder->InteractableAreas() : std::vector<Engine::Ptr<Core::Interactions::InteractableArea>>{};
    if (!areas.empty()) {
      // Remembered so that Unsubscribe detaches from this very area, even if the inputs have
      // changed by then.
      subscribedArea_ = areas.front();
      subscribedArea_->OnEnterArea.Add(this, &Animated_ProduceMachine::InteractableArea_OnEnterArea);
      subscribedArea_->OnExitArea.Add(this, &Animated_ProduceMachine::InteractableArea_OnExitArea);
    }
  }
  isSubscribed = true;
}

void Animated_ProduceMachine::Unsubscribe() {
  Recept_ProduceMachine::Unsubscribe();
  if (subscribedArea_) {
    subscribedArea_->OnEnterArea.Remove(this, &Animated_ProduceMachine::InteractableArea_OnEnterArea);
    subscribedArea_->OnExitArea.Remove(this, &Animated_ProduceMachine::InteractableArea_OnExitArea);
  }
  subscribedArea_ = nullptr;
  isSubscribed = false;
}

// Disabling keeps the subscriptions (they go when the machine is destroyed) and lets a pending end
// of process finish its cycle; only the process's looks stop.
void Animated_ProduceMachine::OnDisable() {
  StopProduceAnimation();
  StopProduceSfx();
  StopProduceVfx();
}

// ---- Cycle -----------------------------------------------------------------------------------------

void Animated_ProduceMachine::TryToMoveItemsToMachine() {
  if (isBusy || !CheckToCanSpawn()) return;
  // Set before any item is touched, so a handler that calls back into this method meanwhile stops
  // at the busy test.
  isBusy = true;
  TryRemoveItems(RemoveItemsMode::Before);
  // Only looks and sound start here. The delayed call below decides when the process ends, so
  // parts that run shorter or longer than produceTime do not shift the output.
  StartProduce();
  Engine::Ptr<Animated_ProduceMachine> self = this;
  // Tied to the machine's object: a machine destroyed mid-process drops its end call.
  endOfProcessCall_ = DOVirtual::DelayedCall(produceTime, [self] {
                        if (self) self->EndOfProcess();
                      }).SetLink(*gameObject());
}

void Animated_ProduceMachine::EndOfProcess() {
  Engine::Ptr<Animated_ProduceMachine> self = this;
  TryRemoveItems(RemoveItemsMode::After);
  SpawnOutput();
  // Spawning can run handlers that destroy the machine, hence the check before its members are
  // used again.
  if (self && isAssistantWaitForEnd) CompleteAllAssistantTask();
}

void Animated_ProduceMachine::TryRemoveItems(RemoveItemsMode mode) {
  // Called with Before and After in each cycle; only the configured mode passes, so the inputs are
  // consumed once.
  if (removeItemsMode != mode) return;
  MoveItemsToMachine();
  if (isSingleProduceSlot) ReserveInputItemSlot();
}

void Animated_ProduceMachine::StartProduce() {
  PlayProduceAnimation();
  PlayProduceVfx();
  PlayProduceSfx();
}

void Animated_ProduceMachine::SpawnOutput() {
  StopProduceSfx();
  StopProduceVfx();
  // Killing without completing leaves the parts in the pose they have reached instead of jumping
  // them to the end.
  animationSequence.Kill(false);
  UpdateInteractions();
  Recept_ProduceMachine::SpawnOutput();
}

void Animated_ProduceMachine::RemoveItem(ItemHolderBase* holder, Item* item) {
  if (!holder || !item) return;
  // The item leaves the holder at once, while its object stays visible and shrinks before it is
  // despawned. The callback holds a checked pointer because the item may be gone by then.
  holder->RemoveItem(item, true, !isSingleProduceSlot, true);
  Engine::Ptr<Item> consumed = item;
  DOScale(*item->transform(), 0.1f, removeItemDuration).OnComplete([consumed] {
    if (consumed) DespawnItemBehavior(consumed.get(), true);
  });
}

void Animated_ProduceMachine::UpdateInteractions() {
  // A separate list, so callbacks that alter the inputs cannot upset the loops. Two passes make
  // sure all areas are off before the first comes back on.
  std::vector<Engine::Ptr<Core::Interactions::InteractableArea>> areas;
  for (const auto& input : inputs) {
    if (!input.itemsHolder) continue;
    for (const auto& area : input.itemsHolder->InteractableAreas()) areas.push_back(area);
  }
  for (const auto& area : areas) {
    if (area) area->SetIsInteractionEnabled(false);
  }
  for (const auto& area : areas) {
    if (area) area->SetIsInteractionEnabled(true);
  }
}

// ---- Process animation -----------------------------------------------------------------------------

void Animated_ProduceMachine::PlayProduceAnimation() {
  // Completing the old run puts its parts at their end pose; a relative tween started from a
  // half-way pose would carry that offset along.
  if (animationSequence.IsActive()) animationSequence.Kill(true);
  animationSequence = DOTween::Sequence();
  for (const auto& part : animatedParts) {
    if (!part.target) continue;
    TryAnimatePartMovement(part);
    TryAnimatePartRotation(part);
    TryAnimatePartScale(part);
  }
  animationSequence.SetUpdate(UpdateType::Normal).SetLink(*gameObject());
  animationSequence.Play();
}

void Animated_ProduceMachine::AddToSequence(const AnimatedPart& part, const Tween& tween) {
  // Join starts together with the previously added tween, Append after everything so far: append 2
  // s, join 1 s, append 3 s run at 0 to 2, 0 to 1 and 2 to 5. The mode applies to each tween of a
  // part, so an appended part moves, then turns, then scales.
  if (part.appendMode == AppendMode::Join) animationSequence.Join(tween);
  else animationSequence.Append(tween);
}

void Animated_ProduceMachine::TryAnimatePartMovement(const AnimatedPart& part) {
  if (!part.HasPosition()) return;
  const auto& preset = part.movePreset;
  auto tween = DOLocalMove(*part.target, preset.position, preset.duration, false)
                   .SetEase(preset.easing)
                   .SetRelative(preset.isRelativeValue)
                   .SetLoops(GetLoopsCount(preset.loopCount, produceTime, preset.duration), preset.loopType);
  AddToSequence(part, tween);
}

void Animated_ProduceMachine::TryAnimatePartRotation(const AnimatedPart& part) {
  if (!part.HasRotation()) return;
  const auto& preset = part.rotatePreset;
  // The engine's Euler order and degree conversion.
  const Engine::Quaternion target = Engine::Euler(preset.rotation);
  auto tween = DOLocalRotateQuaternion(*part.target, target, preset.duration)
                   .SetEase(preset.easing)
                   .SetRelative(preset.isRelativeValue)
                   .SetLoops(GetLoopsCount(preset.loopCount, produceTime, preset.duration), preset.loopType);
  AddToSequence(part, tween);
}

void Animated_ProduceMachine::TryAnimatePartScale(const AnimatedPart& part) {
  if (!part.HasScale()) return;
  const auto& preset = part.scalePreset;
  auto tween = DOScale(*part.target, preset.scale, preset.duration)
                   .SetEase(preset.easing)
                   .SetRelative(preset.isRelativeValue)
                   .SetLoops(GetLoopsCount(preset.loopCount, produceTime, preset.duration), preset.loopType);
  AddToSequence(part, tween);
}

void Animated_ProduceMachine::StopProduceAnimation() { animationSequence.Kill(false); }

// ---- Effects and sound -----------------------------------------------------------------------------

void Animated_ProduceMachine::PlayProduceVfx() {
  for (const auto& vfx : produceVfx) {
    if (vfx) vfx->Play();
  }
}

void Animated_ProduceMachine::StopProduceVfx() {
  for (const auto& vfx : produceVfx) {
    if (vfx) vfx->Stop();
  }
}

void Animated_ProduceMachine::PlayProduceSfx() {
  if (produceLoopSfx.empty()) return;
  auto sound = Extensions::GetRandom(produceLoopSfx);
  loopAudioPlayer = Infrastructure::Services::AudioService::PlaySound(sound.get(), transform());
}

void Animated_ProduceMachine::StopProduceSfx() {
  if (!loopAudioPlayer) return;
  auto player = loopAudioPlayer;
  // Cleared before the despawn, so a repeated stop, such as OnDisable after SpawnOutput, finds
  // nothing left to release.
  loopAudioPlayer = nullptr;
  player->Despawn();
}

// ---- Carry tasks -----------------------------------------------------------------------------------

void Animated_ProduceMachine::ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) {
  // Starting the cycle and completing the task both run code that may destroy the machine, so
  // `self` is tested after each before members are used.
  Engine::Ptr<Animated_ProduceMachine> self = this;
  Engine::Ptr<Item> landed = item;
  Engine::Ptr<ItemHolderBase> from = holder;
  CheckToHideBars();
  TryToMoveItemsToMachine();
  if (!self) return;
  currentItemsInput.push_back(landed);
  // The item stays in the list until CompleteAllAssistantTask runs at the end of the process.
  if (isAssistantWaitForEnd) return;
  const ItemType kind = landed ? landed->Type() : ItemType::None;
  InvokeOnInteractionComplete_Item(ItemsCarrierTask(this, from, kind));
  if (!self) return;
  // Looked up again rather than by position, because handlers of the completion may have changed
  // the list.
  if (auto it = std::find(currentItemsInput.begin(), currentItemsInput.end(), landed); it != currentItemsInput.end()) {
    currentItemsInput.erase(it);
  }
}

void Animated_ProduceMachine::CompleteAssistantTask(const Engine::Ptr<Item>& item) {
  const ItemType kind = item ? item->Type() : ItemType::None;
  InvokeOnInteractionComplete_Item(ItemsCarrierTask(this, InputHolderOf(kind), kind));
  if (auto it = std::find(currentItemsInput.begin(), currentItemsInput.end(), item); it != currentItemsInput.end()) {
    currentItemsInput.erase(it);
  }
}

void Animated_ProduceMachine::CompleteAllAssistantTask() {
  Engine::Ptr<Animated_ProduceMachine> self = this;
  // Runs backwards because each completion erases an entry: three items are taken as 2, 1, 0. The
  // bound is tested again inside since handlers may have shortened the list further.
  for (int i = static_cast<int>(currentItemsInput.size()) - 1; i >= 0 && self; --i) {
    if (i >= static_cast<int>(currentItemsInput.size())) continue;
    // Passed as a copy; a reference into the vector would not survive the erase or a change made
    // by a handler.
    CompleteAssistantTask(Engine::Ptr<Item>(currentItemsInput[static_cast<size_t>(i)]));
  }
}

void Animated_ProduceMachine::ItemsSpawner_OnItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {
  // Room in the output may allow another cycle, so the hold on the input is lifted first and the
  // start is tried right away.
  UnreserveInputItemsSlot();
  UpdateOutputIcon();
  TryToMoveItemsToMachine();
}

// ---- Single-slot input -----------------------------------------------------------------------------

void Animated_ProduceMachine::ReserveInputItemSlot() {
  auto* holder = InputItemsHolder();
  if (!holder) return;
  for (const auto& slot : holder->slots) {
    // Only the item is looked at, so repeated calls pick the same slot for as long as it has none.
    if (slot && !slot->item) {
      slot->Reserve(nullptr);
      return;
    }
  }
}

void Animated_ProduceMachine::UnreserveInputItemsSlot() {
  auto* holder = InputItemsHolder();
  // Clearing is reserved for an empty holder, so that it lifts a reservation and not a delivered
  // item.
  if (!holder || !holder->IsEmpty() || holder->slots.empty() || !holder->slots.front()) return;
  holder->slots.front()->Clear(nullptr);
}

void Animated_ProduceMachine::InteractableArea_OnEnterArea(Core::Characters::IInteractableObject* character) {
  // Only the player's entry lifts the hold; other characters leave it in place.
  if (dynamic_cast<Core::Characters::Player::Hero*>(character)) UnreserveInputItemsSlot();
}

void Animated_ProduceMachine::InteractableArea_OnExitArea(Core::Characters::IInteractableObject* /*character*/) {
  auto* holder = InputItemsHolder();
  // With the output full and no input waiting, the slot is held again until the player returns or
  // an output item is taken.
  if (output_ItemSpawner && output_ItemSpawner->IsFull() && holder && holder->IsEmpty()) ReserveInputItemSlot();
}

}  // namespace Core::Interactable
