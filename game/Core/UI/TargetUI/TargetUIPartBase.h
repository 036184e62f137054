#pragma once
// A screen marker: the widget that stands for one world target.
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace Core::UI::TargetUI {

class TargetUITargetBase;

class TargetUIPartBase : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> canvasGroup;
  Engine::Ptr<TargetUITargetBase> target;

  virtual void Init(TargetUITargetBase* followed) { target = followed; }
};

}  // namespace Core::UI::TargetUI
