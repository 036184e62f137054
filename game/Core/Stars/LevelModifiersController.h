#pragma once
// The choices offered when the player levels up; the player's level controller reports to it.
#include <string>

#include "engine/core/DataAsset.h"
#include "game/Infrastructure/Services/IService.h"

namespace Core::Stars {

class LevelModifiersController : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  // Save key of the chosen modifiers.
  std::string uniqueID;

  void OnServiceCreated() override {}
};

}  // namespace Core::Stars
