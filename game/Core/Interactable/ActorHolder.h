#pragma once
// The ordered standing positions of a place: slot 0 is where a customer is served, the others
// form the line behind it. Arrivals at and departures from slot 0 start and end the service.
#include <cstdint>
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

  // Authored front to back; left empty, it is filled from the holder's hierarchy when created. The
  // list is fixed from then on (FillSlots rebuilds it and its index).
  std::vector<Engine::Ptr<ActorSlot>> slots;

  // Every slot on this object and its descendants, inactive ones included, depth first.
  void FillSlots();

  // The free-slot queries read an index the slots keep up to date, so they cost the same for a
  // line of ten as for an exit of thousands.
  Engine::Ptr<ActorSlot> GetEmptySlot() const;
  bool TryGetEmptySlot(Engine::Ptr<ActorSlot>& slot) const;
  std::vector<Engine::Ptr<ActorSlot>> AvailableSlots() const;
  int AvailableSlotsCount() const;
  bool HasEmptySlot() const { return static_cast<bool>(GetEmptySlot()); }
  // The actors of every slot that is not free, front to back; a slot held without an actor gives
  // an empty entry, so the actors behind it keep their place in the line.
  std::vector<Engine::Ptr<Actors::Actor>> GetActorsList() const;
  // Sends the i-th queued actor to slot i. Call it once slot 0's actor has been sent away.
  void MoveQueue();
  // Starts fetching into the cache what sending the line on reads (its customers and slots), so
  // that sending the front customer away overlaps those reads; changes nothing.
  void FetchLineAhead() const;
  const std::vector<Engine::Ptr<ActorSlot>>& Slots() const { return slots; }

  void Awake() override;
  void OnDestroy() override;

  // Called by an indexed slot when it turns free or taken (`free` false for a slot going away).
  void OnSlotStateChanged(uint32_t index, bool free);

 protected:
  virtual void FirstSlot_OnActorEnter(Actors::Actor* actor);
  virtual void FirstSlot_OnActorLeft(Actors::Actor* actor);
  virtual void Slot_OnActorEnter(Actors::Actor* actor);
  virtual void Slot_OnActorLeft(Actors::Actor* actor);
  virtual void Slot_OnActorReserve(ActorSlot* slot, Actors::Actor* actor);

 private:
  void Subscribe();
  void Unsubscribe();

  // Indexes the free slots of the list; a slot already indexed by another holder (or listed twice)
  // leaves this holder on plain scans.
  void Track();
  void Untrack();
  bool IsTracking() const { return tracking && slots.size() == trackedCount && slots.data() == trackedData; }
  void SetFree(size_t index, bool free) const;
  // The lowest free index, or -1.
  int64_t FirstFree() const;
  // Whether the indexed free slot really is free; drops its entry if not.
  bool IsFreeNow(size_t index) const;

  // The slots subscribed to, so a later change of the list still unsubscribes them all.
  std::vector<Engine::Ptr<ActorSlot>> subscribedSlots;

  // Bit i of the words: slot i is free; bit w of the summary: word w has a free slot.
  mutable std::vector<uint64_t> freeWords;
  mutable std::vector<uint64_t> freeSummary;
  bool tracking = false;
  const Engine::Ptr<ActorSlot>* trackedData = nullptr;
  size_t trackedCount = 0;
};

}  // namespace Core::Interactions
