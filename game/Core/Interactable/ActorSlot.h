#pragma once
// One standing position of a place. An actor is assigned when it is sent here (walking or
// standing), enters on arrival and leaves when it is sent on, despawned or picked up.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Core::Characters::Actors {
class Actor;
}

namespace Core::Interactions {

class ActorHolder;

namespace Actors = ::Core::Characters::Actors;

class ActorSlot : public Engine::Behaviour {
 public:
  Engine::Event<Actors::Actor*> OnActorEnter;
  Engine::Event<Actors::Actor*> OnActorLeft;
  Engine::Event<ActorSlot*, Actors::Actor*> OnActorReserve;
  Engine::Event<ActorSlot*, Actors::Actor*> OnActorClear;

  Engine::Ptr<Actors::Actor> actor;
  Engine::Ptr<Actors::Actor> lastActor;

  bool IsEmpty() const { return isEmpty && !isReservedManual; }
  Actors::Actor* Actor() const { return actor.get(); }
  bool IsReservedManual() const { return isReservedManual; }

  // Assigns the actor (none holds the slot for one assigned later) and announces it.
  void Reserve(Actors::Actor* newActor);
  void Reserve();
  void Unreserve();
  void EnterSlot();
  void LeaveSlot();
  // Announces the clearing, then forgets the actor; the free flag is left to the caller.
  void ClearSlot();

  // The holder that keeps an index of its free slots; told whenever this slot turns free or taken.
  ActorHolder* Tracker() const { return tracker.get(); }
  void SetTracker(ActorHolder* holder, uint32_t index);

  void OnDestroy() override;

 private:
  void NotifyTracker(bool gone = false);

  // Changed only through the operations above, so the holder's index of free slots stays exact.
  bool isEmpty = true;
  // Held back by a chain step; such a slot never counts as free.
  bool isReservedManual = false;
  Engine::Ptr<ActorHolder> tracker;
  uint32_t trackerIndex = 0;
};

}  // namespace Core::Interactions
