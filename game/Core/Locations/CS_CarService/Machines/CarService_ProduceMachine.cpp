#include "game/Core/Locations/CS_CarService/Machines/CarService_ProduceMachine.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Extensions/Extensions.h"

namespace Core::CarService {

using namespace Engine::Tweening;

::Core::UI::ProgressBar* CarService_ProduceMachine::ProgressBar() const {
  return inputs.empty() ? nullptr : inputs.front().progressBar.get();
}

CarService_ProduceMachine::ItemHolder* CarService_ProduceMachine::InputItemsHolder() const {
  return inputs.empty() ? nullptr : inputs.front().itemsHolder.get();
}

// ---- Subscriptions ---------------------------------------------------------------------------------

void CarService_ProduceMachine::Subscribe() {
  Recept_ProduceMachine::Subscribe();
  auto* holder = InputItemsHolder();
  if (!holder) return;
  auto areas = holder->InteractableAreas();
  if (areas.empty() || !areas.front()) return;
  subscribedArea_ = areas.front();
  subscribedArea_->OnEnterArea.Add(this, &CarService_ProduceMachine::InteractableArea_OnEnterArea);
  subscribedArea_->OnExitArea.Add(this, &CarService_ProduceMachine::InteractableArea_OnExitArea);
}

void CarService_ProduceMachine::Unsubscribe() {
  Recept_ProduceMachine::Unsubscribe();
  if (subscribedArea_) {
    subscribedArea_->OnEnterArea.Remove(this, &CarService_ProduceMachine::InteractableArea_OnEnterArea);
    subscribedArea_->OnExitArea.Remove(this, &CarService_ProduceMachine::InteractableArea_OnExitArea);
  }
  subscribedArea_ = nullptr;
}

// ---- Input slot ------------------------------------------------------------------------------------

void CarService_ProduceMachine::ReserveInputItemSlot() {
  auto* holder = InputItemsHolder();
  // A slot that holds an item keeps it: blocking only matters for an empty slot.
  if (!holder || holder->slots.empty() || !holder->slots.front() || holder->slots.front()->item) return;
  holder->slots.front()->Reserve(nullptr);
}

void CarService_ProduceMachine::UnreserveInputItemSlot() {
  auto* holder = InputItemsHolder();
  if (!holder || !holder->IsEmpty() || holder->slots.empty() || !holder->slots.front()) return;
  holder->slots.front()->Clear(nullptr);
}

void CarService_ProduceMachine::InteractableArea_OnEnterArea(::Core::Characters::IInteractableObject* character) {
  if (dynamic_cast<::Core::Characters::Player::Hero*>(character)) UnreserveInputItemSlot();
}

void CarService_ProduceMachine::InteractableArea_OnExitArea(::Core::Characters::IInteractableObject* /*character*/) {
  if (output_ItemSpawner && output_ItemSpawner->IsFull()) ReserveInputItemSlot();
}

// ---- Production ------------------------------------------------------------------------------------

void CarService_ProduceMachine::TryToMoveItemsToMachine() {
  if (isBusy || !CheckToCanSpawn()) return;
  isBusy = true;
  PlayProduceAnimation();
  PlayProduceVfx();
  PlayProduceSfx();
  Engine::Ptr<CarService_ProduceMachine> self = this;
  // Tied to the machine's object: a machine destroyed mid-production drops it.
  produceCall_ = DOVirtual::DelayedCall(produceTime, [self] {
                   if (self) self->OnProduced();
                 }, IsRealTimeProduction())
                     .SetLink(*gameObject());
}

void CarService_ProduceMachine::OnProduced() {
  Engine::Ptr<CarService_ProduceMachine> self = this;
  MoveItemsToMachine();
  SpawnOutput();
  if (!self) return;
  ReserveInputItemSlot();
  const ItemType kind = CompletedInputKind();
  InvokeOnInteractionComplete_Item(ItemsCarrierTask(this, InputHolderOf(kind), kind));
}

// ---- Handlers --------------------------------------------------------------------------------------

// The base would show its red bars; these machines show their waiting bar when the output goes.
void CarService_ProduceMachine::ItemsHolder_OnLastItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {}

void CarService_ProduceMachine::ItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* item) {
  OnInputArrived(item);
  CheckToHideBars();
  TryToMoveItemsToMachine();
}

void CarService_ProduceMachine::ItemsSpawner_OnItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {
  UnreserveInputItemSlot();
  CheckToShowBars();
  UpdateOutputIcon();
  TryToMoveItemsToMachine();
}

// ---- Pulse, effect and sound -----------------------------------------------------------------------

Tween CarService_ProduceMachine::MakePulse() {
  return DOScale(*animatedObject, scaleAnimPreset.scale, scaleAnimPreset.duration)
      .SetEase(scaleAnimPreset.easing)
      .SetLoops(-1, LoopType::Yoyo)
      .SetLink(*gameObject());
}

void CarService_ProduceMachine::PlayProduceVfx() {
  if (produceVfx) produceVfx->Play();
}

void CarService_ProduceMachine::StopProduceVfx() {
  if (produceVfx) produceVfx->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
}

void CarService_ProduceMachine::PlayProduceSfx() {
  if (produceLoopSfx.empty()) return;
  auto sound = Extensions::GetRandom(produceLoopSfx);
  loopAudioPlayer = ::Infrastructure::Services::AudioService::PlaySound(sound.get(), transform());
}

void CarService_ProduceMachine::StopProduceSfx() {
  if (!loopAudioPlayer) return;
  auto player = loopAudioPlayer;
  loopAudioPlayer = nullptr;
  player->Despawn();
}

}  // namespace Core::CarService
