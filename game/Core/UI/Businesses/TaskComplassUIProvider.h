#pragma once
// The on-screen task compass button.
#include "engine/core/Event.h"

namespace Core::UI::Providers {

class TaskComplassUIProvider {
 public:
  static inline Engine::Event<> OnTaskCompassPressed;
  static inline bool isShown = false;

  static void TaskCompassUI_Show() { isShown = true; }
  static void TaskCompassUI_Hide() { isShown = false; }
};

}  // namespace Core::UI::Providers
