#pragma once
// The slide of the snake window after a stage is taken: the arrows shrink away, the bought bar
// scales and moves off, every other bar moves one place towards the front of the path and the new
// last bar grows in; then the arrows come back and the end action runs.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactions/DoMovePreset.h"
#include "game/Core/Interactions/DoScalePreset.h"

namespace Core::Offers::UI {

class SnakeOfferItemsBar;

class SnakeOfferUIAnimator : public Engine::Behaviour {
 public:
  std::vector<Engine::Ptr<Engine::Transform>> arrows;
  DoScalePreset<Engine::Tweening::Ease> scaleArrowsPreset;
  DoMovePreset<Engine::AnimationCurve> moveBarsPreset;
  DoScalePreset<Engine::Tweening::Ease> firstBarScalePreset;
  DoScalePreset<Engine::Tweening::Ease> lastBarScalePreset;
  Engine::Vector3 lastBarStartScale{0.0f};
  float delayBetweenMoves = 0.1f;
  float animationDelay = 0.5f;
  Engine::Tweening::Sequence animationSequence;

  // `bars` holds one more bar than there are `places`: the new last bar waits under the last place.
  void Animate(const std::vector<Engine::Ptr<Engine::Transform>>& places,
               const std::vector<Engine::Ptr<SnakeOfferItemsBar>>& bars, std::function<void()> onEnd);
  bool IsAnimating() const { return animationSequence.IsActive() && !animationSequence.IsComplete(); }

 protected:
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Core::Offers::UI
