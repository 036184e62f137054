#pragma once
// A move of a rectangle by an offset, played on demand (a window's hide), with a callback at its end.
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/Features/SimpleAnimation/Helpers/ChangableCurve.h"

namespace Features::SimpleAnimation {

class OnEnableMoveAnim : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::Transform> target;
  Engine::Vector3 offset{0.0f, -200.0f, 0.0f};
  float duration = 0.3f;
  float delay = 0.0f;
  Helpers::ChangableCurve ease{Engine::Tweening::Ease::InBack};

  void PlayAnimation(std::function<void()> callback);

 protected:
  void OnDestroy() override { move_.Kill(false); }

 private:
  Engine::Tweening::Tween move_;
};

}  // namespace Features::SimpleAnimation
