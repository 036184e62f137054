#pragma once
// The slide of the line window after a stage is taken: the column moves up by one bar while the top
// bar scales away, the new bottom bar grows in and the content pulses; then the end action runs.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactions/DoMovePreset.h"
#include "game/Core/Interactions/DoScalePreset.h"

namespace Core::Offers::UI {

class SnakeOfferItemsBar;

class LineOfferUIAnimator : public Engine::Behaviour {
 public:
  DoMovePreset<Engine::Tweening::Ease> moveBarsPreset;
  DoScalePreset<Engine::Tweening::Ease> firstBarScalePreset;
  DoScalePreset<Engine::Tweening::Ease> lastBarScalePreset;
  DoScalePreset<Engine::Tweening::Ease> contentScalePreset;
  Engine::Ptr<Engine::Transform> content;
  Engine::Vector3 lastBarStartScale{0.0f};
  float delay = 0.5f;
  Engine::Tweening::Sequence animationSequence;
  Engine::Vector3 barsOffset{0.0f};

  void Animate(const std::vector<Engine::Ptr<SnakeOfferItemsBar>>& bars, std::function<void()> onEnd);
  bool IsAnimating() const { return animationSequence.IsActive() && !animationSequence.IsComplete(); }

 protected:
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Core::Offers::UI
