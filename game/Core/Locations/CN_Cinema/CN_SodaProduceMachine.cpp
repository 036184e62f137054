#include "game/Core/Locations/CN_Cinema/CN_SodaProduceMachine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Extensions/Extensions.h"

namespace Core::Interactable {

using namespace Engine::Tweening;

Recept_ProduceMachine::ItemHolder* CN_SodaProduceMachine::InputItemsHolder() const {
  return inputs.empty() ? nullptr : inputs.front().itemsHolder.get();
}

void CN_SodaProduceMachine::Awake() {
  Recept_ProduceMachine::Awake();
  if (fountain) {
    fountainStartPosition_ = fountain->localPosition();
    fountainStartScale_ = fountain->localScale();
  }
  if (sodaCupFill) {
    fillStartPosition_ = sodaCupFill->localPosition();
    fillStartScale_ = sodaCupFill->localScale();
  }
}

// ---- Subscriptions ---------------------------------------------------------------------------------

void CN_SodaProduceMachine::Subscribe() {
  Recept_ProduceMachine::Subscribe();
  ItemHolder* holder = InputItemsHolder();
  auto areas = holder ? holder->InteractableAreas() : std::vector<Engine::Ptr<Core::Interactions::InteractableArea>>{};
  if (areas.empty() || !areas.front()) {
    Engine::Log::Error("Soda machine " + gameObject()->name() +
                           " has no input area: its input slot is never held for a waiting drink",
                       gameObject());
    return;
  }
  inputArea_ = areas.front();
  inputArea_->OnEnterArea.Add(this, &CN_SodaProduceMachine::InputArea_OnEnterArea);
  inputArea_->OnExitArea.Add(this, &CN_SodaProduceMachine::InputArea_OnExitArea);
}

void CN_SodaProduceMachine::Unsubscribe() {
  Recept_ProduceMachine::Unsubscribe();
  if (inputArea_) {
    inputArea_->OnEnterArea.Remove(this, &CN_SodaProduceMachine::InputArea_OnEnterArea);
    inputArea_->OnExitArea.Remove(this, &CN_SodaProduceMachine::InputArea_OnExitArea);
  }
  inputArea_ = nullptr;
}

void CN_SodaProduceMachine::InputArea_OnEnterArea(Core::Characters::IInteractableObject* character) {
  if (dynamic_cast<Core::Characters::Player::Hero*>(character)) UnreserveSlot();
}

void CN_SodaProduceMachine::InputArea_OnExitArea(Core::Characters::IInteractableObject* /*character*/) {
  if (output_ItemSpawner && output_ItemSpawner->IsFull()) ReserveSlot();
}

// ---- Input slot ------------------------------------------------------------------------------------

void CN_SodaProduceMachine::ReserveSlot() {
  ItemHolder* holder = InputItemsHolder();
  if (!holder || holder->slots.empty() || !holder->slots.front()) return;
  auto& slot = holder->slots.front();
  // Reserving a slot that holds a cup would cut the cup loose from its holder.
  if (slot->item) return;
  slot->Reserve(nullptr);
}

void CN_SodaProduceMachine::UnreserveSlot() {
  ItemHolder* holder = InputItemsHolder();
  if (!holder || !holder->IsEmpty() || holder->slots.empty() || !holder->slots.front()) return;
  holder->slots.front()->Clear(nullptr);
}

// ---- Cycle -----------------------------------------------------------------------------------------

void CN_SodaProduceMachine::TryToMoveItemsToMachine() {
  if (isBusy || !CheckToCanSpawn()) return;
  isBusy = true;
  Sequence running = fillSequence_;
  fillSequence_ = Sequence();
  if (running.IsActive()) running.Complete();
  Engine::Ptr<CN_SodaProduceMachine> self = this;
  ProduceAnimation([self] {
    if (!self) return;
    self->MoveItemsToMachine();
    if (!self) return;
    self->ReserveSlot();
    self->Recept_ProduceMachine::SpawnOutput();
  });
  CheckToHideBars();
}

void CN_SodaProduceMachine::ProduceAnimation(std::function<void()> endCallback) {
  if (ItemHolder* holder = InputItemsHolder()) {
    if (auto cup = holder->GetFirstItem()) cup->gameObject()->SetActive(false);
  }
  if (sodaCup) sodaCup->gameObject()->SetActive(true);
  Engine::Ptr<CN_SodaProduceMachine> self = this;
  Sequence sequence = DOTween::Sequence();
  sequence.OnStart([self] {
    if (self && !self->fillSounds.empty()) {
      ::Infrastructure::Services::AudioService::PlaySound(Extensions::GetRandom(self->fillSounds).get(),
                                                          self->transform());
    }
  });
  const float processStart = fillDuration;
  if (fountain) sequence.Append(DOScaleY(*fountain, 1.0f, fillDuration));
  else sequence.AppendInterval(fillDuration);
  sequence.AppendInterval(processDuration);
  if (sodaCupFill) {
    sequence.Insert(processStart, DOLocalMove(*sodaCupFill, sodaFillEndLocalPosition, processDuration));
    sequence.Insert(processStart, DOScale(*sodaCupFill, sodaFillEndLocalScale, processDuration));
  }
  if (fountain) sequence.Append(DOLocalMove(*fountain, endLocalPosition, releaseDuration));
  else sequence.AppendInterval(releaseDuration);
  sequence.OnComplete([self, endCallback] {
    if (!self) return;
    // Done: the drink put out at the end may already start the next cup.
    self->fillSequence_ = Sequence();
    if (self->fountain) {
      self->fountain->SetLocalPosition(self->fountainStartPosition_);
      self->fountain->SetLocalScale(self->fountainStartScale_);
    }
    if (self->sodaCupFill) {
      self->sodaCupFill->SetLocalPosition(self->fillStartPosition_);
      self->sodaCupFill->SetLocalScale(self->fillStartScale_);
    }
    if (self->sodaCup) self->sodaCup->gameObject()->SetActive(false);
    if (endCallback) endCallback();
  });
  // Dies silently with the machine: a destroyed machine makes no drink.
  sequence.SetLink(*gameObject());
  fillSequence_ = sequence;
  sequence.Play();
}

void CN_SodaProduceMachine::RemoveItem(ItemHolderBase* holder, Item* item) {
  if (!holder || !item) return;
  holder->RemoveItem(item, true, false, true);
  DespawnItemBehavior(item, false);
}

void CN_SodaProduceMachine::ItemsSpawner_OnItemRemoved(ItemHolderBase* /*holder*/, Item* /*item*/) {
  UnreserveSlot();
  UpdateOutputIcon();
  TryToMoveItemsToMachine();
}

}  // namespace Core::Interactable
