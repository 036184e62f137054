/*
 * Acts out the icing on the machine's own donut while the real one stays hidden in its slot. One
 * sequence holds all the steps; where the donut or the sprinkles are not set, a pause stands in
 * for their step, so the cycle still takes its time. The inputs are taken and the product made in
 * the end handler, once the slot is visible again.
 */
#include "game/Core/Locations/Z1_Zoo/Z1_Icing_ProduceMachine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Locations::Z1_Zoo {

using namespace Engine::Tweening;

void Z1_Icing_ProduceMachine::Awake() {
  Recept_ProduceMachine::Awake();
  if (!inputItemHolder && !inputs.empty()) inputItemHolder = inputs.front().itemsHolder;
  if (donut) {
    donut->SetLocalScale(Engine::Vector3(0.0f));
    // Kept because every cycle adds its turn to the donut; ProduceAnimation starts again from this
    // rotation.
    donutRotation_ = donut->rotation();
  }
}

void Z1_Icing_ProduceMachine::TryToMoveItemsToMachine() {
  if (StartAnimatedCycle(*this, [this](std::function<void()> onEnd) { ProduceAnimation(std::move(onEnd)); })) {
    CheckToHideBars();
  }
}

void Z1_Icing_ProduceMachine::ProduceAnimation(std::function<void()> onEnd) {
  Engine::Ptr<Core::InteractableItems::ItemSlot> slot = inputItemHolder ? inputItemHolder->GetFirstAvailableSlot() : nullptr;
  if (slot) slot->transform()->SetLocalScale(Engine::Vector3(0.0f));
  if (donut) {
    if (slot) donut->SetPosition(slot->transform()->position());
    donut->SetRotation(donutRotation_);
    donut->SetLocalScale(Engine::Vector3(1.0f));
  }
  if (donutGalzur) donutGalzur->gameObject()->SetActive(true);
  if (donutSprinnkles) {
    donutSprinnkles->gameObject()->SetActive(true);
    donutSprinnkles->SetLocalScale(Engine::Vector3(0.0f));
  }
  Sequence sequence = DOTween::Sequence();
  if (donut) {
    // rotateCount counts half turns, and only the sign of rotationDirection matters: 1 with -1
    // gives -180 degrees, 2 with 1 gives 360, and a direction of 0 turns the positive way.
    const float turn = 180.0f * static_cast<float>(rotateCount) * (rotationDirection < 0.0f ? -1.0f : 1.0f);
    sequence.Append(DOMoveY(*donut, moveDistance, moveDuration).SetRelative().SetEase(moveCurve));
    sequence.Join(DOLocalRotate(*donut, Engine::Vector3(turn, 0.0f, 0.0f), rotationDuration, RotateMode::LocalAxisAdd));
    // The insert time counts from the start of the sequence: with a rotation of 2 s and a factor
    // of 0.999 the splash begins at 1.998 s, just before the turn ends.
    sequence.Insert(rotationDuration * splashDelayMultiplicator,
                    DOPunchScale(*donut, splashVector, splashDuration).SetEase(splashCurve));
  } else {
    sequence.AppendInterval(std::max(moveDuration, rotationDuration));
  }
  sequence.AppendInterval(sprinklingDuration);
  if (donutSprinnkles) sequence.Append(DOScale(*donutSprinnkles, 1.0f, kSprinklesDuration));
  else sequence.AppendInterval(kSprinklesDuration);
  sequence.AppendInterval(servingDuration);
  if (donut) sequence.Append(DOScale(*donut, 0.0f, kServeDuration));
  else sequence.AppendInterval(kServeDuration);
  Engine::Ptr<Z1_Icing_ProduceMachine> self = this;
  sequence.OnComplete([self, slot, onEnd] {
    if (!self) return;
    if (self->donutGalzur) self->donutGalzur->gameObject()->SetActive(false);
    if (self->donutSprinnkles) self->donutSprinnkles->gameObject()->SetActive(false);
    if (slot) slot->transform()->SetLocalScale(Engine::Vector3(1.0f));
    onEnd();
  });
  PlayLinked(sequence, *this);
}

void Z1_Icing_ProduceMachine::RemoveItem(ItemHolderBase* holder, Item* item) { RemoveAndDespawn(holder, item, true, true); }

}  // namespace Core::Locations::Z1_Zoo
