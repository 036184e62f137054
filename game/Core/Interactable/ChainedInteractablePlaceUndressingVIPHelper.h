#pragma once
// Dresses a VIP visitor of a chained place for it: swim clothes when it is given a slot while the
// place is reserved, its own clothes back when it leaves the front slot.
#include <vector>

#include "engine/core/Component.h"

namespace Core::Characters::Actors {
class Actor;
}
namespace Core::Interactions {
class ActorHolder;
class ActorSlot;
}  // namespace Core::Interactions

namespace Core::Interactable {

class ChainedInteractablePlace;

class ChainedInteractablePlaceUndressingVIPHelper : public Engine::Behaviour {
 public:
  using Actor = Core::Characters::Actors::Actor;

  Engine::Ptr<ChainedInteractablePlace> interactablePlace;

 protected:
  void Awake() override;
  void OnDestroy() override;

  virtual void ActorsHolder_OnActorReserve(Core::Interactions::ActorSlot* slot, Actor* actor);
  virtual void ActorsHolder_OnFirstActorLeft(Actor* actor);

 private:
  Engine::Ptr<Core::Interactions::ActorHolder> subscribedHolder;
  // Visitors put into swim clothes here, so only they are dressed back.
  std::vector<Engine::Ptr<Actor>> swimDressed;
};

}  // namespace Core::Interactable
