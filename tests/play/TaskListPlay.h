#pragma once
// Finding a scene's tutorial list by its save key, and naming the step it waits at, for the play
// tests that follow a list as it is played.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Core/TaskSystem/TaskController.h"
#include "game/Core/TaskSystem/Tasks/General_Task/ChainTask.h"

namespace PlayTest {

inline Core::TaskSystem::TaskController* TaskList(const std::string& key) {
  for (const auto& controller : Engine::FindObjectsOfType<Core::TaskSystem::TaskController>(true))
    if (controller->uniqueID == key) return controller.get();
  return nullptr;
}

// The step the list waits at, and inside a chain the nested one.
inline std::string WaitingAt(const Core::TaskSystem::TaskController& list) {
  auto* step = list.CurrentTask();
  if (!step) return "nothing";
  std::string where = step->gameObject()->name();
  if (auto* chain = dynamic_cast<Core::TaskSystem::Tasks::ChainTask*>(step); chain && chain->CurrentTask())
    where += " / " + chain->CurrentTask()->gameObject()->name();
  return where;
}

}  // namespace PlayTest
