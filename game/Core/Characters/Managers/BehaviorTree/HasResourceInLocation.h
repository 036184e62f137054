#pragma once
// Succeeds when any money lies in the location.
#include "engine/bt/Task.h"
#include "game/Core/Income/LocationResourceHelper.h"

namespace Core::Characters::Managers {

class HasResourceInLocation : public Engine::Bt::Conditional {
 public:
  Engine::Bt::TaskStatus OnUpdate() override {
    return ::Core::Income::LocationResourceHelper::HasResource() ? Engine::Bt::TaskStatus::Success
                                                                 : Engine::Bt::TaskStatus::Failure;
  }
};

}  // namespace Core::Characters::Managers
