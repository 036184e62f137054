#pragma once
// Switch scene objects off or on, in list order, as the step starts (it completes right after) and
// again when a resumed list replays it.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class HideObjectsTask : public BasicTask {
 public:
  std::vector<Engine::Ptr<Engine::GameObject>> objectsToHide;

  void StartTask() override {
    SetActive(objectsToHide, false);
    RaiseComplete();
  }
  void CompleteTaskImmediately() override { SetActive(objectsToHide, false); }

  static void SetActive(const std::vector<Engine::Ptr<Engine::GameObject>>& objects, bool value) {
    for (const auto& object : objects)
      if (object) object->SetActive(value);
  }
};

class ShowObjectsTask : public BasicTask {
 public:
  std::vector<Engine::Ptr<Engine::GameObject>> objectsToShow;

  void StartTask() override {
    HideObjectsTask::SetActive(objectsToShow, true);
    RaiseComplete();
  }
  void CompleteTaskImmediately() override { HideObjectsTask::SetActive(objectsToShow, true); }
};

}  // namespace Core::TaskSystem::Tasks
