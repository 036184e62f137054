#pragma once
// Succeeds when some money lying in the location can be reached from the owner.
#include "engine/bt/Task.h"

namespace Core::Characters::Managers {

class HasAvailableResourceInLocation : public Engine::Bt::Conditional {
 public:
  Engine::Bt::TaskStatus OnUpdate() override;
};

}  // namespace Core::Characters::Managers
