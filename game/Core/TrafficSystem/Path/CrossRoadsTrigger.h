#pragma once
// Where roads cross: lets the cars inside through one at a time. The first car into an empty
// crossing drives on; every car entering while another is inside waits until a car leaves, and
// then the first entry in the map's storage order is released (an entry added after a removal
// takes the removed one's place, as the map reuses slots).
//
// The car type is a parameter: it is any component with SetIsCanMove(bool), found among the
// parents of the entering collider's marker.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/dotnet/Dictionary.h"
#include "engine/physics/Collider.h"
#include "game/Core/TrafficSystem/Path/ObstacleMarker.h"

namespace Core::TrafficSystem {

template <class TCar>
class CrossRoadsTrigger : public Engine::Behaviour {
 public:
  Engine::Dictionary<Engine::Collider*, TCar*> carsInsideMap;

  void OnTriggerEnter(Engine::Collider* other) override {
    if (!other || carsInsideMap.ContainsKey(other)) return;
    auto marker = other->GetComponent<ObstacleMarker>();
    if (!marker.get()) return;
    auto car = marker->template GetComponentInParent<TCar>();
    if (!car.get()) return;
    carsInsideMap.Add(other, car.get());
    if (carsInsideMap.Count() > 1) car->SetIsCanMove(false);
  }

  void OnTriggerExit(Engine::Collider* other) override {
    if (!carsInsideMap.Remove(other)) return;
    if (carsInsideMap.Empty()) return;
    (*carsInsideMap.begin()).second->SetIsCanMove(true);
  }
};

}  // namespace Core::TrafficSystem
