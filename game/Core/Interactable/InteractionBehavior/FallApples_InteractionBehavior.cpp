/*
 * Builds a single tween sequence for all apples: falls at time zero, hops from the end of the
 * fall, then a pause. The step completes from the end callback of that sequence.
 */
#include "game/Core/Interactable/InteractionBehavior/FallApples_InteractionBehavior.h"

#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Interactable::InteractionBehavior {

void FallApples_InteractionBehavior::DoNeedInteraction() {
  InteractionBehaviorBase::DoNeedInteraction();
  auto sequence = Engine::Tweening::DOTween::Sequence();
  for (const auto& node : nodes) {
    if (!node.Apple || node.Path.empty() || !node.Path.front()) continue;
    sequence.Insert(0.0f, Engine::Tweening::DOMove(*node.Apple, node.Path.front()->position(), appleFallDuration)
                              .SetEase(appleFallCurve));
  }
  for (const auto& node : nodes) {
    // The first point was the target of the fall, so a path needs a second one to have hops. Four
    // valid points give three hops, and null points are left out.
    if (!node.Apple || node.Path.size() < 2) continue;
    std::vector<Engine::Vector3> hops;
    for (size_t i = 1; i < node.Path.size(); ++i) {
      if (node.Path[i]) hops.push_back(node.Path[i]->position());
    }
    sequence.Insert(appleFallDuration,
                    Engine::Tweening::DOPath(*node.Apple, hops, node.JumpDuration, Engine::PathType::Linear, 10)
                        .SetEase(node.JumpCurve));
  }
  Engine::Ptr<FallApples_InteractionBehavior> self(this);
  // The interval is added after the longest hop: a fall of 0.5 s and a longest hop of 2 s complete
  // the step at 3.5 s.
  sequence.AppendInterval(1.0f).OnComplete([self] {
    if (self) self->CompleteInteraction();
  });
  sequence.Play();
}

}  // namespace Core::Interactable::InteractionBehavior
