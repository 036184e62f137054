#pragma once
// Corrects the player's star count to what the completed businesses fix, when it differs.
#include "engine/core/Component.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::Locations {

class PlayerLevelVerificationSetup : public Engine::Behaviour, public ::Infrastructure::IManualAwakeOwner {
 public:
  void ManualAwake() override { VerifyLevel(); }
  // True when the stars were corrected.
  bool VerifyLevel();
};

}  // namespace Core::Locations
