#pragma once
// Names, at the moment a tutorial overlay starts following, the object it must uncover; for
// targets that exist only at run time (a window's button, a panel while it is shown).
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Core::UI {

class UnmaskTargetProvider : public Engine::Behaviour {
 public:
  // None when there is nothing to uncover right now.
  virtual Engine::Transform* GetTarget() = 0;
};

}  // namespace Core::UI
