#pragma once
// A small screen that shows and hides a panel with its animations, to try presets out.
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

namespace Features::SimpleAnimation::Demo {

class DemoUI : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::Button> enableButton;
  Engine::Ptr<Engine::UI::Button> disableButton;
  Engine::Ptr<Engine::UI::CanvasGroup> content;

  void OnEnableClick();
  void OnDisableClick();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Features::SimpleAnimation::Demo
