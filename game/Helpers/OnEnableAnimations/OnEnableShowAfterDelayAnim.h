#pragma once
// Hides the listed objects when enabled and shows them after a delay of real time. A disable
// before the delay ends leaves them hidden until the next enable.
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class OnEnableShowAfterDelayAnim : public Engine::Behaviour {
 public:
  std::vector<Engine::Ptr<Engine::Transform>> objectsToShow;
  float delay = 0.0f;
  Engine::Tweening::Tween delayTween;

 protected:
  void OnEnable() override;
  void OnDisable() override { delayTween.Kill(false); }
};
