#include "game/Core/Locations/RS_Restaurant/RS_KitchenProduceMachine.h"

#include "engine/core/GameObject.h"
#include "game/Core/Audio/AudioService.h"

namespace Core::Locations::RS_Restaurant {

void RS_KitchenProduceMachine::Awake() {
  if (!inputItemHolder && !inputs.empty()) inputItemHolder = inputs.front().itemsHolder;
  Recept_ProduceMachine::Awake();
}

// A machine unloaded mid-batch must not leave its loop playing.
void RS_KitchenProduceMachine::OnDestroy() {
  // A player under the machine goes with it; moving it back to its pool now would pull it out of
  // the tree being destroyed.
  if (loop_ && loop_->transform()->IsChildOf(transform())) loop_ = nullptr;
  StopLoop();
  Recept_ProduceMachine::OnDestroy();
}

Core::UI::ProgressBar* RS_KitchenProduceMachine::ProgressBar() const {
  return inputs.empty() ? nullptr : inputs.front().progressBar.get();
}

const ItemData* RS_KitchenProduceMachine::FirstOutput() const {
  if (possibleRecepts.empty() || !possibleRecepts.front() || possibleRecepts.front()->receptOutput.empty()) return nullptr;
  return possibleRecepts.front()->receptOutput.front().item;
}

void RS_KitchenProduceMachine::TryToMoveItemsToMachine() {
  if (isBusy || !CheckToCanSpawn()) return;
  isBusy = true;
  Engine::Ptr<RS_KitchenProduceMachine> self = this;
  PlayProduceAnimation([self] {
    if (!self) return;
    self->MoveItemsToMachine();
    self->SpawnOutput();
    if (self) self->OnBatchEnd();
  });
  CheckToHideBars();
}

void RS_KitchenProduceMachine::CheckToShowBars() {
  auto* bar = ProgressBar();
  if (!bar) return;
  // At once, and a fill still running from a batch that just ended is stopped too.
  bar->Fill(0.0f, 0.0f);
  bar->ResetFill();
  bar->Show();
  bar->SetIcon(inputs.front().item ? inputs.front().item->icon : nullptr);
  bar->ChangeToRedBar(true);
}

void RS_KitchenProduceMachine::CheckToHideBars() {
  auto* bar = ProgressBar();
  if (!bar) return;
  bar->ChangeToRedBar(false);
  bar->ResetFill();
  bar->Fill(produceTime, 1.0f);
  if (const auto* product = FirstOutput()) bar->SetIcon(product->icon);
}

void RS_KitchenProduceMachine::ItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* item) {
  if (auto* bar = ProgressBar()) {
    bar->ChangeToRedBar(false);
    if (const auto* product = FirstOutput()) bar->SetIcon(product->icon);
  }
  ItemType kind = item ? item->Type() : ItemType::None;
  InvokeOnInteractionComplete_Item(ItemsCarrierTask(this, InputHolderOf(kind), kind));
  TryToMoveItemsToMachine();
}

void RS_KitchenProduceMachine::StartLoop(::Audio::AudioData* sound, Engine::Transform* owner) {
  StopLoop();
  if (sound) loop_ = ::Infrastructure::Services::AudioService::PlaySound(sound, owner);
}

void RS_KitchenProduceMachine::StopLoop() {
  if (!loop_) return;
  auto player = loop_;
  loop_ = nullptr;
  player->Despawn();
}

}  // namespace Core::Locations::RS_Restaurant
