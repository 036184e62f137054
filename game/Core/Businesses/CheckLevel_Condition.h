#pragma once
// Raises its scene event when the level it is given is its target level.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Core {

class CheckLevel_Condition : public Engine::Behaviour {
 public:
  int targetLevel = 0;
  Engine::Event<int> onConditionCorrect;

  void Check(int level) {
    if (level == targetLevel) onConditionCorrect.Invoke(level);
  }
};

}  // namespace Core
