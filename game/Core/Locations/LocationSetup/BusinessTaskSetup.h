#pragma once
// Whether this location offers the business task panel: without it the panel is hidden at once.
#include "engine/core/Component.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::Locations {

class BusinessTaskSetup : public Engine::Behaviour, public ::Infrastructure::IManualAwakeOwner {
 public:
  bool isBusinessTaskEnabled = true;
  void ManualAwake() override;
};

}  // namespace Core::Locations
