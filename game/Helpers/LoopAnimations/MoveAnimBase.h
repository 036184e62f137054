#pragma once
// What the looping and the on-enable move share: the target (the component's own transform when
// empty) and its offset, the random start wait, the tween's settings, the rest position and the
// running tweens. A move writes only where it goes and when.
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class MoveAnimBase : public Engine::Behaviour {
 public:
  // The component's own transform when empty.
  Engine::Ptr<Engine::Transform> targetTransform;
  Engine::Vector3 offset{0.0f, 1.0f, 0.0f};
  // Seconds of real time before the move, drawn in [x, y].
  Engine::Vector2 randomDelay{0.0f, 0.0f};
  float duration = 0.0f;
  Engine::Tweening::Ease ease = Engine::Tweening::Ease::Unset;
  bool manualStart = false;

  Engine::Vector3 startPosition{0.0f};
  Engine::Tweening::Tween moveTween;
  Engine::Tweening::Tween delayTween;

 protected:
  Engine::Transform* Target() const;
  // `play` after the random wait, held in `delayTween`.
  void StartAfterRandomDelay(std::function<void()> play);
};
