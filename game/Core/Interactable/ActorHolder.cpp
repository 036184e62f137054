#include "game/Core/Interactable/ActorHolder.h"

#include "engine/core/GameObject.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"

namespace Core::Interactions {

void ActorHolder::FillSlots() { slots = GetComponentsInChildren<ActorSlot>(true); }

void ActorHolder::Awake() {
  if (slots.empty()) FillSlots();
  Subscribe();
}

void ActorHolder::OnDestroy() { Unsubscribe(); }

void ActorHolder::Subscribe() {
  subscribedSlots = slots;
  if (subscribedSlots.empty()) return;
  // The front relays come first, so a place hears the front event before the general one.
  if (ActorSlot* front = subscribedSlots.front().get()) {
    front->OnActorEnter.Add(this, &ActorHolder::FirstSlot_OnActorEnter);
    front->OnActorLeft.Add(this, &ActorHolder::FirstSlot_OnActorLeft);
  }
  for (auto& ptr : subscribedSlots) {
    ActorSlot* slot = ptr.get();
    if (!slot) continue;
    slot->OnActorEnter.Add(this, &ActorHolder::Slot_OnActorEnter);
    slot->OnActorLeft.Add(this, &ActorHolder::Slot_OnActorLeft);
    slot->OnActorReserve.Add(this, &ActorHolder::Slot_OnActorReserve);
  }
}

void ActorHolder::Unsubscribe() {
  for (auto& ptr : subscribedSlots) {
    if (ActorSlot* slot = ptr.get()) {
      slot->OnActorEnter.RemoveAll(this);
      slot->OnActorLeft.RemoveAll(this);
      slot->OnActorReserve.RemoveAll(this);
    }
  }
  subscribedSlots.clear();
}

Engine::Ptr<ActorSlot> ActorHolder::GetEmptySlot() const {
  for (auto& slot : slots) {
    if (slot && slot->IsEmpty()) return slot;
  }
  return {};
}

bool ActorHolder::TryGetEmptySlot(Engine::Ptr<ActorSlot>& slot) const {
  slot = GetEmptySlot();
  return static_cast<bool>(slot);
}

std::vector<Engine::Ptr<ActorSlot>> ActorHolder::AvailableSlots() const {
  std::vector<Engine::Ptr<ActorSlot>> out;
  for (auto& slot : slots) {
    if (slot && slot->IsEmpty()) out.push_back(slot);
  }
  return out;
}

int ActorHolder::AvailableSlotsCount() const { return static_cast<int>(AvailableSlots().size()); }

std::vector<Engine::Ptr<Actors::Actor>> ActorHolder::GetActorsList() const {
  std::vector<Engine::Ptr<Actors::Actor>> out;
  for (auto& slot : slots) {
    if (slot && !slot->IsEmpty()) out.push_back(slot->actor);
  }
  return out;
}

void ActorHolder::MoveQueue() {
  const auto actors = GetActorsList();
  for (size_t i = 0; i < actors.size() && i < slots.size(); ++i) {
    Actors::Actor* actor = actors[i].get();
    ActorSlot* slot = slots[i].get();
    if (!actor || !slot || !actor->TaskManager()) continue;
    actor->TaskManager()->SetDestinationTask(slot, false, nullptr);
  }
}

void ActorHolder::FirstSlot_OnActorEnter(Actors::Actor* actor) { OnFirstActorEnter.Invoke(actor); }
void ActorHolder::FirstSlot_OnActorLeft(Actors::Actor* actor) { OnFirstActorLeft.Invoke(actor); }
void ActorHolder::Slot_OnActorEnter(Actors::Actor* actor) { OnActorEnter.Invoke(actor); }
void ActorHolder::Slot_OnActorLeft(Actors::Actor* actor) { OnActorLeft.Invoke(actor); }
void ActorHolder::Slot_OnActorReserve(ActorSlot* slot, Actors::Actor* actor) { OnActorReserve.Invoke(slot, actor); }

}  // namespace Core::Interactions
