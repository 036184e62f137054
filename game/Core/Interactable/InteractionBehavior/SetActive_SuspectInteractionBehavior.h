#pragma once
// Switches scene objects to `enable` while the watched step is suspected stuck, and the other way
// whenever it completes.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Core/Interactable/InteractionBehavior/SuspectInteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class SetActive_SuspectInteractionBehavior : public SuspectInteractionBehaviorBase {
 public:
  std::vector<Engine::Ptr<Engine::GameObject>> targets;
  bool enable = false;

  void SuspicionConfirmed() override { SetTargets(enable); }
  void BehaviorComplete() override { SetTargets(!enable); }

 private:
  void SetTargets(bool active) {
    for (const auto& target : targets) {
      if (target) target->SetActive(active);
    }
  }
};

}  // namespace Core::Interactable::InteractionBehavior
