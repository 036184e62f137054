#pragma once
// Whether this location offers the task compass button.
#include "engine/core/Component.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::Locations {

class CompassButtonSetup : public Engine::Behaviour, public ::Infrastructure::IManualAwakeOwner {
 public:
  bool isTaskCompassEnabled = false;
  void ManualAwake() override;
};

}  // namespace Core::Locations
