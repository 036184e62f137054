#pragma once
// Writes its message and holds: a trace point inside an authored tree.
#include <string>

#include "engine/core/Log.h"
#include "game/Features/Conditions/Nodes/ConditionNodeBase.h"

namespace Core {

class LogCondition : public ConditionNodeBase {
 public:
  std::string logMessage;
  bool CheckCondition() override {
    Engine::Log::Info(logMessage);
    return true;
  }
};

}  // namespace Core
