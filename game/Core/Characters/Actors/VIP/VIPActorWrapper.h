#pragma once
// Turns a customer template into a VIP visitor: it offers a deal while it waits, shows a message
// while its reserved place is busy, and once bought drops money as it walks to that place. The
// VIP spawners drive it; between spawns it is deactivated.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class MessageBar;

namespace Core::Characters::Actors {

class Actor;
class VIPActorOfferTrigger;
class VIPActorMoneySpawner;

class VIPActorWrapper : public Engine::Behaviour {
 public:
  // Raised for every VIP that is bought and sent to its place.
  static inline Engine::Event<VIPActorWrapper*> OnActivated_static;

  // Each found on the VIP when left empty.
  Engine::Ptr<Actors::Actor> actor;
  Engine::Ptr<VIPActorOfferTrigger> actorTrigger;
  Engine::Ptr<VIPActorMoneySpawner> moneySpawner;
  Engine::Ptr<Engine::GameObject> vipBar;
  Engine::Ptr<::MessageBar> messageBar;

  Actors::Actor* Actor() const { return actor.get(); }

  // The VIP reached its waiting slot: it offers its deal.
  void Init(float totalMoneyDrop, float moneyDropDuration);
  void SetActiveTrigger(bool isActive);
  // Bought, but its place is still taken.
  void WaitingAvailablePlace();
  // Bought and on its way: the money starts falling at once.
  void Activate();
  // Right after spawning and when sent away.
  void Deactivate();

 protected:
  void Awake() override;
};

}  // namespace Core::Characters::Actors
