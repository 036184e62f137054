#pragma once
// The driver's seat of a car.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Core::Characters::Actors {
class Actor;
}

namespace Core::TrafficSystem {

class CarActorSlot : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::Transform> sitPlace;
  Engine::Ptr<::Core::Characters::Actors::Actor> currentActor;

  ::Core::Characters::Actors::Actor* CurrentActor() const { return currentActor.get(); }

  // The actor becomes the driver: agent off, idle-in-car pose, under the seat with its local pose reset.
  void SetActor(::Core::Characters::Actors::Actor* actor);
};

}  // namespace Core::TrafficSystem
