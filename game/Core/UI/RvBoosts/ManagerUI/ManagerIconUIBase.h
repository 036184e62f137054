#pragma once
// A manager's portrait on the screens; each kind animates its own show.
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace Core::UI::Managers {

class ManagerIconUIBase : public Engine::Behaviour {
 public:
  virtual void Init() {}
  // The handle of the show's animation routine.
  virtual Engine::RoutineHandle Show() = 0;
};

}  // namespace Core::UI::Managers
