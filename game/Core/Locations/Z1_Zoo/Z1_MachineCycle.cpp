/*
 * Wraps a produce machine's own steps around an animation: the machine is marked busy, the
 * animation runs, and its end callback takes the inputs and puts out the products. The remaining
 * helpers look after what goes with such a cycle: consumed items, a blocked input slot and the
 * machine's sound.
 */
#include "game/Core/Locations/Z1_Zoo/Z1_MachineCycle.h"

#include "engine/core/GameObject.h"
#include "game/Core/Audio/AudioService.h"

namespace Core::Locations::Z1_Zoo {

bool StartAnimatedCycle(Recept_ProduceMachine& machine,
                        const std::function<void(std::function<void()> onEnd)>& animate) {
  if (machine.isBusy || !machine.CheckToCanSpawn()) return false;
  // Set before the animation starts, because `animate` may call its end callback at once; set
  // afterwards, it would mark a finished cycle as busy.
  machine.isBusy = true;
  animate(FinishCycle(machine));
  return true;
}

std::function<void()> FinishCycle(Recept_ProduceMachine& machine) {
  Engine::Ptr<Recept_ProduceMachine> self = &machine;
  return [self] {
    if (!self) return;
    self->MoveItemsToMachine();
    // Checked again, since taking the inputs runs other code that could destroy the machine.
    if (self) self->SpawnOutput();
  };
}

void PlayLinked(Engine::Tweening::Sequence& sequence, const Recept_ProduceMachine& machine) {
  sequence.SetLink(*machine.gameObject());
  sequence.Play();
}

void RemoveAndDespawn(Recept_ProduceMachine::ItemHolderBase* holder, Recept_ProduceMachine::Item* item, bool reorder,
                      bool zeroScale) {
  if (!holder || !item) return;
  // The item leaves its holder first, so that no slot still refers to it once it is back in the
  // pool.
  holder->RemoveItem(item, reorder, true, true);
  if (zeroScale) item->transform()->SetLocalScale(Engine::Vector3(0.0f));
  Recept_ProduceMachine::DespawnItemBehavior(item, false);
}

void HoldFirstSlot(Core::InteractableItems::ItemHolderBase* holder) {
  if (!holder || holder->slots.empty() || !holder->slots.front()) return;
  auto& slot = holder->slots.front();
  if (!slot->item) slot->Reserve(nullptr);
}

void FreeFirstSlot(Core::InteractableItems::ItemHolderBase* holder) {
  if (!holder || !holder->IsEmpty() || holder->slots.empty() || !holder->slots.front()) return;
  auto& slot = holder->slots.front();
  // Without a hold nothing changes, so callers need not know whether the slot was held.
  if (slot->IsReserved() && !slot->item) slot->Clear(nullptr);
}

Engine::Ptr<::Audio::AudioPlayer> PlaySound(const Engine::Ptr<::Audio::AudioData>& sound, Engine::Transform* at) {
  if (!sound) return nullptr;
  return ::Infrastructure::Services::AudioService::PlaySound(sound.get(), at);
}

void StopSound(Engine::Ptr<::Audio::AudioPlayer>& player) {
  if (player) player->Despawn();
  player = nullptr;
}

void StopSoundOfDestroyed(Engine::Ptr<::Audio::AudioPlayer>& player, const Engine::Component& machine) {
  if (player && !player->transform()->IsChildOf(machine.transform())) StopSound(player);
  player = nullptr;
}

}  // namespace Core::Locations::Z1_Zoo
