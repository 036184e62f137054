#pragma once
// The guide line to a helicopter pad, found by its id when the list wakes.
#include "game/Core/TaskSystem/Tasks/Helicopter_Task/HelicopterPadTarget.h"
#include "game/Core/TaskSystem/Tasks/Player_Task/ShowPlayerPathTask.h"

namespace Core::TaskSystem::Tasks {

class ShowHelicopterPlayerPathTask : public ShowPlayerPathTask, public HelicopterPadTarget {
 public:
  void Init() override { FindPad(); }

 protected:
  // The pad's boarding area.
  Engine::Transform* PathEnd() const override { return BoardingArea(); }
};

}  // namespace Core::TaskSystem::Tasks
