#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferUIAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferItemsBar.h"

namespace Core::Offers::UI {

namespace Tw = Engine::Tweening;

void SnakeOfferUIAnimator::Animate(const std::vector<Engine::Ptr<Engine::Transform>>& places,
                                   const std::vector<Engine::Ptr<SnakeOfferItemsBar>>& bars, std::function<void()> onEnd) {
  if (bars.empty()) {
    if (onEnd) onEnd();
    return;
  }
  Engine::Transform& first = *bars.front()->transform();
  Engine::Transform& last = *bars.back()->transform();
  last.SetLocalPosition(last.localPosition() + moveBarsPreset.position);
  animationSequence.Kill(true);
  auto sequence = Tw::DOTween::Sequence();
  for (auto& arrow : arrows) {
    if (!arrow) continue;
    Engine::Ptr<Engine::Transform> a = arrow;
    sequence.Insert(0.0f, Tw::DOScale(*arrow, scaleArrowsPreset.scale, scaleArrowsPreset.duration)
                              .SetEase(scaleArrowsPreset.easing)
                              .OnComplete([a] {
                                if (a) a->gameObject()->SetActive(false);
                              }));
  }
  Tw::DOKill(first);
  sequence.Insert(0.0f, Tw::DOScale(first, firstBarScalePreset.scale, firstBarScalePreset.duration).SetEase(firstBarScalePreset.easing));
  if (&last != &first) {
    Tw::DOKill(last);
    last.SetLocalScale(lastBarStartScale);
    sequence.Insert(0.0f, Tw::DOScale(last, lastBarScalePreset.scale, lastBarScalePreset.duration).SetEase(lastBarScalePreset.easing));
  }
  auto firstMove = Tw::DOLocalMove(first, Engine::Vector3(0.0f) - moveBarsPreset.position, moveBarsPreset.duration)
                       .SetEase(moveBarsPreset.easing);
  if (moveBarsPreset.isRelativeValue) firstMove.SetRelative();
  sequence.Insert(0.0f, firstMove);
  for (size_t i = 1; i < bars.size(); ++i) {
    if (!bars[i] || i - 1 >= places.size() || !places[i - 1]) continue;
    Engine::Ptr<Engine::Transform> bar(bars[i]->transform());
    Engine::Ptr<Engine::Transform> place = places[i - 1];
    sequence.Insert(0.0f, Tw::DOMove(*bar, place->position(), moveBarsPreset.duration)
                              .SetEase(moveBarsPreset.easing)
                              .SetDelay(delayBetweenMoves)
                              .OnComplete([bar, place] {
                                if (bar && place) bar->SetParent(place.get(), true);
                              }));
  }
  sequence.PrependInterval(animationDelay);
  std::vector<Engine::Ptr<Engine::Transform>> shownArrows = arrows;
  sequence.AppendCallback([shownArrows, onEnd = std::move(onEnd)] {
    for (auto& arrow : shownArrows)
      if (arrow) arrow->gameObject()->SetActive(true);
    if (onEnd) onEnd();
  });
  animationSequence = sequence;
  // Sequences are made paused.
  animationSequence.Play();
}

void SnakeOfferUIAnimator::OnDisable() { animationSequence.Kill(true); }
void SnakeOfferUIAnimator::OnDestroy() { animationSequence.Kill(false); }

}  // namespace Core::Offers::UI
