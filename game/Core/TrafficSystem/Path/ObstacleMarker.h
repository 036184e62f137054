#pragma once
// Marks a collider that crossings and the cars' obstacle checks react to; tells its listeners
// when it is disabled (a car going back to its pool disables its markers).
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Core::TrafficSystem {

class ObstacleMarker : public Engine::Behaviour {
 public:
  Engine::Event<ObstacleMarker*> OnDisabled;

  void OnDisable() override { OnDisabled.Invoke(this); }
};

}  // namespace Core::TrafficSystem
