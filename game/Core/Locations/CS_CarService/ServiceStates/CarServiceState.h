#pragma once
// One step of a car's service chain at a bay. The bay sets every state of the chosen chain up when
// the car is reserved into its slot, enters them one after another once the driver is out, and
// moves on when a state raises its completion; a state exits itself when its work is done.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Core/Characters/IInteractableObject.h"

namespace Core::TrafficSystem {
class Car;
}

namespace Core::CarService {

class CarServiceState : public Engine::Behaviour {
 public:
  using Car = ::Core::TrafficSystem::Car;
  using StateEvent = Engine::Event<CarServiceState*, Car*>;

  // Every kind keeps its own event fields: tutorial steps listen to one kind at a time.
  virtual StateEvent& OnStateStart() = 0;
  virtual StateEvent& OnStateComplete() = 0;
  // Called by the bay on each state of the chosen chain, in order, before the car drives in.
  virtual void Setup(Car* car) = 0;
  // Called by the bay when this state becomes the current one.
  virtual void EnterState(Car* car) = 0;
  // Called by the state itself when its work is done; it then raises OnStateComplete.
  virtual void ExitState(Car* car) = 0;

  // The character who did this state's work for the current car, or none; the bay pays with the
  // income multiplier of the last one recorded.
  ::Core::Characters::IInteractableObject* LastInteractedObject() const { return lastInteractedObject_.get(); }
  void SetLastInteractedObject(::Core::Characters::IInteractableObject* value) { lastInteractedObject_ = value; }

 private:
  Engine::Ptr<::Core::Characters::IInteractableObject> lastInteractedObject_;
};

}  // namespace Core::CarService
