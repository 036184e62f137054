#pragma once
// Hands every customer arriving at a place's front slot to the place's upgrade animations, so the
// customer is animated with the equipment when it next upgrades.
#include <vector>

#include "engine/core/Component.h"

namespace Core::Characters::Actors {
class Actor;
}
namespace Core::Interactable {
class InteractablePlace;
}

namespace Core {

class OnStuffUpgradeBehavior;

class OnStuffUpgradePlaceConnector : public Engine::Behaviour {
 public:
  std::vector<Engine::Ptr<OnStuffUpgradeBehavior>> onStuffUpgradeBehaviors;
  Engine::Ptr<Core::Interactable::InteractablePlace> interactablePlace;

 protected:
  void Awake() override;
  void OnDestroy() override;
  virtual void InteractablePlace_OnActorEnter(Core::Characters::Actors::Actor* actor);
};

}  // namespace Core
