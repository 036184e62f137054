#pragma once
// A world place that a screen marker follows.
#include "engine/core/Component.h"

namespace Core::UI::TargetUI {

class TargetUITargetBase : public Engine::Behaviour {
 public:
  virtual void Init() {}
};

}  // namespace Core::UI::TargetUI
