#include "game/Core/Locations/Z1_Zoo/Z1_MeatCut_ProduceMachine.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Locations::Z1_Zoo {

using namespace Engine::Tweening;

void Z1_MeatCut_ProduceMachine::Awake() {
  Recept_ProduceMachine::Awake();
  if (!inputItemHolder && !inputs.empty()) inputItemHolder = inputs.front().itemsHolder;
  if (knife) knife->SetLocalScale(Engine::Vector3(0.0f));
}

void Z1_MeatCut_ProduceMachine::TryToMoveItemsToMachine() {
  if (StartAnimatedCycle(*this, [this](std::function<void()> onEnd) { ProduceAnimation(std::move(onEnd)); })) {
    CheckToHideBars();
  }
}

void Z1_MeatCut_ProduceMachine::ProduceAnimation(std::function<void()> onEnd) {
  auto* slot = inputItemHolder ? inputItemHolder->GetFirstAvailableSlot() : nullptr;
  Engine::Transform* meat = slot && slot->item ? slot->item->transform() : nullptr;
  Sequence sequence = DOTween::Sequence();
  // Without meat or a block point the jump's time still passes, so the knife keeps its timing.
  if (meat && meatPoint) sequence.Append(DOJump(*meat, meatPoint->position(), meatJumpPower, 1, meatJumpDuration));
  else sequence.AppendInterval(meatJumpDuration);
  if (knife) {
    // The knife appears at the first point already, so its first move covers no distance and that
    // cut is made in place.
    if (!cutPath.empty() && cutPath.front()) knife->SetPosition(cutPath.front()->position());
    sequence.Append(DOScale(*knife, 1.0f, knifeScaleDuration));
    for (const auto& point : cutPath) {
      if (!point) continue;
      // Read before this step is appended, so it is the step's start time. With a jump of 0.5 s
      // and a knife scale of 0.2 s the first cut starts at 0.7 s; a moveDuration of 0.3 s then
      // shakes the meat at 0.85 s.
      const float cutAt = sequence.Duration(false);
      sequence.Append(DOMove(*knife, point->position(), pathMoveDuration));
      sequence.Join(DOMoveY(*knife, moveDistance, moveDuration).SetRelative().SetEase(moveCurve));
      sequence.Join(DOLocalRotate(*knife, Engine::Vector3(rotationAngle, 0.0f, 0.0f), rotationDuration,
                                  RotateMode::LocalAxisAdd)
                        .SetEase(rotationCurve));
      if (meat) {
        sequence.Insert(cutAt + moveDuration * 0.5f,
                        DOPunchScale(*meat, Engine::Vector3(cutShakeStrength), cutShakeDuration).SetEase(cutShakeCurve));
      }
    }
    sequence.Append(DOScale(*knife, 0.0f, knifeScaleDuration));
  }
  Engine::Ptr<Z1_MeatCut_ProduceMachine> self = this;
  sequence.OnComplete([self, onEnd] {
    if (self) onEnd();
  });
  PlayLinked(sequence, *this);
}

}  // namespace Core::Locations::Z1_Zoo
