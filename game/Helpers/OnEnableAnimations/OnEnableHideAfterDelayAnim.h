#pragma once
// Shows the listed objects when enabled and hides them after a delay of real time. A disable
// before the delay ends leaves them shown.
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class OnEnableHideAfterDelayAnim : public Engine::Behaviour {
 public:
  std::vector<Engine::Ptr<Engine::Transform>> objectsToHide;
  float delay = 0.0f;
  Engine::Tweening::Tween delayTween;

 protected:
  void OnEnable() override;
  void OnDisable() override { delayTween.Kill(false); }
};
