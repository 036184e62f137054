#pragma once
// Draws the guide line from the player to a target and goes on at once. The line is not drawn
// again on a resumed list: it is guidance, not world state.
#include "engine/core/Transform.h"
#include "game/Core/TaskSystem/BasicTask.h"

namespace Core::TaskSystem::Tasks {

class ShowPlayerPathTask : public BasicTask {
 public:
  Engine::Ptr<Engine::Transform> target;

  void OnValidate() override {}
  void StartTask() override;

 protected:
  // Where the line leads.
  virtual Engine::Transform* PathEnd() const { return target.get(); }
};

}  // namespace Core::TaskSystem::Tasks
