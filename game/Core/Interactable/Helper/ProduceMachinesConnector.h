#pragma once
// Joins several recipe machines: an input item that arrives at any of them is announced by every
// other machine of the group too, so listeners of each machine learn of deliveries to its siblings.
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/Characters/Assistants/ItemsCarrierTask.h"

namespace Core::Interactable {
class Recept_ProduceMachine;
}

class ProduceMachinesConnector : public Engine::Behaviour {
 public:
  std::vector<Engine::Ptr<Core::Interactable::Recept_ProduceMachine>> produceMachines;

  void Awake() override { Subscribe(); }
  void OnDestroy() override { Unsubscribe(); }

 protected:
  virtual void Subscribe();
  virtual void Unsubscribe();
  virtual void ProduceMachine_OnInteractionComplete_Item(Core::Characters::Assistants::ItemsCarrierTask task);

 private:
  // What Subscribe reached, so Unsubscribe removes exactly that even if the list changed since.
  std::vector<Engine::Ptr<Core::Interactable::Recept_ProduceMachine>> subscribed_;
};
