#pragma once
// One entry of a tutorial list: the step and the id its completion is saved under.
#include <string>

#include "engine/core/Object.h"

namespace Core::TaskSystem {

class TaskBase;

struct SaveTask {
  Engine::Ptr<TaskBase> task;
  std::string uniqueID;
};

}  // namespace Core::TaskSystem
