#pragma once
// A number bounded above, shown on a progress-bar counter. There is no lower bound: negative
// additions can take it below 0.
#include "engine/core/Component.h"

namespace Core::Interactable::InteractionBehavior {

class ProgressCounterStorage : public Engine::Behaviour {
 public:
  bool setOnInit = false;
  int initCount = 0;
  int maxCount = 1;
  int currentCount = 0;

  int CurrentCount() const { return currentCount; }
  int MaxCount() const { return maxCount; }

  void Awake() override { SetInitCount(); }

  void SetInitCount() { currentCount = setOnInit ? initCount : 0; }
  void SetCount(int count) { currentCount = count < maxCount ? count : maxCount; }
  void AddCount(int count) { SetCount(currentCount + count); }
  void Clamp() {
    if (currentCount > maxCount) currentCount = maxCount;
  }
};

}  // namespace Core::Interactable::InteractionBehavior
