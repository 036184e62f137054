#pragma once
// Succeeds while the spot's manager is hired; fails as soon as a temporary hire ends.
#include "engine/bt/Task.h"
#include "game/Core/Characters/Managers/BehaviorTree/SharedManagerSpawner.h"

namespace Core::Characters::Managers {

class CanManagerWork : public Engine::Bt::Conditional {
 public:
  SharedManagerSpawnerRef managerSpawner;

  CanManagerWork() { RegisterShared(managerSpawner); }
  Engine::Bt::TaskStatus OnUpdate() override {
    const auto& spot = managerSpawner.Value();
    return spot && spot->IsPurchased() ? Engine::Bt::TaskStatus::Success : Engine::Bt::TaskStatus::Failure;
  }
};

}  // namespace Core::Characters::Managers
