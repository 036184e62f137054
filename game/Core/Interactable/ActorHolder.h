#pragma once
// The ordered standing positions of a place: slot 0 is where a customer is served, the others
// form the line behind it. Arrivals at and departures from slot 0 start and end the service.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/Interactable/ActorSlot.h"

namespace Core::Interactions {

class ActorHolder : public Engine::Behaviour {
 public:
  Engine::Event<Actors::Actor*> OnFirstActorEnter;
  Engine::Event<Actors::Actor*> OnFirstActorLeft;
  Engine::Event<Actors::Actor*> OnActorEnter;
  Engine::Event<Actors::Actor*> OnActorLeft;
  Engine::Event<ActorSlot*, Actors::Actor*> OnActorReserve;

  // Authored front to back; left empty, it is filled from the holder's hierarchy when created.
  std::vector<Engine::Ptr<ActorSlot>> slots;

  // Every slot on this object and its descendants, inactive ones included, depth first.
  void FillSlots();

  Engine::Ptr<ActorSlot> GetEmptySlot() const;
  bool TryGetEmptySlot(Engine::Ptr<ActorSlot>& slot) const;
  std::vector<Engine::Ptr<ActorSlot>> AvailableSlots() const;
  int AvailableSlotsCount() const;
  // The actors of every slot that is not free, front to back; a slot held without an actor gives
  // an empty entry, so the actors behind it keep their place in the line.
  std::vector<Engine::Ptr<Actors::Actor>> GetActorsList() const;
  // Sends the i-th queued actor to slot i. Call it once slot 0's actor has been sent away.
  void MoveQueue();
  const std::vector<Engine::Ptr<ActorSlot>>& Slots() const { return slots; }

  void Awake() override;
  void OnDestroy() override;

 protected:
  virtual void FirstSlot_OnActorEnter(Actors::Actor* actor);
  virtual void FirstSlot_OnActorLeft(Actors::Actor* actor);
  virtual void Slot_OnActorEnter(Actors::Actor* actor);
  virtual void Slot_OnActorLeft(Actors::Actor* actor);
  virtual void Slot_OnActorReserve(ActorSlot* slot, Actors::Actor* actor);

 private:
  void Subscribe();
  void Unsubscribe();

  // The slots subscribed to, so a later change of the list still unsubscribes them all.
  std::vector<Engine::Ptr<ActorSlot>> subscribedSlots;
};

}  // namespace Core::Interactions
