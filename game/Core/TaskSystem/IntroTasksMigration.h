#pragma once
// Marks the intro steps as done for a player who already owns the hot dog truck; runs at every
// location wake-up.
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/TaskSystem/SaveTask.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core {

class IntroTasksMigration : public Engine::Behaviour, public ::Infrastructure::IManualAwakeOwner {
 public:
  Engine::Ptr<::Core::TaskSystem::TaskController> taskController;
  std::vector<::Core::TaskSystem::SaveTask> tasksToComplete;

  void ManualAwake() override;
};

}  // namespace Core
