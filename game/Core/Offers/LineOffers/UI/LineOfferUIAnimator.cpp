/*
 * Gathers the bars' transforms, evens out their spacing and builds a single sequence in which all
 * the tweens start together after the delay. The end action is the sequence's last step, or runs
 * at once when there is no bar to move.
 */
#include "game/Core/Offers/LineOffers/UI/LineOfferUIAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferItemsBar.h"

namespace Core::Offers::UI {

namespace Tw = Engine::Tweening;

void LineOfferUIAnimator::Animate(const std::vector<Engine::Ptr<SnakeOfferItemsBar>>& bars, std::function<void()> onEnd) {
  std::vector<Engine::Ptr<Engine::Transform>> column;
  for (auto& bar : bars)
    if (bar) column.emplace_back(bar->transform());
  if (column.empty()) {
    if (onEnd) onEnd();
    return;
  }
  // The bars' actual spacing, which a layout group may have set.
  barsOffset = column.size() > 1
                   ? Engine::Vector3(0.0f, 1.0f, 0.0f) *
                         std::fabs(column[0]->localPosition().y - column[1]->localPosition().y)
                   : Engine::Vector3(0.0f);
  // Each bar is placed one spacing below the bar above it, so a new bar lines up too: with 200
  // between the first two, bars from y 0 end up at -200, -400 and -600.
  for (size_t i = 1; i < column.size(); ++i) column[i]->SetLocalPosition(column[i - 1]->localPosition() - barsOffset);
  animationSequence.Kill(true);
  auto sequence = Tw::DOTween::Sequence();
  Engine::Transform& top = *column.front();
  Engine::Transform& bottom = *column.back();
  Tw::DOKill(top);
  sequence.Insert(0.0f, Tw::DOScale(top, firstBarScalePreset.scale, firstBarScalePreset.duration).SetEase(firstBarScalePreset.easing));
  // With a single bar, top and bottom are the same transform, and the grow-in would fight the
  // shrink.
  if (&bottom != &top) {
    Tw::DOKill(bottom);
    bottom.SetLocalScale(lastBarStartScale);
    sequence.Insert(0.0f, Tw::DOScale(bottom, lastBarScalePreset.scale, lastBarScalePreset.duration).SetEase(lastBarScalePreset.easing));
  }
  for (auto& bar : column) {
    auto move = Tw::DOLocalMove(*bar, barsOffset, moveBarsPreset.duration).SetEase(moveBarsPreset.easing);
    // Relative makes the offset a step, not a target: a bar at -400 moves to -200.
    if (moveBarsPreset.isRelativeValue) move.SetRelative();
    sequence.Insert(0.0f, move);
  }
  if (content)
    sequence.Insert(0.0f, Tw::DOScale(*content, contentScalePreset.scale, contentScalePreset.duration)
                              .SetEase(contentScalePreset.easing)
                              .SetLoops(contentScalePreset.loopCount, contentScalePreset.loopType));
  // Prepending shifts the tweens already inserted, so it has to follow them.
  sequence.PrependInterval(delay);
  sequence.AppendCallback([onEnd = std::move(onEnd)] {
    if (onEnd) onEnd();
  });
  animationSequence = sequence;
  // Sequences are made paused.
  animationSequence.Play();
}

// Disabling completes a running slide, while destruction drops it without completing.
void LineOfferUIAnimator::OnDisable() { animationSequence.Kill(true); }
void LineOfferUIAnimator::OnDestroy() { animationSequence.Kill(false); }

}  // namespace Core::Offers::UI
