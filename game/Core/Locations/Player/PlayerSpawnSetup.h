#pragma once
// Puts the hero at the location's spawn point when the location's start pass runs; the hero gets
// control back after the delay.
#include "engine/core/Core.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::Locations {

class PlayerSpawnSetup : public Engine::Behaviour, public ::Infrastructure::IManualStartOwner {
 public:
  Engine::Ptr<Engine::Transform> spawnPoint;
  float enableControlDelay = 0.5f;
  bool withGroundOffset = true;

  void ManualStart() override;
};

}  // namespace Core::Locations
