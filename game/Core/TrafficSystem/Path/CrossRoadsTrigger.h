#pragma once
// Where roads cross: lets the cars inside through one at a time. The first car into an empty
// crossing drives on; every car entering while another is inside waits until a car leaves, and
// then the first entry in the map's storage order is released (an entry added after a removal
// takes the removed one's place, as the map reuses slots).
#include "engine/core/Component.h"
#include "engine/dotnet/Dictionary.h"
#include "engine/physics/Collider.h"

namespace Core::TrafficSystem {

class Car;

class CrossRoadsTrigger : public Engine::Behaviour {
 public:
  Engine::Dictionary<Engine::Collider*, Engine::Ptr<Car>> carsInsideMap;

  void OnTriggerEnter(Engine::Collider* other) override;
  void OnTriggerExit(Engine::Collider* other) override;
};

}  // namespace Core::TrafficSystem
