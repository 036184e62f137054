#pragma once
// A leaf that holds once its event has come.
#include "game/Features/Conditions/Nodes/ConditionNodeBase.h"

namespace Core {

class EventReceivedConditionBase : public ConditionNodeBase {
 public:
  bool isEventReceived = false;
  bool CheckCondition() override { return isEventReceived; }
};

}  // namespace Core
