#pragma once
// Moves a target in from an offset when it is enabled, or by the offset when a screen plays it by
// hand. A screen that drives it itself switches `IsWork` off and plays it with a callback.
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class OnEnableMoveAnim : public Engine::Behaviour {
 public:
  // The component's own transform when empty.
  Engine::Ptr<Engine::Transform> targetTransform;
  Engine::Vector3 offset{0.0f, 1.0f, 0.0f};
  // true: from start + offset back to the start; false: by `offset` from wherever the target is.
  bool isMoveToStart = true;
  // Seconds of real time, drawn in [x, y].
  Engine::Vector2 randomDelay{0.0f, 0.0f};
  float duration = 0.0f;
  Engine::Tweening::Ease ease = Engine::Tweening::Ease::Unset;
  bool manualStart = false;
  bool manualInit = false;

  bool isInited = false;
  Engine::Vector3 startPosition{0.0f};
  Engine::Tweening::Tween moveTween;
  Engine::Tweening::Tween delayTween;

  bool IsWork() const { return isWork_; }
  void SetIsWork(bool value) { isWork_ = value; }

  // Takes the target's present local position as its rest position.
  void Init();
  void ReinitStartPos();
  // Puts a resting target at its away position; one already away is left alone.
  void SetToStartPos();
  void PlayAnimation(std::function<void()> callback = nullptr);
  // Back at the rest position at once.
  void StopAnimation();
  void Test();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Transform* Target() const;
  bool isWork_ = true;
};
