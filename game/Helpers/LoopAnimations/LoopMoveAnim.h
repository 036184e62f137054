#pragma once
// Swings a target between its place and an offset from it, for as long as it is enabled.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class LoopMoveAnim : public Engine::Behaviour {
 public:
  // The component's own transform when empty.
  Engine::Ptr<Engine::Transform> targetTransform;
  Engine::Vector3 offset{0.0f, 1.0f, 0.0f};
  // Seconds of real time before the first swing, drawn in [x, y].
  Engine::Vector2 randomDelay{0.0f, 0.0f};
  float duration = 0.0f;
  Engine::Tweening::Ease ease = Engine::Tweening::Ease::Unset;
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Yoyo;
  bool manualStart = false;

  Engine::Vector3 startPosition{0.0f};
  Engine::Tweening::Tween moveTween;
  Engine::Tweening::Tween delayTween;

  void PlayAnimation();
  // Back at the start position at once.
  void StopAnimation();
  void Test();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Transform* Target() const;
};
