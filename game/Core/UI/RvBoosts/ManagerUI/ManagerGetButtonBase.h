#pragma once
// A get button of the manager offer: it raises `onClick` for the window and animates its own
// entrance and collapse.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

namespace Core::UI::Managers {

class ManagerGetButtonBase : public Engine::Behaviour {
 public:
  Engine::Event<> onClick;

  virtual void Init() {}
  // The entrance; the caller may wait for the handle.
  virtual Engine::RoutineHandle Show() = 0;
  // Collapses at once; the routine returned waits out the frame.
  virtual Engine::Routine Hide() = 0;

 protected:
  static Engine::Routine EndOfFrame() { co_await Engine::WaitForEndOfFrame{}; }
};

}  // namespace Core::UI::Managers
